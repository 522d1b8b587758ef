#pragma once

#include "Bench.h"
#include "cues/screen/CallerInfo.h"

#include <memory>

/// The cue screen on that show: on screen at 1280 x 800, loaded, and with every row filled.
std::unique_ptr<CallerInfo> openCueScreen(const ShowShape& shape);
