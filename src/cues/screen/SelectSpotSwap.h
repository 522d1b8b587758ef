#pragma once

#include "ui/common/Window.h"

#include <optional>

class ComboBox;

/// Asks which two spots are to exchange their cues.
class SelectSpotSwap : public Window
{
    Q_OBJECT

public:
    /// Two different columns, from 0.
    struct Choice
    {
        int spotA;
        int spotB;
    };

    /// Nothing when the user cancels.
    static std::optional<Choice> ask(int spotCount);

private:
    explicit SelectSpotSwap(int spotCount);

    void SwapButton_Action();

    ComboBox* SpotAMenu;
    ComboBox* SpotBMenu;
    std::optional<Choice> m_choice;
};
