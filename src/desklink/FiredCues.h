#pragma once

#include "data/Settings.h"

#include <QStringList>

/// The numbers of the cues that these decoded lines report as fired, in their order: every "Goto" of MIDI
/// Show Control, or every OSC cue-fire event of the followed cue list. A "Goto" may have an empty number.
QStringList firedCues(const QStringList& lines, const xSC_Config& settings);
