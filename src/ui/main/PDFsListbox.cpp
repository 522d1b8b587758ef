/*
 * Fills a list with one row for each PDF version of the loaded show, opens a version when its row
 * is opened and deletes it when its bin is pressed. Each row carries the database ID of its
 * version, and viewing and deleting both start from that ID. An ID of 0 counts as no version, and
 * both then do nothing.
 */
#include "ui/main/PDFsListbox.h"

#include "data/DataBaseModule.h"
#include "data/PdfFiles.h"
#include "mail/ViewSpotPDF.h"
#include "pdf/jobs/Versions.h"
#include "state/Globals.h"
#include "ui/common/Pictures.h"

#include <QPainter>

using DataBaseModule::MyDB;

namespace {

QString dateText(const QString& timeStamp)
{
    // Takes a stamp that begins with year, month and day: 20240315 gives 15-03-2024.
    return timeStamp.mid(6, 2) + u'-' + timeStamp.mid(4, 2) + u'-' + timeStamp.left(4);
}

QString formatText(qint64 formats)
{
    // A cheat sheet alone reads "Cht"; beside other formats it shrinks to "C". No formats at all
    // give an empty text.
    if (formats == formatBit(SheetFormat::CheatSheet))
        return "Cht";
    QString text;
    for (const SheetFormat format : sheetFormats) {
        if (formats & formatBit(format))
            text += (format == SheetFormat::CheatSheet ? "C" : QString::number(spotsPerSheet(format))) + u' ';
    }
    return text;
}

RecordList::Row rowOf(const PDFLists& version)
{
    return {version.ID,
            {"", QString::number(version.CueVersion), dateText(version.CueVersionDate),
             formatText(version.Cueformat), version.Description}};
}

} // namespace

PDFsListbox::PDFsListbox()
    : RecordList({{"Delete", 5, Kind::Button},
                  {"Order", 13, Kind::SortsByNumber},
                  {"Date", 13},
                  {"Format", 8},
                  {"PDF Version Description", 61}},
                 {.focusRing = true})
{
    connect(this, &RecordList::rowOpened, this, &PDFsListbox::ViewPDF);
}

void PDFsListbox::CreatePDFsList()
{
    if (!Globals::CurrentShow) {
        setRows({}, {});
        return;
    }
    Globals::GetCurrentPDFLists(Globals::CurrentShow->ID, MyDB());
    setRows(rowsOf(Globals::CurrentPDFs, rowOf), {"No PDFs have been found for this show", 4});
}

void PDFsListbox::ViewPDF() const
{
    if (selectedId() != 0)
        ViewSpotPDF(selectedId()).showModal();
}

void PDFsListbox::paintButton(QPainter& painter, const QRect& cell, int) const
{
    const QPixmap& bin = ThemePicture{Pictures::brubbishbinsml, Pictures::wrubbishbinsml}.current();
    style()->drawItemPixmap(&painter, cell, Qt::AlignCenter, bin);
}

void PDFsListbox::pressButton(int row, int)
{
    PDFLists version;
    // The record is read first because the steps below need its ShowID. If it cannot be read,
    // nothing is deleted and the row stays.
    if (idAt(row) == 0 || !version.ReadPDFlistByID(idAt(row), MyDB()))
        return;
    // The record goes first: if that fails, the version still has its files. Its folder goes with the last
    // row that lists it, and so does any folder that a kill here left.
    version.RemovePDFListDB(MyDB());
    removeUnlistedVersions(version.ShowID, MyDB());
    removeRow(row);
    selectionModel()->clear();
}
