#pragma once

#include "cues/cells/CallerCueNumContainer.h"
#include "cues/cells/CellPopup.h"

class QLineEdit;

/// The live cue-number cell. Return closes it.
class CueInputWindow : public CellPopup
{
    Q_OBJECT

public:
    /// `header` is the model's own record.
    CueInputWindow(CueEditor& editor, const CueHeader& header, QWidget* parent);

signals:
    /// The buttons do what they do in the grid, so that is left to the screen. The number is committed by
    /// now, and the pop-up closes afterwards, except after a copy and after a paste that added no cue.
    void pressed(CueNumControl button);

private:
    void ReadControls() override;
    void returnPressed() override;
    void press(CueNumControl button);

    const CueHeader& OurID;
    QLineEdit* CueNumText;
    QString savCueNum;
};
