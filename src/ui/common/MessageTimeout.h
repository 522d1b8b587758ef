#pragma once

#include "ui/common/Window.h"

#include <chrono>

/// A notice of one line that closes by itself. It takes no focus, and nobody waits for it.
class MessageTimeout : public Window
{
    Q_OBJECT

public:
    /// Shows `text` at that place of the screen for that long, unless it is empty. One that comes while
    /// another notice is showing waits for it to close, and then shows.
    static void post(const QString& text, QPoint topLeft,
                     std::chrono::milliseconds time = std::chrono::milliseconds(2000));

    const QString& text() const { return m_text; }

private:
    MessageTimeout(const QString& text, QPoint topLeft, std::chrono::milliseconds time);

    QString m_text;
};
