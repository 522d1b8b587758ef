#include "platform/PoolThreads.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>

void PoolThreads::keep()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);

    // A pool hands work to a thread of its own that is idle before it starts another, so each piece holds its
    // thread until all have been handed out. A start that fails loses its piece, so nobody counts them in.
    const int count = pool.maxThreadCount();
    const auto gate = std::make_shared<QSemaphore>();
    const auto open = qScopeGuard([&] { gate->release(count); });
    for (int started = 0; started < count; ++started)
        pool.start([gate] { gate->acquire(); });
}
