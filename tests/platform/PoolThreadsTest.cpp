#include "platform/PoolThreads.h"

#include "support/RefusedThreads.h"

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

// Qt counts a thread whose start was refused as busy for good, so a pool that had one is never done, and its
// destructor would wait for ever: these pools are kept, as the program keeps the global one.
TEST(PoolThreadsTest, SaysHowManyStartsWereRefusedAndRunsTheWorkOnTheRest)
{
    static QThreadPool* const halfPool = new QThreadPool;
    halfPool->setMaxThreadCount(4);
    int refused = 0;
    {
        const RefusedThreads machine(2);
        refused = PoolThreads::keep(*halfPool);
    }
    EXPECT_EQ(refused, 2);
    const int threads = threadsOfThisProgram();

    constexpr int pieces = 8;
    for (int piece = 0; piece < pieces; ++piece)
        halfPool->start([] { finished.release(); });
    EXPECT_TRUE(finished.tryAcquire(pieces, 10000));
    EXPECT_EQ(threadsOfThisProgram(), threads) << "no thread is started in place of a refused one";
    EXPECT_FALSE(halfPool->waitForDone(100)) << "what the end of the program has to work around";

    static QThreadPool* const emptyPool = new QThreadPool;
    emptyPool->setMaxThreadCount(3);
    const RefusedThreads machine;
    EXPECT_EQ(PoolThreads::keep(*emptyPool), 3);
}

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
