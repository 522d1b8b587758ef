/*
 * Lets the user pick formats and spots of one stored PDF version and opens the matching sheets.
 * The constructor loads the version's row and builds the form from it. View runs DoJob(), which
 * calls DoJobDetail() for each ticked format, gathers the notes into one message and closes the
 * window.
 */
#include "mail/ViewSpotPDF.h"

#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "ui/common/Form.h"
#include "ui/common/SpotGrid.h"

#include <QDir>

ViewSpotPDF::ViewSpotPDF(RowId pdfListID)
    : Window({.title = "View Spot PDF files", .size = {424, 267}, .ignoreSaved = true})
{
    // The window opens even without its row, and then offers no format.
    attempt([&] {
        if (ourPDFList.ReadPDFlistByID(pdfListID, DataBaseModule::MyDB()))
            QDir().mkpath(PdfFiles::versionFolder(ourPDFList.ShowID, ourPDFList.CueVersion));
    });

    Form form(*this);
    // An ID of 0 marks a row that was not read; DoJob() makes the same test to choose its opening
    // text.
    form.label("PDF Version: " + (ourPDFList.ID == 0 ? "???" : QString::number(ourPDFList.CueVersion)),
               {20, 20, 250, 20});
    form.label("Select formats to view:", {20, 52, 250, 20});
    m_formats.add(form, {20, 77}, ourPDFList);
    SpotGroup = SpotGrid::InitSelectSpots(
        form,
        {.group = {129, 117, 285, 134}, .deselectAll = {20, 130, 90, 20}, .selectAll = {20, 161, 90, 20}});
    QPushButton* ContinueButton = form.button("View", {20, 195, 90, 20}, [this] { DoJob(); });
    form.button("Cancel", {20, 227, 90, 20}, [this] { close(); });
    setButtons(ContinueButton, nullptr);
}

void ViewSpotPDF::DoJob()
{
    QString finalmsg = ourPDFList.ID == 0 ? "Opps, we couldn't find your PDF information" : "";
    // Shared by all formats: after a failed opening, the later formats open nothing either, but
    // their missing sheets are still noted.
    bool opening = true;
    for (const SheetFormat format : m_formats.ticked())
        finalmsg += DoJobDetail(format, opening);
    if (!finalmsg.isEmpty())
        Dialogs::tell(finalmsg);
    close();
}

QString ViewSpotPDF::DoJobDetail(SheetFormat format, bool& opening) const
{
    QString notes;
    // Starts anew for each format. If spots 1 and 2 share a sheet, spot 1 stores its path and
    // opens it, and spot 2 finds the same path and opens nothing.
    QString lastOpened;
    const std::vector<bool> ticks = SpotGroup->ticks();
    for (std::size_t position = 0; position < ticks.size(); ++position) {
        if (!ticks[position])
            continue;
        const QString path =
            PdfFiles::sheet(ourPDFList.ShowID, ourPDFList.CueVersion, SpotGroup->spots(), position, format);
        // Missing files are noted per spot, so a missing sheet that two ticked spots share is
        // named twice.
        if (const QFileInfo file(path); !file.isFile())
            notes += file.fileName() + " not found - skipping view\n";
        else if (opening && std::exchange(lastOpened, path) != path)
            opening = Dialogs::openFile(path); // Once for spots that share a sheet, which are neighbours.
    }
    return notes;
}
