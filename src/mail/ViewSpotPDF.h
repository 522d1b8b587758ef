#pragma once

#include "mail/FormatBoxes.h"
#include "ui/common/Window.h"

class SpotGrid;

/// Opens the sheets of one stored version of the loaded show, for the formats and spots that are ticked.
class ViewSpotPDF : public Window
{
    Q_OBJECT

public:
    explicit ViewSpotPDF(RowId pdfListID);

private:
    void DoJob();
    /// Gives a note for each ticked spot whose sheet is missing. Turns `opening` off once a sheet could not
    /// be opened: the user has been told, and the next would fare no better.
    QString DoJobDetail(SheetFormat format, bool& opening) const;

    PDFLists ourPDFList;
    FormatBoxes m_formats;
    SpotGrid* SpotGroup;
};
