#pragma once

#include "cues/cells/CellPopup.h"
#include "data/Records.h"

#include <vector>

class ComboBox;
class Panel;
class QLabel;
class SettingControl;

/// The live cue-detail cell. It writes only what the user has changed, each field as one undo entry.
class CueDetailInputWindow : public CellPopup
{
    Q_OBJECT

public:
    /// `detail` is the model's own record.
    CueDetailInputWindow(CueEditor& editor, const CueDetail& detail, QWidget* parent);

private:
    void addActiveControls();
    void SetupCharacterPopup();

    void SetControls();
    void SetPanelType();
    void showCharacter();
    void ReadControls() override;

    void chooseCharacter(int row);
    std::optional<RowId> newCharacter();

    const CueDetail& OurID;
    Panel* CuePanel = nullptr;
    QWidget* m_activePage = nullptr;
    QWidget* CuePanel_ContinueArrow = nullptr;
    QLabel* CueNotActiveLabel = nullptr;
    ComboBox* CharNameText = nullptr;
    std::vector<SettingControl*> m_controls;
};
