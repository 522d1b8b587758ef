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
    /// Gives a note for each ticked spot whose sheet is missing.
    QString DoJobDetail(SheetFormat format) const;

    PDFLists ourPDFList;
    FormatBoxes m_formats;
    SpotGrid* SpotGroup;
};
