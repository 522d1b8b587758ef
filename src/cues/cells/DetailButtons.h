#pragma once

#include "cues/cells/CallerFullDetailContainer.h"
#include "cues/editing/CueEditor.h"

/// Does what that button of a detail's cell stands for. "M" first asks which spots to mirror to.
void pressDetailButton(CueEditor& editor, const CueDetail& detail, CueDetailButton button,
                       PressedIn place = PressedIn::Grid);
