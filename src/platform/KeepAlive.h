#pragma once

#include <QtGlobal>

#include <chrono>

/// How a quiet TCP connection finds out that its peer has gone without closing it, as a pulled cable does:
/// after `idle` without traffic the system asks the peer, again every `interval`, and gives up after `count`
/// questions without an answer. The connection then fails as if the peer had closed it.
struct KeepAlive
{
    std::chrono::seconds idle;
    std::chrono::seconds interval;
    int count;

    /// A connection is thus known to be dead at most this long after the last thing it heard.
    constexpr std::chrono::seconds deadline() const { return idle + interval * count; }
};

/// Turns the questions on for a connected socket. False when the system refused one of the settings.
bool setKeepAlive(qintptr socket, const KeepAlive& keepAlive);
