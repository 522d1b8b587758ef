#include "transfer/DeskFiles.h"

#include "platform/Failure.h"
#include "platform/Text.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The characters from 128 up. Qt knows this encoding only where it was built with ICU.
constexpr std::u16string_view macRoman = u"ÄÅÇÉÑÖÜáàâäãåçéèêëíìîïñóòôöõúùûü"
                                         u"†°¢£§•¶ß®©™´¨≠ÆØ∞±≤≥¥µ∂∑∏π∫ªºΩæø"
                                         u"¿¡¬√ƒ≈∆«»…\u00A0ÀÃÕŒœ–—“”‘’÷◊ÿŸ⁄€‹›ﬁﬂ"
                                         u"‡·‚„‰ÂÊÁËÈÍÎÏÌÓÔ\uF8FFÒÚÛÙıˆ˜¯˘˙˚¸˝˛ˇ";
static_assert(macRoman.size() == 128);

// Read whole, as the file is small and a quoted field may run on over several lines.
QString readText(QIODevice& file)
{
    QString text;
    for (char buffer[4096];;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            throw Problem(DeskFiles::noCueData);
        if (count == 0)
            return text;
        for (const char byte : std::string_view(buffer, std::size_t(count))) {
            const auto code = uchar(byte);
            text += code < 128 ? QChar(code) : QChar(macRoman[code - 128]);
        }
    }
}

// The records of a CSV text. CR, LF and CRLF all end one, except inside quotes. Nothing at the end of the
// text. A quote that does not begin a field, or is never closed, is a character like any other.
class Records
{
public:
    explicit Records(QString text)
        : m_text(std::move(text))
    {
    }

    std::optional<QStringList> next()
    {
        if (m_at >= m_text.size())
            return std::nullopt;
        QStringList fields;
        for (;;) {
            fields << field();
            if (m_at >= m_text.size())
                return fields;
            const QChar end = m_text[m_at++];
            if (end == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                ++m_at;
            if (end != u',')
                return fields;
        }
    }

private:
    // Leaves the position at the comma or the line break that ends the field.
    QString field()
    {
        QString value;
        if (const qsizetype close = closingQuote(); close >= 0) {
            value =
                QStringView(m_text).sliced(m_at + 1, close - m_at - 1).toString().replace(R"("")", R"(")");
            m_at = close + 1;
        }
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != u',' && m_text[m_at] != u'\r' && m_text[m_at] != u'\n')
            ++m_at;
        return value.append(QStringView(m_text).sliced(start, m_at - start));
    }

    // For a field that begins with a quote: where that is closed, or -1. Two quotes in a row close nothing.
    qsizetype closingQuote() const
    {
        if (m_at >= m_text.size() || m_text[m_at] != u'"')
            return -1;
        qsizetype quote = m_text.indexOf(u'"', m_at + 1);
        while (quote >= 0 && quote + 1 < m_text.size() && m_text[quote + 1] == u'"')
            quote = m_text.indexOf(u'"', quote + 2);
        return quote;
    }

    QString m_text;
    qsizetype m_at = 0;
};

struct Columns
{
    qsizetype scene = -1;
    qsizetype number = -1;
    qsizetype type = -1;
    qsizetype list = -1; ///< Optional: without it, the file is one list.
    qsizetype part = -1; ///< Optional.
};

Columns findColumns(const QStringList& headings)
{
    Columns columns;
    for (qsizetype column = 0; column < headings.size(); ++column) {
        const auto names = [&](const char* name) {
            return headings[column].contains(name, Qt::CaseInsensitive);
        };
        if (names("SCENE_TEXT"))
            columns.scene = column;
        else if (names("TARGET_ID"))
            columns.number = column;
        else if (names("TARGET_TYPE_AS_TEXT"))
            columns.type = column;
        else if (names("TARGET_LIST_NUMBER"))
            columns.list = column;
        else if (names("PART_NUMBER"))
            columns.part = column;
    }
    if (columns.scene < 0 || columns.number < 0 || columns.type < 0)
        throw Problem("Invalid file format - Expected Headers missing");
    return columns;
}

struct CueLine
{
    QString list;
    QString scene;
    QString number;
};

bool startsBlock(const QStringList& record)
{
    return std::ranges::any_of(
        record, [](const QString& field) { return field.contains("START_TARGET", Qt::CaseInsensitive); });
}

bool endsBlock(const QStringList& record)
{
    return record.first().trimmed().startsWith("END_TARGET", Qt::CaseInsensitive);
}

// A cue's parts follow it with its number, each on a line of its own.
bool isPart(const QString& partNumber)
{
    return !partNumber.trimmed().isEmpty() && Text::decimal(partNumber) != QStringLiteral("0");
}

// Whole list numbers first, by value, then any other texts.
bool lowerList(const QString& a, const QString& b)
{
    const std::optional<QString> first = Text::decimal(a);
    const std::optional<QString> second = Text::decimal(b);
    if (first && second)
        return first->toDouble() < second->toDouble();
    return first || (!second && a.compare(b, Qt::CaseInsensitive) < 0);
}

// The list that the desk link follows when it names one by its number, else the lowest.
QString chooseList(QStringList lists, const QString& followedList)
{
    std::ranges::sort(lists, lowerList);
    const bool followsANumber = Text::decimal(followedList) && !followedList.contains(u'.');
    if (!followsANumber)
        return lists.first();
    const auto followed = std::ranges::find_if(
        lists, [&](const QString& list) { return Text::sameNumber(list, followedList); });
    if (followed == lists.end())
        throw Problem(QString("This file has no cue list %1 for the desk link to follow. Its cue lists: %2")
                          .arg(followedList.trimmed(), lists.join(", ")));
    return *followed;
}

// The desk counts in thousandths after the point: 2 and 500 are cue 2.5, 3 and 50 cue 3.05.
QString cueNumber(QStringView number, QStringView thousandths)
{
    static const QRegularExpression digits("^[0-9]{1,15}$");
    const QStringView sub = thousandths.isEmpty() ? u"0" : thousandths;
    if (!digits.match(number).hasMatch() || !digits.match(sub).hasMatch())
        return QString("%1.%2").arg(number, thousandths);

    const qint64 total = number.toLongLong() * 1000 + sub.toLongLong();
    QString text = QString::number(total / 1000);
    if (const qint64 rest = total % 1000; rest != 0) {
        text += u'.' + QString::number(rest).rightJustified(3, u'0');
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

} // namespace

std::vector<DeskEntry> DeskFiles::readCsv(QIODevice& file, const QString& followedList)
{
    Records records(readText(file));
    std::optional<QStringList> record;
    while ((record = records.next()) && !startsBlock(*record)) {
    }
    if (!record)
        throw Problem("Invalid file format - no START_TARGET");
    const Columns columns = findColumns(records.next().value_or(QStringList()));

    std::vector<CueLine> cues;
    QStringList lists;
    while ((record = records.next()) && !endsBlock(*record)) {
        const QStringList& fields = *record;
        if (!Text::same(fields.value(columns.type).trimmed(), u"CUE") || isPart(fields.value(columns.part)))
            continue;
        const CueLine& cue = cues.emplace_back(CueLine{
            fields.value(columns.list).trimmed(), fields.value(columns.scene), fields.value(columns.number)});
        if (!cue.list.isEmpty() && !std::ranges::any_of(lists, [&](const QString& list) {
                return Text::sameNumber(list, cue.list);
            }))
            lists << cue.list;
    }

    const std::optional<QString> list =
        lists.isEmpty() ? std::nullopt : std::optional(chooseList(lists, followedList));
    std::vector<DeskEntry> entries;
    for (const CueLine& cue : cues) {
        if (list && !Text::sameNumber(cue.list, *list))
            continue;
        if (!cue.scene.isEmpty())
            entries.push_back({DeskEntry::Kind::Scene, cue.scene});
        entries.push_back({DeskEntry::Kind::Cue, cue.number});
    }
    return entries;
}

std::vector<DeskEntry> DeskFiles::readXml(QIODevice& file)
{
    constexpr int numberLevel = 3;

    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(false);

    std::vector<DeskEntry> entries;
    for (int level = -1; !xml.atEnd();) {
        xml.readNext();
        if (xml.isEndElement())
            --level;
        if (!xml.isStartElement() || ++level != numberLevel || !Text::same(xml.qualifiedName(), u"Number"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        entries.push_back(
            {DeskEntry::Kind::Cue, cueNumber(attributes.value("number"), attributes.value("sub_number"))});
    }
    if (xml.hasError())
        throw Problem("Invalid XML file");
    return entries;
}
