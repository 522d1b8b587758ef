#include "platform/PoolThreads.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

// What a piece carries to its thread is handed over under a lock inside Qt, which ThreadSanitizer cannot see;
// so the pieces carry nothing, and share a gate that only Qt touches.
QSemaphore gate;

} // namespace

void PoolThreads::keep()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);

    // A pool hands work to a thread of its own that is idle before it starts another, so each piece holds its
    // thread until all have been handed out. A start that fails loses its piece, so nobody counts them in.
    const int count = pool.maxThreadCount();
    for (int started = 0; started < count; ++started)
        pool.start([] { gate.acquire(); });
    gate.release(count);
}
