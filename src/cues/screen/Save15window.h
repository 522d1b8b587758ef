#pragma once

#include "ui/common/Window.h"

/// The reminder that offers to store the cues. It blocks the other windows, but nobody waits for it.
class Save15window : public Window
{
    Q_OBJECT

public:
    /// Shows the reminder, or raises the open one, unless the user has switched it off.
    /// `store` runs for its Store button.
    static void remind(std::function<void()> store);
    static void dismiss();

private:
    explicit Save15window(std::function<void()> store);
};
