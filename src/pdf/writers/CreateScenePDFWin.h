#pragma once

#include "pdf/writers/CreatePDFWindow.h"

#include <QTimer>

/// Makes the scene list of the current show, unasked, a moment after it has opened.
class CreateScenePDFWin : public CreatePDFWindow
{
    Q_OBJECT

public:
    CreateScenePDFWin();

private:
    void Event_Open() override;
    void Event_Close() override;
    void CreateTimer_Action();
    void makePDFs() override;
    void PDFViewerButton_Action() override;

    QTimer CreateTimer;
};
