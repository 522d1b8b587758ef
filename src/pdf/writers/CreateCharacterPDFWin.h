#pragma once

#include "pdf/writers/CreatePDFWindow.h"

class ComboBox;

/// Makes the character list of the current show, on the paper that the user chooses.
class CreateCharacterPDFWin : public CreatePDFWindow
{
    Q_OBJECT

public:
    CreateCharacterPDFWin();

private:
    void makePDFs() override;
    void PDFViewerButton_Action() override;

    ComboBox* FormatMenu;
};
