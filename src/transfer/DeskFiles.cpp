#include "transfer/DeskFiles.h"

#include "platform/Failure.h"
#include "platform/Text.h"

#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>
#include <string_view>

namespace {

// The characters from 128 up. Qt knows this encoding only where it was built with ICU.
constexpr std::u16string_view macRoman = u"ÄÅÇÉÑÖÜáàâäãåçéèêëíìîïñóòôöõúùûü"
                                         u"†°¢£§•¶ß®©™´¨≠ÆØ∞±≤≥¥µ∂∑∏π∫ªºΩæø"
                                         u"¿¡¬√ƒ≈∆«»…\u00A0ÀÃÕŒœ–—“”‘’÷◊ÿŸ⁄€‹›ﬁﬂ"
                                         u"‡·‚„‰ÂÊÁËÈÍÎÏÌÓÔ\uF8FFÒÚÛÙıˆ˜¯˘˙˚¸˝˛ˇ";
static_assert(macRoman.size() == 128);

// CR, LF and CRLF all end a line. Nothing at the end of the file.
std::optional<QString> readLine(QIODevice& file)
{
    if (file.atEnd())
        return std::nullopt;

    QString line;
    for (char byte = 0; !file.atEnd();) {
        if (!file.getChar(&byte))
            throw Problem(DeskFiles::noCueData);
        if (byte == '\r' && file.peek(1) == "\n")
            file.skip(1);
        if (byte == '\r' || byte == '\n')
            break;
        const auto code = uchar(byte);
        line += code < 128 ? QChar(code) : QChar(macRoman[code - 128]);
    }
    return line;
}

// For a text that begins with a quote: where that is closed, or -1. Two quotes in a row close nothing.
qsizetype closingQuote(QStringView text)
{
    qsizetype quote = text.indexOf(u'"', 1);
    while (quote >= 0 && text.mid(quote + 1).startsWith(u'"'))
        quote = text.indexOf(u'"', quote + 2);
    return quote;
}

// A quote that does not begin a field, or is never closed, is a character like any other.
QStringList cutIntoFields(QStringView line)
{
    QStringList fields;
    for (;;) {
        QString quoted;
        if (const qsizetype end = line.startsWith(u'"') ? closingQuote(line) : -1; end > 0) {
            quoted = line.sliced(1, end - 1).toString().replace(R"("")", R"(")");
            line = line.sliced(end + 1);
        }

        const qsizetype comma = line.indexOf(u',');
        fields << quoted.append(comma < 0 ? line : line.first(comma));
        if (comma < 0)
            return fields;
        line = line.sliced(comma + 1);
    }
}

struct Columns
{
    qsizetype scene = -1;
    qsizetype number = -1;
    qsizetype type = -1;
};

Columns findColumns(const QStringList& headings)
{
    Columns columns;
    for (qsizetype column = 0; column < headings.size(); ++column) {
        if (headings[column].contains("SCENE_TEXT", Qt::CaseInsensitive))
            columns.scene = column;
        else if (headings[column].contains("TARGET_ID", Qt::CaseInsensitive))
            columns.number = column;
        else if (headings[column].contains("TARGET_TYPE_AS_TEXT", Qt::CaseInsensitive))
            columns.type = column;
    }
    if (columns.scene < 0 || columns.number < 0 || columns.type < 0)
        throw Problem("Invalid file format - Expected Headers missing");
    return columns;
}

} // namespace

std::vector<DeskEntry> DeskFiles::readCsv(QIODevice& file)
{
    if (!readLine(file).value_or("").contains("START_TARGET", Qt::CaseInsensitive))
        throw Problem("Invalid file format - no START_TARGET");
    const Columns columns = findColumns(cutIntoFields(readLine(file).value_or("")));

    std::vector<DeskEntry> entries;
    while (const std::optional<QString> line = readLine(file)) {
        const QStringList fields = cutIntoFields(*line);
        if (!Text::same(fields.value(columns.type).trimmed(), u"CUE"))
            continue;
        if (const QString scene = fields.value(columns.scene); !scene.isEmpty())
            entries.push_back({DeskEntry::Kind::Scene, scene});
        entries.push_back({DeskEntry::Kind::Cue, fields.value(columns.number)});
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
        entries.push_back({DeskEntry::Kind::Cue,
                           QString("%1.%2").arg(attributes.value("number"), attributes.value("sub_number"))});
    }
    if (xml.hasError())
        throw Problem("Invalid XML file");
    return entries;
}
