/*
 * Compares, reads and shapes texts by fixed rules instead of the system's locale: a digit is 0 to
 * 9 and the decimal point is a full stop. decimal() and sameNumber() both rest on splitDecimal(),
 * which works on the digits themselves, so length and rounding set no limit to them.
 */
#include "platform/Text.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

bool Text::same(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {

// Both parts are views into the caller's text and must not outlive it. For zero both are empty.
struct Decimal
{
    QStringView whole;
    QStringView fraction;
};

// The digits on either side of the point, without the zeros that change nothing. A grid compares the desk's
// cue with every row, so this takes no copy and no pattern.
std::optional<Decimal> splitDecimal(QStringView text)
{
    text = text.trimmed();
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.first(point);
    QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const auto digits = [](QStringView part) {
        return std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // An empty part passes the digit test, so ".5" and "5." are numbers, while "" and "." are not.
    // A sign or a second point fails it.
    if (whole.size() + fraction.size() == 0 || !digits(whole) || !digits(fraction))
        return std::nullopt;

    // "007.50" becomes "7" and "5". Equal numbers thus end up with equal parts, which sameNumber()
    // relies on.
    while (whole.startsWith(u'0'))
        whole = whole.sliced(1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return Decimal{whole, fraction};
}

} // namespace

std::optional<QString> Text::decimal(QStringView text)
{
    const std::optional<Decimal> number = splitDecimal(text);
    if (!number)
        return std::nullopt;
    const QString integer = number->whole.isEmpty() ? QStringLiteral("0") : number->whole.toString();
    return number->fraction.isEmpty() ? integer : integer + u'.' + number->fraction.toString();
}

bool Text::sameNumber(QStringView a, QStringView b)
{
    const std::optional<Decimal> first = splitDecimal(a);
    // Stays empty when either text is no number, so the one test below covers both.
    const std::optional<Decimal> second = first ? splitDecimal(b) : std::nullopt;
    if (!second)
        return same(a, b);
    return first->whole == second->whole && first->fraction == second->fraction;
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
    // toLongLong() fails for a missing number as well as for one too large. An empty text or a
    // lone sign has at most one character and gives 0; anything longer that fails is out of range
    // and gets the limit on its side.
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
    // Counted in whole code points, so that a character outside the basic plane counts once and is
    // not cut in half.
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
