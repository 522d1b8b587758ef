#pragma once

#include "ui/common/Window.h"

#include <optional>
#include <vector>

class QCheckBox;

/// Asks which spot columns the cue screen shows.
class VisibleSpotsWindow : public Window
{
    Q_OBJECT

public:
    /// Takes and gives one flag for each spot position; nothing when the user cancels.
    static std::optional<std::vector<bool>> ask(const std::vector<bool>& VisibleSpots);

private:
    explicit VisibleSpotsWindow(const std::vector<bool>& VisibleSpots);

    std::vector<QCheckBox*> RefSpotBox;
    std::optional<std::vector<bool>> m_choice;
};
