#pragma once

#include "cues/model/CueModel.h"

#include <variant>

// What the undo history remembers of each kind of edit. undo() expects the model as the edit left it, apart
// from cues that were moved within their scenes, and gives false when it finds nothing to undo.

/// Fields of a cue detail were edited, or overwritten by a copy.
struct DetailChange
{
    CueDetail before;

    bool undo(CueModel& model) const;
};

struct NumberChange
{
    ScreenId header;
    QString before;

    bool undo(CueModel& model) const;
};

struct CueCreation
{
    ScreenId header;

    bool undo(CueModel& model) const;
};

struct CueDeletion
{
    ScreenId header;
    int row;

    bool undo(CueModel& model) const;
};

/// Two columns exchange their settings in every cue. Each detail stays with its spot.
struct SpotSwap
{
    int columnA;
    int columnB;

    void apply(CueModel& model) const;
    bool undo(CueModel& model) const;
};

using Change = std::variant<DetailChange, NumberChange, CueCreation, CueDeletion, SpotSwap>;
