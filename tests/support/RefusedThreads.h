#pragma once

/// While one lives, the system refuses this program's new threads, as a machine at its limit of processes
/// does: pthread_create fails with EAGAIN. Qt's own thread starts are refused too, which no starter of ours
/// can stand in for.
class RefusedThreads
{
public:
    /// Refuses the next `count` starts, or every start while it lives when `count` is negative.
    explicit RefusedThreads(int count = -1);
    ~RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;

    /// How many starts it has refused.
    int refused() const;
};
