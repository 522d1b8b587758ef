/*
 * Draws what sheets for a run of spots have in common: column headings, coloured scene bars and
 * cue labels. A derived class supplies the headings table and draws the cue itself.
 */
#include "pdf/writers/SpotSheetWriter.h"

namespace {

QColor barColour(qint64 sceneType)
{
    constexpr qint64 interval = 1;
    constexpr qint64 actOne = 5;
    constexpr qint64 actFour = 8;

    if (sceneType == interval)
        return {28, 131, 59};
    // Both ends count, so 5 and 8 are in; 0 or 9 gets the last colour.
    if (sceneType >= actOne && sceneType <= actFour)
        return {22, 131, 255};
    return {192, 136, 40};
}

} // namespace

SpotSheetWriter::SpotSheetWriter(const Shows& show, const SpotRun& run, const QString& subject,
                                 QSizeF pageSize)
    : LVNPDFWriter(show, {.path = run.path, .title = run.title, .subject = subject, .pageSize = pageSize})
    , m_spots(run.spots)
{
}

void SpotSheetWriter::my_WriteLine(const Scenes& scene)
{
    PDFStyle bar = boxedText(12);
    bar.textColour = Qt::white;
    bar.fill = barColour(scene.Type);

    leaveGap(5);
    writeRow(PDFTable(ourwidth()).AddRow(20, {{scene.Name, bar}}));
    leaveGap(5);
}

void SpotSheetWriter::my_WriteLine(const QString& label, std::span<const CueLine> lines)
{
    // Broken over two lines, a number would read as two other numbers.
    PDFStyle style = boxedText(10);
    style.fit = PDFText::Fit::Shrink;

    leaveGap(2);
    writeCue({label, style}, lines);
}

PDFStyle SpotSheetWriter::boxedText(int size)
{
    return {.font = {size}, .align = Qt::AlignCenter, .border = boxed, .padding = breathingSpace};
}

void SpotSheetWriter::writeRow(const PDFTable& row)
{
    // Twice the height, so a scene bar of 20 asks for 40 and is not squeezed in at the very foot
    // of a page.
    needRoom(2 * row.GetTableHeight());
    drawBlock(row);
}

void SpotSheetWriter::my_NewPage_ColumnHeaders()
{
    // Built at first use, since the constructor cannot yet reach the derived class's
    // columnHeadings(); later pages reuse it.
    if (!m_headings)
        m_headings = columnHeadings();
    leaveGap(headerLineWidth() + 10);
    drawBlock(*m_headings);
    leaveGap(5);
}
