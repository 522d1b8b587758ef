#pragma once

#include "platform/Failure.h"

/// What happens after an exception that nobody handled: the error log, the offer to report it, and the end.
class LastResort
{
public:
    explicit LastResort(std::function<void()> endProgram);

    void Event_UnhandledException(const QString& type, const QString& text);

private:
    std::function<void()> m_endProgram;
    bool m_entered = false;
};
