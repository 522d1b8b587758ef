#include "platform/PoolThreads.h"

#include "platform/ThreadRefusals.h"

#include <QSemaphore>

namespace {

// What a piece carries to its thread is handed over under a lock inside Qt, which ThreadSanitizer cannot see;
// so the pieces carry nothing, and share a gate that only Qt touches.
QSemaphore gate;

} // namespace

int PoolThreads::keep(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);

    // A pool hands work to a thread of its own that is idle before it starts another, so each piece holds its
    // thread until all have been handed out. A start that fails loses its piece, so it takes nothing from the
    // gate, and is given nothing: a gate left open would let the next pieces through early.
    const ThreadRefusals refusals;
    const int count = pool.maxThreadCount();
    for (int started = 0; started < count; ++started)
        pool.start([] { gate.acquire(); });
    const int refused = refusals.count();
    gate.release(count - refused);
    return refused;
}
