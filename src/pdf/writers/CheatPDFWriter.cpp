/*
 * Draws a compact cue sheet in which the heading row and each cue row pass through rowOf(), so
 * both have one label column and the same spot columns. columnHeadings() fills the spot cells from
 * pdfspots() and writeCue() from the cue's lines, matched by position. Both fill up with blank
 * cells when there are fewer spots or lines than columns.
 */
#include "pdf/writers/CheatPDFWriter.h"

#include "data/PdfFiles.h"

namespace {

constexpr std::size_t SpotColumns = spotsPerSheet(SheetFormat::CheatSheet);
constexpr qreal numberWidth = 30;

} // namespace

CheatPDFWriter::CheatPDFWriter(const Shows& show, const SpotRun& run)
    : SpotSheetWriter(show, run, "Follow Spot Cheat Sheet ", a4Portrait)
{
}

PDFTable CheatPDFWriter::columnHeadings() const
{
    std::vector<PDFCell> cells{{"LX Q", boxedText(12)}};
    for (std::size_t column = 0; column < SpotColumns; ++column) {
        // A null spot makes spotHeading() return the same nested tables with empty texts, so the
        // inner lines are still drawn.
        const Spot* spot = column < pdfspots().size() ? &pdfspots()[column] : nullptr;
        cells.push_back({spotHeading(spot), {.align = Qt::AlignCenter, .border = boxed}});
    }
    return rowOf(std::move(cells));
}

void CheatPDFWriter::writeCue(const PDFCell& label, std::span<const CueLine> lines)
{
    std::vector<PDFCell> cells{label};
    for (std::size_t column = 0; column < SpotColumns; ++column)
        cells.push_back(
            {column < lines.size() ? lines[column].character.trimmed() : QString(), boxedText(10)});
    writeRow(rowOf(std::move(cells)));
}

qreal CheatPDFWriter::spotWidth() const
{
    return (ourwidth() - labelWidth) / SpotColumns;
}

// The number in large type, beside the operator above the location. A column without a spot keeps the lines.
PDFTable CheatPDFWriter::spotHeading(const Spot* spot) const
{
    PDFStyle upper = boxedText(8);
    PDFStyle lower = upper;
    // The inner lines: the left ones part the details from the number, and the bottom one parts
    // operator from location.
    upper.border = {0.5, 0, 0, 0.5};
    lower.border = {0.5, 0, 0, 0};
    PDFTable details(spotWidth() - numberWidth);
    details.AddRow(0, {{spot ? spot->Operator : QString(), upper}})
        .AddRow(0, {{spot ? spot->Location : QString(), lower}});

    const PDFStyle number{.font = {18}, .align = Qt::AlignCenter, .fit = PDFText::Fit::Shrink};
    return PDFTable(spotWidth(), {numberWidth})
        .AddRow(0, {{spot ? QString::number(spot->SpotNum) : QString(), number},
                    {details, {.align = Qt::AlignCenter}}});
}

PDFTable CheatPDFWriter::rowOf(std::vector<PDFCell> cells) const
{
    // The last column gets no width of its own but takes what is left, so these four widths serve
    // a label and four spots. They must change along with SpotColumns.
    PDFTable row(ourwidth(), {labelWidth, spotWidth(), spotWidth(), spotWidth()});
    row.AddRow(0, std::move(cells));
    return row;
}
