/*
 * Carries out the user's edits on the cue model and makes each one undoable, apart from moving a
 * cue. An edit checks its input, records an entry in m_history, changes the model and ends in
 * markChanged(). Edits of details get their record from aboutToChange(), which saves the old
 * settings first. The two remembered screen ids serve the copy and paste of whole cues and of
 * single details.
 */
#include "cues/editing/CueEditor.h"

#include "platform/Dialogs.h"
#include "state/Globals.h"

#include <algorithm>
#include <array>

namespace {

// In the order of DetailField.
constexpr std::array fieldInfos{"Cue Character", "Cue Action",    "Cue Time",     "Cue Frame",
                                "Cue Size",      "Cue Intensity", "Cue Location", "Cue Notes"};

} // namespace

CueEditor::CueEditor(CueModel& model)
    : m_model(model)
    , m_history(model)
{
    // A roll-back is passed on as changed() without markChanged(), since the edits it undoes have
    // already set Globals::Cueschanged.
    connect(&m_history, &UndoHistory::rolledBack, this, &CueEditor::changed);
}

bool CueEditor::NewCue(ScreenId afterId)
{
    if (!addCue("New Cue", afterId))
        return false;
    markChanged();
    return true;
}

bool CueEditor::PasteCue(ScreenId afterId)
{
    if (CopySCID_AllCue == 0) {
        Dialogs::tell("No cue selected for copy");
        return false;
    }
    const std::optional<CanvasRow> target = addCue("Paste Cue", afterId);
    if (!target)
        return false;

    // Undoing the paste drops the whole cue, so its details need no entries of their own.
    const std::optional<int> source = m_model.rowOfCue(CopySCID_AllCue);
    // The source is looked up only now, because the new row may have pushed it down. If it has
    // been deleted, or has another number of details, nothing is copied: the new cue stays empty,
    // the user is told, and the result is still true because a cue was added.
    const bool fits = source && m_model.row(*source).detailCount == target->detailCount;
    for (int column = 0; fits && column < target->detailCount; ++column)
        m_model.detail(m_model.row(*source), column)
            .copy(m_model.GetIDdict<CueDetail>(target->detailId(column)));

    markChanged();
    if (!fits)
        Dialogs::tell("Unable to start the cue copy, please refresh the cue screen and retry");
    return true;
}

void CueEditor::DeleteCue(ScreenId header)
{
    if (header == 0) {
        Dialogs::tell("Internal Error SCID 97 - Unable to delete cues. Try to save and then close LVN");
        return;
    }
    if (const std::optional<int> row = m_model.rowOfCue(header)) {
        // The row number must be taken before the deletion, as undo puts the cue back at that
        // place.
        m_history.add("Delete Cue", CueDeletion{header, *row});
        m_model.deleteRow(*row);
        markChanged();
    }
}

std::optional<int> CueEditor::SwapCueRow(ScreenId header, Direction direction)
{
    const std::optional<int> from = m_model.rowOfCue(header);
    if (!from)
        return std::nullopt;

    // The first row is a scene's, so a cue always has a row above it.
    const int to = *from + int(direction);
    // Cues only trade places inside their scene. With a scene on row 0 and cues on rows 1 and 2,
    // moving row 1 up meets the scene and is refused, and moving row 2 down is refused if row 3 is
    // a scene or the end of the grid.
    if (to == m_model.rowCount() || !m_model.row(to).isCue())
        return std::nullopt;

    m_model.exchangeRows(*from, to);
    markChanged();
    return to;
}

void CueEditor::setCueNumber(ScreenId header, const QString& number)
{
    QString& current = m_model.GetIDdict<CueHeader>(header).UserNumber;
    if (number.trimmed() == current.trimmed())
        return;

    // `current` refers to the record itself, so the entry has to copy the old number before the
    // next line overwrites it.
    m_history.add("Cue Number", NumberChange{header, current});
    current = number.trimmed();
    markChanged();
}

void CueEditor::editDetail(DetailField field, const CueDetail& edited)
{
    const auto& current = m_model.GetIDdict<CueDetail>(edited.SCID);
    // The edited settings are laid over a copy of the record, so whatever copy() leaves alone
    // keeps the record's own value. Comparing the result avoids an undo entry for an edit that
    // changes nothing.
    CueDetail wanted = current;
    edited.copy(wanted);
    if (wanted == current)
        return;

    aboutToChange(fieldInfos.at(std::size_t(field)), edited.SCID) = wanted;
    markChanged();
}

void CueEditor::k_CueOff(ScreenId detail)
{
    CueDetail& record = aboutToChange("Cue Off", detail);
    record.CueType = CueState::Active;
    record.Actions = QStringLiteral("OFF");
    markChanged();
}

void CueEditor::k_CueContinue(ScreenId detail, PressedIn place)
{
    leaveActive("Cue to Continuation", detail, CueState::Continuation, place);
}

void CueEditor::k_CueDel(ScreenId detail, PressedIn place)
{
    leaveActive("Cue to NotActive", detail, CueState::NotActive, place);
}

bool CueEditor::pasteDetail(ScreenId detail)
{
    // With nothing remembered this fails silently; a remembered detail that is no longer on screen
    // is reported by CopyCues().
    return CopySCID_VereRov != 0 && CopyCues("Paste Vererov", CopySCID_VereRov, {detail});
}

void CueEditor::mirrorDetail(ScreenId detail, const std::vector<bool>& ticked)
{
    std::vector<ScreenId> targets;
    if (const std::optional<int> index = m_model.rowShowing(detail)) {
        const CanvasRow& row = m_model.row(*index);
        // The shorter of the two counts is the limit, because a row can hold more details than
        // there are ticks. If no row shows the detail, the targets stay empty and CopyCues()
        // refuses the source.
        for (int column = 0; column < std::min(row.detailCount, int(ticked.size())); ++column) {
            if (ticked[column])
                targets.push_back(row.detailId(column));
        }
    }
    CopyCues("Mirror Vererov", detail, targets);
}

void CueEditor::CopySpot(int columnA, int columnB)
{
    const auto exists = [this](int column) { return column >= 0 && column < m_model.spotCount(); };
    // Swapping a column with itself would change nothing yet leave an entry in the undo history.
    if (columnA == columnB || !exists(columnA) || !exists(columnB))
        return;

    const SpotSwap swap{columnA, columnB};
    swap.apply(m_model);
    m_history.add("Swap Spot", swap);
    markChanged();
}

std::optional<CanvasRow> CueEditor::addCue(const QString& Info, ScreenId afterId)
{
    // Fails when no row shows `afterId`, which means that the screen holds an id the model no
    // longer displays; hence outOfStep().
    const std::optional<int> index = m_model.AddNewDefaultCue(afterId);
    if (!index) {
        Dialogs::tell("Internal error 33, unable to continue");
        emit outOfStep();
        return std::nullopt;
    }
    const CanvasRow& row = m_model.row(*index);
    m_history.add(Info, CueCreation{row.id});
    return row;
}

void CueEditor::leaveActive(const QString& Info, ScreenId detail, CueState state, PressedIn place)
{
    CueDetail& record = aboutToChange(Info, detail);
    // The defaults are filled in with the record's own cue, scene, show and spot, so it stays in
    // its place. The screen id is set again afterwards, because undo finds the record by it.
    if (place == PressedIn::LiveCell) {
        record.SetDefault(record.CueID, record.SceneID, record.ShowID, record.SpotID, false, false);
        record.SCID = detail;
    }
    record.CueType = state;
    markChanged();
}

bool CueEditor::CopyCues(const QString& Info, ScreenId source, const std::vector<ScreenId>& targets)
{
    // A row also shows its own scene or header id, so that id is excluded: only details pass.
    const auto isShownDetail = [this](ScreenId id) {
        const std::optional<int> row = m_model.rowShowing(id);
        return row && m_model.row(*row).id != id;
    };
    // All ids are checked before the first write, so a refused copy leaves neither changed details
    // nor undo entries.
    if (!isShownDetail(source) || !std::ranges::all_of(targets, isShownDetail)) {
        Dialogs::tell("Unable to start the copy, please refresh the cue screen and retry");
        return false;
    }

    for (const ScreenId target : targets) {
        // The source may be among its own targets, as when its column is ticked in a mirror; it
        // needs no copy and no entry.
        if (target != source)
            m_model.GetIDdict<CueDetail>(source).copy(aboutToChange(Info, target));
    }
    markChanged();
    return true;
}

// Must be called before the change, since the entry copies the record as it is now. The reference
// stays good because the model never moves its records.
CueDetail& CueEditor::aboutToChange(const QString& Info, ScreenId detail)
{
    auto& record = m_model.GetIDdict<CueDetail>(detail);
    m_history.add(Info, DetailChange{record});
    return record;
}

void CueEditor::markChanged()
{
    // Set before the signal, so that whoever handles changed() already finds the flag raised.
    Globals::Cueschanged = true;
    emit changed();
}
