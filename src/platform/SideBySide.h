#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

/// Runs independent tasks on the machine's cores. The thread that starts them waits until all have ended;
/// meanwhile it breathes, and does for the tasks what only it may do, such as asking the user.
class SideBySide
{
public:
    /// `breathe` runs on the waiting thread every few milliseconds. `threads` 0 takes one for each core.
    explicit SideBySide(std::function<void()> breathe, int threads = 0);
    Q_DISABLE_COPY_MOVE(SideBySide)

    /// Runs `task(index)` for each index below `count`, started in that order. Once a task throws, no other
    /// starts and stopped() turns true; when the others have ended, the first exception is rethrown here.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);

    /// For a task: the run is stopping, so a long task may as well stop too.
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }

    /// For a task: runs `job` on the waiting thread, one job at a time, and returns once it has, or rethrows
    /// what it threw. False, and `job` has not run, when the run stopped first.
    bool onCaller(const std::function<void()>& job);

private:
    struct Pending
    {
        const std::function<void()>& job;
        bool done = false;
        bool ran = false;
        std::exception_ptr failure;
    };

    void fail(std::exception_ptr failure);
    void serve(const std::size_t& running, std::unique_lock<std::mutex>& lock);

    std::function<void()> m_breathe;
    std::size_t m_threads;
    std::thread::id m_caller;
    std::atomic<bool> m_stopped = false;
    std::exception_ptr m_failure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Pending*> m_pending;
};
