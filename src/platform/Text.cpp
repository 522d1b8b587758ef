#include "platform/Text.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

bool Text::same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> Text::decimal(QStringView text)
{
    static const QRegularExpression pattern(R"(^([0-9]*)(?:\.([0-9]*))?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch() || match.capturedLength(1) + match.capturedLength(2) == 0)
        return std::nullopt;

    QStringView whole = match.capturedView(1);
    QStringView fraction = match.capturedView(2);
    while (whole.startsWith(u'0'))
        whole = whole.sliced(1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString integer = whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    return fraction.isEmpty() ? integer : integer + u'.' + fraction.toString();
}

bool Text::sameNumber(QStringView a, QStringView b)
{
    const std::optional<QString> first = decimal(a);
    const std::optional<QString> second = first ? decimal(b) : std::nullopt;
    return second ? *first == *second : same(a, b);
}

qint64 Text::toInteger(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;

    const QStringView digits = text.first(end);
    bool fits = false;
    const qint64 value = digits.toLongLong(&fits);
    if (fits || digits.size() <= 1)
        return value;
    return digits.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

bool Text::hasControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString Text::forMenu(QString text)
{
    // A tab would start the shortcut column.
    return text.replace(u'&', "&&").replace(u'\t', u' ');
}

QString Text::timeStamp()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), u"yyyyMMddHHmmss");
}

QString Globals::StringSized(const QString& text, qsizetype count)
{
    std::u32string characters = text.toStdU32String();
    characters.resize(std::max<qsizetype>(count, 0), U' ');
    return QString::fromStdU32String(characters);
}

std::optional<QString> Globals::CheckEmail(const QString& text)
{
    // Not anchored, so that "Name <address>" passes.
    static const QRegularExpression pattern(
        R"([a-z0-9!#$%&'*+/=?^_'{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_'{|}~-]+)*@)"
        R"((?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)",
        QRegularExpression::CaseInsensitiveOption);

    if (Text::hasControlCharacter(text))
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? std::optional(match.captured()) : std::nullopt;
}
