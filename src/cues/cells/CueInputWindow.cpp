/*
 * Runs the live number field of a cue and passes its buttons on as a signal. The trimmed text is
 * compared with the number last committed, so commits that find no change stay away from the
 * editor: "12 " after "12" counts as none.
 */
#include "cues/cells/CueInputWindow.h"

#include "cues/cells/CellCanvas.h"
#include "cues/editing/CueEditor.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"
#include "ui/common/Pictures.h"

#include <QLineEdit>

CueInputWindow::CueInputWindow(CueEditor& editor, const CueHeader& header, QWidget* parent)
    : CellPopup(editor, CallerCueNumContainer::size, parent)
    , OurID(header)
    , CueNumText(Form(*this).textField(CallerCueNumContainer::numberBox))
    , savCueNum(header.UserNumber.trimmed())
{
    setFace(cellGrey.current(), Pictures::w_lb_CueHeader);

    CueNumText->setFont(Appearance::font(13, true));
    CueNumText->setAlignment(Qt::AlignCenter);
    setColour(*CueNumText, QPalette::Base, Qt::white);
    setColour(*CueNumText, QPalette::Text, Qt::black);
    CueNumText->setText(savCueNum);
    addField(*CueNumText);

    addButtons(CallerCueNumContainer::buttons, [this](CueNumControl button) { press(button); });
}

void CueInputWindow::ReadControls()
{
    const QString number = CueNumText->text().trimmed();
    if (number == savCueNum)
        return;
    // Remembered before the call, so that a commit arriving during it finds nothing new.
    savCueNum = number;
    editor().setCueNumber(OurID.SCID, number);
}

void CueInputWindow::returnPressed()
{
    close();
}

void CueInputWindow::press(CueNumControl button)
{
    // A paste shows its success by the row count, so it is taken before the screen handles the
    // signal.
    const int rowsBefore = editor().model().rowCount();
    emit pressed(button);

    const bool pastedNothing =
        button == CueNumControl::CuePasteButton && editor().model().rowCount() == rowsBefore;
    // This runs inside act(), so the pop-up is deleted after the command has ended and not here.
    if (button != CueNumControl::CueCopyButton && !pastedNothing)
        close();
}
