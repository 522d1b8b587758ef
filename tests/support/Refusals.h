#pragma once

#include "platform/SideBySide.h"

#include <system_error>

/// Throws as std::jthread does on a machine that has no thread to give.
[[noreturn]] inline void refuseThread()
{
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

/// Starts threads as the machine does, except the next `refused` starts, counted down, which are refused.
inline SideBySide::Starter startingUnless(int& refused)
{
    return [&refused](std::function<void()> body) {
        if (refused > 0) {
            --refused;
            refuseThread();
        }
        return std::jthread(std::move(body));
    };
}

/// A machine that gives no thread at all.
inline SideBySide::Starter startingNone()
{
    return [](const std::function<void()>&) -> std::jthread { refuseThread(); };
}
