#include "platform/SideBySide.h"

#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Often enough for a window to move and repaint smoothly.
constexpr std::chrono::milliseconds breathingPause{10};

// Each thread has a heap of its own, which would keep the most that any of its tasks took for as long as the
// run lasts: with a thread for each core, more than the tasks' data.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    // Where a sanitizer's allocator stands in for glibc's, the first trim is what sets glibc's up, and two
    // threads that did so at once would corrupt it.
    static const bool once = (malloc_trim(0), true);
    Q_UNUSED(once);
    malloc_trim(0);
#endif
}

} // namespace

SideBySide::SideBySide(std::function<void()> breathe, int threads, Starter start)
    : m_breathe(std::move(breathe))
    , m_threads(std::size_t(std::max(1, threads > 0 ? threads : QThread::idealThreadCount())))
    , m_start(std::move(start))
    , m_caller(std::this_thread::get_id())
{
}

void SideBySide::run(std::size_t count, const std::function<void(std::size_t)>& task)
{
    m_stopped = false;
    m_failure = nullptr;
    std::atomic<std::size_t> next = 0;
    const auto takeTasks = [&](bool breathing) {
        for (std::size_t index = next++; index < count && !stopped(); index = next++) {
            try {
                task(index);
            } catch (...) {
                fail(std::current_exception());
            }
            releaseFreedMemory();
            if (breathing && !stopped())
                breathe();
        }
    };

    // Counted as each thread starts, since a thread may run out of tasks before the next has started.
    std::size_t running = 0;
    {
        std::vector<std::jthread> crew;
        const std::size_t wanted = std::min(count, m_threads);
        crew.reserve(wanted);
        while (crew.size() < wanted) {
            {
                const std::scoped_lock lock(m_mutex);
                ++running;
            }
            try {
                crew.push_back(m_start([&] {
                    takeTasks(false);
                    const std::scoped_lock lock(m_mutex);
                    --running;
                    m_changed.notify_all();
                }));
            } catch (...) {
                // A machine short of threads. Those that started may be waiting for a job already, and must
                // be served before they can be joined: the run goes on with them.
                const std::scoped_lock lock(m_mutex);
                --running;
                break;
            }
        }
        if (crew.empty())
            takeTasks(true);
        std::unique_lock lock(m_mutex);
        serve(running, lock);
    }
    if (m_failure)
        std::rethrow_exception(m_failure);
}

bool SideBySide::onCaller(const std::function<void()>& job)
{
    if (std::this_thread::get_id() == m_caller) {
        job();
        return true;
    }

    Pending pending{job};
    std::unique_lock lock(m_mutex);
    if (stopped())
        return false;
    m_pending.push_back(&pending);
    m_changed.notify_all();
    m_changed.wait(lock, [&pending] { return pending.done; });
    if (pending.failure)
        std::rethrow_exception(pending.failure);
    return pending.ran;
}

void SideBySide::fail(std::exception_ptr failure)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_failure)
        m_failure = std::move(failure);
    m_stopped = true;
    m_changed.notify_all();
}

void SideBySide::breathe()
{
    try {
        m_breathe();
    } catch (...) {
        fail(std::current_exception());
    }
}

// A task that waits for a job must get its answer even after a failure here, or it would never end.
void SideBySide::serve(const std::size_t& running, std::unique_lock<std::mutex>& lock)
{
    while (running > 0) {
        if (!m_pending.empty()) {
            Pending& pending = *m_pending.front();
            m_pending.pop_front();
            if (!stopped()) {
                lock.unlock();
                try {
                    pending.job();
                } catch (...) {
                    pending.failure = std::current_exception();
                }
                lock.lock();
                pending.ran = true;
            }
            pending.done = true;
            m_changed.notify_all();
            continue;
        }

        if (!stopped()) {
            lock.unlock();
            breathe();
            lock.lock();
        }
        if (running > 0 && m_pending.empty())
            m_changed.wait_for(lock, breathingPause);
    }
}
