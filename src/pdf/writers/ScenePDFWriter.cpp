/*
 * Builds a show's scene list as a portrait A4 PDF, where each scene passed in becomes one boxed,
 * centred name.
 */
#include "pdf/writers/ScenePDFWriter.h"

#include "data/PdfFiles.h"
#include "platform/Text.h"

ScenePDFWriter::ScenePDFWriter(const Shows& show)
    : LVNPDFWriter(show, {.path = PdfFiles::sceneList(show.ID),
                          .title = "Scene List",
                          .subject = "RodedeReza Scenes ",
                          .pageSize = a4Portrait})
{
}

void ScenePDFWriter::my_WriteLine(const Scenes& scene)
{
    constexpr qreal rowGap = 10;
    const PDFStyle style{.font = {12}, .align = Qt::AlignCenter, .border = boxed, .padding = {5, 5, 5, 5}};
    PDFTable row(ourwidth());
    row.AddRow(25, {{Globals::StringSized(scene.Name, 100), style}});

    // Comes before the gap and the box, and asks for 20 more than the row's height, of which the
    // gap takes 10.
    needRoom(row.GetTableHeight() + 2 * rowGap);
    leaveGap(rowGap);
    drawBlock(row);
}
