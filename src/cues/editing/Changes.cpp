/*
 * Reverses each kind of edit on the model. Records are found again by screen id and not by row,
 * because cues may have moved since the edit.
 */
#include "cues/editing/Changes.h"

bool DetailChange::undo(CueModel& model) const
{
    before.copy(model.GetIDdict<CueDetail>(before.SCID));
    return true;
}

bool NumberChange::undo(CueModel& model) const
{
    model.GetIDdict<CueHeader>(header).UserNumber = before;
    return true;
}

bool CueCreation::undo(CueModel& model) const
{
    const std::optional<int> row = model.rowOfCue(header);
    if (row)
        model.deleteRow(*row);
    return row.has_value();
}

bool CueDeletion::undo(CueModel& model) const
{
    // No move leaves its scene, so the old place is still in the cue's own scene.
    return model.restoreRow(header, row);
}

// Works on the rows in the grid and leaves deleted cues alone. Undoing newest first keeps this
// consistent: a cue deleted before the swap comes back only after the swap is undone.
void SpotSwap::apply(CueModel& model) const
{
    CueDetail held;
    for (const CanvasRow& row : model.rows()) {
        if (!row.isCue())
            continue;
        auto& a = model.GetIDdict<CueDetail>(row.detailId(columnA));
        auto& b = model.GetIDdict<CueDetail>(row.detailId(columnB));
        a.copy(held);
        b.copy(a);
        held.copy(b);
    }
}

bool SpotSwap::undo(CueModel& model) const
{
    // Exchanging the same two columns again restores them.
    apply(model);
    return true;
}
