/*
 * Builds the live form of a cue detail and carries edits from its controls to the record through
 * the editor. The constructor lays out the character list and a control for each typed setting,
 * then SetControls() fills them from the record and shows what suits its state. In the other
 * direction, the base class's commits reach ReadControls(), while a chosen character and the
 * buttons go through act(), which commits typed text first. The record is held by reference, so a
 * refresh shows what the editor has made of it.
 */
#include "cues/cells/CueDetailInputWindow.h"

#include "cues/cells/CellCanvas.h"
#include "cues/cells/DetailButtons.h"
#include "cues/cells/SettingControl.h"
#include "cues/cells/TypedSettings.h"
#include "data/DataBaseModule.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"
#include "ui/common/Pictures.h"
#include "ui/editors/CharacterInfo.h"

#include <QLabel>

namespace {

constexpr QRect panelBox{2, 2, 245, 139};

} // namespace

CueDetailInputWindow::CueDetailInputWindow(CueEditor& editor, const CueDetail& detail, QWidget* parent)
    : CellPopup(editor, CallerFullDetailContainer::size, parent)
    , OurID(detail)
{
    // It hides all of the marker but its buttons.
    CuePanel = Form(*this).add<Panel>(panelBox, cellGrey);

    Form form(*CuePanel, panelBox);
    CuePanel_ContinueArrow = form.add<PictureBox>({61, 31, 128, 70}, Pictures::Arrow70);
    CueNotActiveLabel = form.label("Cue Not Active\n\n\nUse buttons, below, to activate", {71, 22, 107, 106},
                                   {.align = Qt::AlignHCenter, .multiline = true});
    m_activePage = form.add<QWidget>(panelBox);
    addActiveControls();

    // A button may change the detail's state as well as its settings, hence the full refresh after
    // it.
    addButtons(CallerFullDetailContainer::buttons, [this](CueDetailButton button) {
        pressDetailButton(this->editor(), OurID, button, PressedIn::LiveCell);
        SetControls();
    });
    SetControls();
}

void CueDetailInputWindow::addActiveControls()
{
    Form form(*m_activePage, panelBox);

    CharNameText = form.popupMenu(CallerFullDetailContainer::characterBox, {});
    CharNameText->setObjectName("CharNameText");
    CharNameText->setFont(Appearance::font(14));
    CharNameText->setToolTip("Select Character");
    SetupCharacterPopup();
    // The signal comes from a choice by the user and not from setCurrentIndex(), so
    // showCharacter() can reselect a row without starting another edit.
    connect(CharNameText, &QComboBox::activated, this,
            [this](int row) { act([&] { chooseCharacter(row); }); });
    addField(*CharNameText);

    for (const TypedSetting& setting : typedSettings()) {
        m_controls.push_back(new SettingControl(setting, form));
        addField(m_controls.back()->widget());
    }
}

// Each row carries its character's id, since two may share a name. The last row has none.
void CueDetailInputWindow::SetupCharacterPopup()
{
    CharNameText->clear();
    for (const auto& [id, name] : Globals::charDict.entries())
        CharNameText->addItem(name, id);
    CharNameText->addItem("..New Character..");
}

void CueDetailInputWindow::SetControls()
{
    showCharacter();
    for (SettingControl* control : m_controls)
        control->show(OurID);
    SetPanelType();
}

void CueDetailInputWindow::SetPanelType()
{
    const CueState state = OurID.CueType;
    m_activePage->setVisible(state == CueState::Active);
    CuePanel_ContinueArrow->setVisible(state == CueState::Continuation);
    CueNotActiveLabel->setVisible(state != CueState::Active && state != CueState::Continuation);

    const QColor ground = CallerFullDetailContainer::stateColour(state);
    setFace(ground, CallerFullDetailContainer::stateMarker(state));
    CuePanel->setFill({ground, ground});
    setColour(*CueNotActiveLabel, QPalette::WindowText, legibleOn(ground, Qt::black));
    for (SettingControl* control : m_controls)
        control->FixColours(ground);
}

void CueDetailInputWindow::showCharacter()
{
    // An id that is not in the list gives -1, which leaves no row selected.
    CharNameText->setCurrentIndex(CharNameText->findData(OurID.CharID));
}

void CueDetailInputWindow::ReadControls()
{
    for (SettingControl* control : m_controls) {
        if (!control->isEdited())
            continue;
        // The record is changed through the editor, so the text is read into a copy. show() also
        // resets what counts as edited before editDetail() runs, so a further commit does not
        // write the same text again.
        CueDetail edited = OurID;
        control->read(edited);
        control->show(edited); // "7.9" has become 7.
        editor().editDetail(control->setting().field, edited);
    }
}

void CueDetailInputWindow::chooseCharacter(int row)
{
    // Read first, because newCharacter() rebuilds the list and the row may then stand for another
    // entry.
    const QVariant listed = CharNameText->itemData(row);
    // The old character stands until another is certain.
    showCharacter();
    const std::optional<RowId> id = listed.isValid() ? listed.toLongLong() : newCharacter();
    if (!id)
        return;

    // Copied after the dialog, so that it starts from the record as it is by then.
    CueDetail edited = OurID;
    edited.CharID = *id;
    editor().editDetail(DetailField::Character, edited);
    showCharacter();
}

std::optional<RowId> CueDetailInputWindow::newCharacter()
{
    Character character;
    character.ShowID = Globals::CurrentShow.value().ID;
    CharacterInfoPlain(character).showModal();
    if (character.ID == 0)
        return std::nullopt;

    Globals::GetCurrentCharacters(character.ShowID, DataBaseModule::MyDB());
    Globals::setCharacterDict(Globals::CurrentCharacters);
    // Refilling the list loses its selection; chooseCharacter() sets it again once the record has
    // the new id.
    SetupCharacterPopup();
    return character.ID;
}
