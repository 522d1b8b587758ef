/*
 * Builds two character editors on one base, which lays out heading and name from the Layout it is
 * given and refuses an empty name. The controls are bound to fields of the draft; Save in
 * RecordEditor reads them back, asks refusal() and stores.
 */
#include "ui/editors/CharacterInfo.h"

#include "platform/Speller.h"
#include "ui/common/Controls.h"

#include <QLineEdit>

namespace {

constexpr TextStyle fieldLabel{.bold = true};
constexpr int nameLimit = 30;

// The colour is resolved for the appearance of the moment, so this has to run again whenever that
// changes, which is why applyAppearance() calls it.
void setBackground(QWidget& field, const QColor& dark)
{
    setColour(field, QPalette::Base, ThemeColour{Qt::white, dark}.current());
}

} // namespace

CharacterEditor::CharacterEditor(Character& character, const Layout& layout)
    : RecordEditor({.title = "Character Info", .size = layout.window}, character)
{
    m_form.label("CHARACTER INFORMATION", layout.heading, headingStyle);
    m_form.label("Name", layout.nameLabel, fieldLabel);
    NameText = m_form.line(m_draft.Name, layout.name, nameLimit);
}

void CharacterEditor::applyAppearance()
{
    setBackground(*NameText, QColor(76, 77, 77));
}

QString CharacterEditor::refusal() const
{
    return refuseEmpty(m_draft.Name, "Name");
}

CharacterInfo::CharacterInfo(Character& character)
    : CharacterEditor(character, {.window = {482, 262},
                                  .heading = {100, 0, 296, 40},
                                  .nameLabel = {20, 50, 42, 26},
                                  .name = {74, 50, 200, 26}})
{
    m_form.label("Actor", {20, 95, 42, 26}, fieldLabel);
    m_form.line(m_draft.Actor, {74, 95, 200, 26}, nameLimit);
    m_form.label("Info", {20, 140, 42, 26}, fieldLabel);
    InfoText = m_form.lines(m_draft.Info, {74, 142, 200, 61}, 100);
    InfoText->setFrameShape(QFrame::NoFrame);
    InfoText->checkSpelling(Speller::forUser());
    m_form.picture(m_draft.Image, {312, 50, 150, 150}, {600, 600})->setToolTip("Click to manage image");
    addButtons({373, 222, 89, 20}, {272, 222, 89, 20});
}

void CharacterInfo::applyAppearance()
{
    // NameText is private to the base, so only this call recolours it.
    CharacterEditor::applyAppearance();
    setBackground(*InfoText, QColor(72, 72, 72));
}

// Only the name is bound here, so the draft's actor, info and picture are stored as they came. The
// title bar has no close button; Save, Cancel and Escape close the window.
CharacterInfoPlain::CharacterInfoPlain(Character& character)
    : CharacterEditor(character, {.window = {356, 134},
                                  .heading = {23, 0, 313, 40},
                                  .nameLabel = {43, 50, 42, 26},
                                  .name = {94, 50, 219, 26}})
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    addButtons({243, 94, 93, 20}, {141, 94, 90, 20});
}
