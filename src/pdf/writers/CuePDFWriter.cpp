/*
 * Draws cue sheets whose rows consist of a label, a narrow gap and one block of columns for each
 * spot. Headings and cues share spotBlock() and acrossSpots(), which keeps their columns in line.
 * A cue with notes gets a second row below the first, and the front page is laid out by FrontPage
 * and drawn here as a single block.
 */
#include "pdf/writers/CuePDFWriter.h"

#include "pdf/writers/FrontPage.h"
#include "platform/Images.h"

#include <algorithm>
#include <array>

namespace {

// `text` points to the CueLine member that the column prints, so one table of columns drives both
// the headings and the values.
struct Column
{
    const char* heading;
    qreal width;
    QString CueLine::*text;
    PDFText::Fit fit = PDFText::Fit::Wrap;
};

// The columns of one short word shrink it: "WHOL" above "E" cannot be read at a glance.
constexpr std::array columns{
    Column{"Character", 121, &CueLine::character},
    Column{"Action", 95, &CueLine::action},
    Column{"%", 45, &CueLine::intensity, PDFText::Fit::Shrink},
    Column{"S", 40, &CueLine::size, PDFText::Fit::Shrink},
    Column{"F", 35, &CueLine::frame},
    Column{"T", 35, &CueLine::time, PDFText::Fit::Shrink},
    Column{"Location", 156, &CueLine::location},
};

// The sum of the column widths: 121 + 95 + 45 + 40 + 35 + 35 + 156. Change it together with them.
constexpr qreal blockWidth = 527;
constexpr qreal gapWidth = 3;
constexpr qreal rowHeight = 25;

// One spot's part of a row.
template <class TextOf>
PDFTable spotBlock(qreal height, PDFStyle style, TextOf textOf)
{
    std::vector<qreal> widths;
    std::vector<PDFCell> cells;
    for (const Column& column : columns) {
        widths.push_back(column.width);
        style.fit = column.fit;
        cells.push_back({textOf(column), style});
    }
    // PDFTable gives its last column whatever is left, so the last width is dropped: 527 - 371
    // leaves 156 for Location.
    widths.pop_back();

    PDFTable block(blockWidth, std::move(widths));
    block.AddRow(height, std::move(cells));
    return block;
}

} // namespace

// pageSize() is static because it is called here before the base class, and so the object, has
// been constructed.
CuePDFWriter::CuePDFWriter(const Shows& show, const SpotRun& run, SheetFormat format, QImage picture)
    : SpotSheetWriter(show, run, "Follow Spot Cues ", pageSize(format))
    , m_SpotColumns(spotsPerSheet(format))
    , m_picture(std::move(picture))
{
}

QImage CuePDFWriter::frontPicture(const Shows& show, SheetFormat format)
{
    // The picture gets a third of the usable width on a one-spot sheet and half on the others. For
    // three spots that is (1674 - 20) / 2 = 827.
    const qreal width = (pageSize(format).width() - 2 * Leftpos) / (format == SheetFormat::OneSpot ? 3 : 2);
    return Globals::GenerateDisplayImage(Png::decode(show.ImageLandscape), int(width),
                                         FrontPage::pictureHeight);
}

QSizeF CuePDFWriter::pageSize(SheetFormat format)
{
    if (format == SheetFormat::ThreeSpots)
        return {1674, 842};
    return format == SheetFormat::TwoSpots ? a3Landscape : a4Portrait;
}

void CuePDFWriter::my_FrontPage()
{
    const FrontPage page{.show = pdfshow(),
                         .spots = pdfspots(),
                         .positions = m_SpotColumns,
                         .width = ourwidth(),
                         .picture = m_picture,
                         .versionLine = versionText() + " created on " + creationText()};
    // This counts as page 1, so the rows start on page 2 and carry the running header instead of
    // the large title.
    my_NewPage_Init();
    drawBlock(page.table());
    my_PageFooter();
}

PDFTable CuePDFWriter::columnHeadings() const
{
    PDFStyle style = boxedText(13);
    style.textColour = Qt::white;
    style.fill = QColor(149, 149, 149);

    const PDFTable block = spotBlock(0, style, [](const Column& column) { return QString(column.heading); });
    return acrossSpots({"Q", style}, std::vector(m_SpotColumns, block));
}

void CuePDFWriter::writeCue(const PDFCell& label, std::span<const CueLine> lines)
{
    std::vector<PDFTable> blocks;
    for (const CueLine& line : lines) {
        blocks.push_back(spotBlock(rowHeight, boxedText(10), [&line](const Column& column) {
            // The texts are padded to a fixed length, and the padding would count as part of the
            // name when it is placed in its cell.
            return column.text == &CueLine::character ? line.character.trimmed() : line.*column.text;
        }));
    }
    writeRow(acrossSpots(label, std::move(blocks)));

    // The flag decides, not the text, since notes may hold a bare label. One spot with notes is
    // enough to add the row for all of them.
    if (std::ranges::none_of(lines, &CueLine::hasNotes))
        return;
    const PDFStyle style{.font = {8}, .align = Qt::AlignLeft | Qt::AlignVCenter, .padding = {0, 2, 0, 0}};
    std::vector<PDFTable> notes;
    for (const CueLine& line : lines)
        notes.emplace_back(blockWidth).AddRow(rowHeight, {{line.notes, style}});
    writeRow(acrossSpots({}, std::move(notes)));
}

PDFTable CuePDFWriter::acrossSpots(const PDFCell& label, std::vector<PDFTable> blocks) const
{
    std::vector<qreal> widths{labelWidth, gapWidth};
    // Widths are given for all spots but the last, which takes the remaining share. At least one
    // spot column is required, because the count is unsigned and 0 - 1 would wrap round.
    widths.insert(widths.end(), m_SpotColumns - 1,
                  (ourwidth() - labelWidth - gapWidth) / qreal(m_SpotColumns));

    std::vector<PDFCell> cells{label, {}};
    for (PDFTable& block : blocks)
        cells.push_back({std::move(block), {.align = Qt::AlignCenter}});

    PDFTable row(ourwidth(), std::move(widths));
    row.AddRow(0, std::move(cells));
    return row;
}
