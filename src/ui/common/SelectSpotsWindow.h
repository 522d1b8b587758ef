#pragma once

#include "ui/common/Window.h"

#include <optional>
#include <vector>

class SpotGrid;

/// Asks which spots of the loaded show a command applies to.
class SelectSpotsWindow : public Window
{
    Q_OBJECT

public:
    /// One flag for each spot position, or nothing when the user cancels or closes the window.
    static std::optional<std::vector<bool>> ask(const QString& title);

private:
    explicit SelectSpotsWindow(const QString& title);

    SpotGrid* SpotGroup;
    std::optional<std::vector<bool>> m_choice;
};
