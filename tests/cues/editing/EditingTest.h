#pragma once

#include "cues/editing/CueEditor.h"
#include "cues/editing/CueStore.h"
#include "support/AppTest.h"

#include <random>

/// A sample show, loaded as the cue screen would have it.
class EditingTest : public AppTest
{
protected:
    void open(const ShowShape& shape = {.spots = 4});
    void reload();

    ScreenId idAt(int row) const { return model->row(row).id; }
    const CueDetail& detailAt(int row, int column) const { return model->detail(model->row(row), column); }

    /// Makes one edit of any kind at any place.
    void editAtRandom(std::mt19937& random, bool withMoves);

    std::optional<CueModel> model;
    std::optional<CueEditor> editor;
    std::optional<CueStore> store;
};

/// The nine settings on one line.
QString settingsOf(const CueDetail& detail);

/// All that the grid shows, and the spot that each detail names: a line for each record.
QStringList contentOf(const CueModel& model);
