#pragma once

#include <QtGlobal>

/// Qt starts threads of its own: one reads the display's events, one serves the desktop's message bus, one
/// reads the folders of a file dialog, and its pool runs large fills. When the system refuses one of them, Qt
/// only warns, and whatever waits for that thread then waits for ever. While a ThreadRefusals lives, it
/// counts such refusals, on any thread, so that the program can avoid the wait.
class ThreadRefusals
{
public:
    ThreadRefusals();
    Q_DISABLE_COPY_MOVE(ThreadRefusals)

    /// How many of Qt's thread starts the system has refused since this was made.
    int count() const;
    bool any() const { return count() > 0; }

    /// How many it has refused since the program's first ThreadRefusals was made.
    static int total();

private:
    int m_before;
};
