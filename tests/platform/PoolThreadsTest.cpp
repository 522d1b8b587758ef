#include "platform/PoolThreads.h"

#include <QDir>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// At file scope, so that the pieces carry nothing across Qt's hand-over, which the thread checks cannot see.
QSemaphore running;
QSemaphore go;
QSemaphore finished;

int threadsOfThisProgram()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// Qt's fills wait for their pieces on the pool: on a machine that gives no new thread, a full load must find
// threads that are already there, however long the program has been idle.
TEST(PoolThreadsTest, AFullLoadLaterRunsOnThreadsStartedBefore)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(50); // Stands in for the half minute after which Qt lets an idle thread go.
    PoolThreads::keep();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int threads = threadsOfThisProgram();

    const int count = pool.maxThreadCount();
    for (int piece = 0; piece < count; ++piece) {
        pool.start([] {
            running.release();
            go.tryAcquire(1, 10000);
            finished.release();
        });
    }
    EXPECT_TRUE(running.tryAcquire(count, 10000)) << "all at once";
    EXPECT_EQ(threadsOfThisProgram(), threads);
    go.release(count);
    EXPECT_TRUE(finished.tryAcquire(count, 10000));
}
