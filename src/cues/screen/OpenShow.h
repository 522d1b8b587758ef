/*
 * Builds the parts of a loaded show in the order of their declaration and destroys them in
 * reverse, so each may refer to those above it, as the clicks do to the editor.
 */
#pragma once

#include "cues/editing/CueEditor.h"
#include "cues/editing/CueStore.h"
#include "cues/screen/GridClicks.h"
#include "cues/screen/PopupHost.h"

/// What the cue screen has once its show is loaded.
struct OpenShow
{
    OpenShow(RowId showID, Database& db, Progress progress, CueGrid& grid)
        : model(showID, db, std::move(progress))
        , editor(model)
        , store(model, editor.history(), db)
        , popups(grid)
        , clicks(editor, grid, popups)
    {
    }

    CueModel model;
    CueEditor editor;
    CueStore store;
    PopupHost popups;
    GridClicks clicks;
};
