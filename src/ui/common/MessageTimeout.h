#pragma once

#include "ui/common/Window.h"

#include <chrono>

/// A notice that closes by itself. It takes no focus, and nobody waits for it. It stays on the screen, and
/// a long one stays long enough to be read.
class MessageTimeout : public Window
{
    Q_OBJECT

public:
    /// Shows `text` at that place of the screen for that long, unless it is empty: one line as wide as the
    /// text, moved left where it would not end on the screen and broken into lines where it is wider than the
    /// screen. A text longer than a glance lets the time grow. One that comes while another notice is showing
    /// waits for it to close, and then shows.
    static void post(const QString& text, QPoint topLeft,
                     std::chrono::milliseconds time = std::chrono::milliseconds(2000));

    const QString& text() const { return m_text; }

private:
    static void open(const QString& text, QPoint topLeft, std::chrono::milliseconds time);
    /// `lines` is the text with the breaks that it needs there.
    MessageTimeout(const QString& text, const QRect& place, const QString& lines,
                   std::chrono::milliseconds time);

    QString m_text;
};
