#pragma once

#include "data/Records.h"

struct ShowShape
{
    int spots = 2;
    int cues = 6;
    int scenes = 2;
    int characters = 3;
    const char* title = "Sample";
};

/// Stores a whole show for a test or a benchmark, the same at every call.
///
/// Spot n has the operator "Operator n" at "spotn@theatre.example". The scenes "Scene 1", "Scene 2" ... share
/// the cues "1", "2" ... evenly. Two thirds of the details are active, with a note that names cue and spot:
/// "Note c4 s2". The others take turns at continuing and being off.
Shows storeSampleShow(Database& db, const ShowShape& shape = {});
