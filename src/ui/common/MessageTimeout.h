#pragma once

#include "ui/common/Window.h"

#include <chrono>

namespace Globals {

/// How long a notice stays; 0 for two seconds. A caller that does not set it gets the last caller's time.
inline std::chrono::milliseconds MessTime{0};

} // namespace Globals

/// A notice of one line that closes by itself. It takes no focus, and nobody waits for it.
class MessageTimeout : public Window
{
    Q_OBJECT

public:
    /// Shows `text` at that place of the screen, unless it is empty or another notice is still showing.
    static void post(const QString& text, QPoint topLeft);

    const QString& text() const { return m_text; }

private:
    MessageTimeout(const QString& text, QPoint topLeft);

    QString m_text;
};
