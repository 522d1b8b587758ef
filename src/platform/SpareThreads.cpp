#include "platform/SpareThreads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace SpareThreads {
namespace {

#ifdef Q_OS_LINUX
// The threads of this process as the system counts them.
qsizetype tasks()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}
#endif

// A joined thread has finished its work, but the system may count it for a moment longer, and a start just
// then would be refused.
class Settling
{
public:
#ifdef Q_OS_LINUX
    Settling()
        : m_before(tasks())
    {
    }
    ~Settling()
    {
        QElapsedTimer waited;
        waited.start();
        while (tasks() > m_before && waited.elapsed() < 500)
            QThread::usleep(500);
    }

private:
    qsizetype m_before;
#endif
};

} // namespace

bool available(int count)
{
    const Settling settling;
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    std::vector<std::thread> started;
    started.reserve(count);
    try {
        while (int(started.size()) < count) {
            started.emplace_back([&] {
                std::unique_lock lock(mutex);
                released.wait(lock, [&] { return done; });
            });
        }
    } catch (const std::system_error&) {
    }
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    released.notify_all();
    const bool all = int(started.size()) == count;
    for (std::thread& thread : started)
        thread.join();
    return all;
}

} // namespace SpareThreads
