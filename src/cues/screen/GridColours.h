#pragma once

#include "platform/Appearance.h"

/// Behind the cells of the three lists, and in the two boxes above them.
inline constexpr ThemeColour gridBackground{QColor(243, 243, 243), QColor(54, 56, 58)};

/// The frames of the cue column and of the details.
inline constexpr ThemeColour gridFrame{QColor(0, 0, 0), QColor(0, 0, 0)};
