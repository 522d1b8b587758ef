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
    /// Starts a thread that runs `body`, or throws std::system_error as std::jthread does when the system
    /// has none to give.
    using Starter = std::function<std::jthread(std::function<void()> body)>;

    /// `breathe` runs on the waiting thread every few milliseconds. `threads` 0 takes one for each core.
    explicit SideBySide(std::function<void()> breathe, int threads = 0, Starter start = startThread);
    Q_DISABLE_COPY_MOVE(SideBySide)

    /// Runs `task(index)` for each index below `count`, taken in that order. Once a task throws, stopped()
    /// turns true and each thread ends with the task it is on; a task taken just as the other threw may still
    /// start, and can ask stopped(). When the others have ended, the first exception is rethrown here.
    /// A machine that gives fewer threads than asked runs the tasks on those it gives, and on the calling
    /// thread alone, breathing between tasks, when it gives none.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);

    /// For a task: the run is stopping, so a long task may as well stop too.
    bool stopped() const { return m_stopped.load(std::memory_order_relaxed); }

    /// For a task: runs `job` on the waiting thread, one job at a time, and returns once it has, or rethrows
    /// what it threw. False, and `job` has not run, when the run stopped first.
    bool onCaller(const std::function<void()>& job);

    /// The starter that the program uses.
    static std::jthread startThread(std::function<void()> body) { return std::jthread(std::move(body)); }

private:
    struct Pending
    {
        const std::function<void()>& job;
        bool done = false;
        bool ran = false;
        std::exception_ptr failure;
    };

    void fail(std::exception_ptr failure);
    void breathe();
    void serve(const std::size_t& running, std::unique_lock<std::mutex>& lock);

    std::function<void()> m_breathe;
    std::size_t m_threads;
    Starter m_start;
    std::thread::id m_caller;
    std::atomic<bool> m_stopped = false;
    std::exception_ptr m_failure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Pending*> m_pending;
};
