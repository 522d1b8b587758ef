/*
 * Lays out a scene's name and type over the draft that RecordEditor keeps, and leaves reading,
 * storing and closing to its save().
 */
#include "ui/editors/SceneInfo.h"

#include "state/ValueLists.h"

SceneInfo::SceneInfo(Scenes& scene)
    : RecordEditor({.title = "Scene/Song Information", .size = {408, 162}}, scene)
{
    m_form.label("SCENE INFORMATION", {0, 8, 408, 36}, headingStyle);
    m_form.label("Scene Name/Description", {10, 56, 150, 22}, {.align = Qt::AlignRight});
    m_form.line(m_draft.Name, {172, 56, 226, 22}, 60);
    m_form.label("Scene Type", {91, 84, 69, 22}, {.align = Qt::AlignRight});
    m_form.choice(m_draft.Type, {172, 84, 124, 22}, Globals::SceneTypes);

    // Makes SaveButton and CancelButton, which are null until then.
    addButtons({308, 122, 80, 20}, {216, 122, 80, 20});
    SaveButton->setToolTip("Save and Close");
    CancelButton->setToolTip("Exit without updating un-saved changes");
}

// Type is not checked, so a scene can be saved with no choice showing.
QString SceneInfo::refusal() const
{
    return refuseEmpty(m_draft.Name, "Name");
}
