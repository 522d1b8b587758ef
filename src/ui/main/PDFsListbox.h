#pragma once

#include "ui/common/RecordList.h"

/// The loaded show's versions of its cue sheets, newest first. A click on a version's bin deletes it.
class PDFsListbox : public RecordList
{
    Q_OBJECT

public:
    PDFsListbox();

    /// Refills Globals::CurrentPDFs too.
    void CreatePDFsList();

private:
    void ViewPDF() const;

    void paintButton(QPainter& painter, const QRect& cell, int column) const override;
    void pressButton(int row, int column) override;
};
