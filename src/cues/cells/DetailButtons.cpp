/*
 * Turns a button of a detail's cell into the matching call on the editor, for the grid and the
 * live cell alike.
 */
#include "cues/cells/DetailButtons.h"

#include "ui/common/SelectSpotsWindow.h"

void pressDetailButton(CueEditor& editor, const CueDetail& detail, CueDetailButton button, PressedIn place)
{
    // Copied first, so that nothing below reads the record once the editor has begun to change it.
    const ScreenId id = detail.SCID;
    switch (button) {
    case CueDetailButton::CueOffButton:
        editor.k_CueOff(id);
        break;
    case CueDetailButton::CueContinueButton:
        editor.k_CueContinue(id, place);
        break;
    case CueDetailButton::CueCopyButton:
        editor.copyDetail(id);
        break;
    case CueDetailButton::CuePasteButton:
        editor.pasteDetail(id);
        break;
    case CueDetailButton::CueMirrorAllButton:
        // Without an answer from the window, nothing is mirrored.
        if (const auto ticked = SelectSpotsWindow::ask("Mirror these settings to selected spots"))
            editor.mirrorDetail(id, *ticked);
        break;
    case CueDetailButton::CueDelButton:
        editor.k_CueDel(id, place);
        break;
    }
}
