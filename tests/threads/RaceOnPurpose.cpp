// Its two sides are placed the way a sheet job's are. The run starts from an event, as Create PDF does, so
// that every stack passes through Qt; a task writes on one of SideBySide's threads, and the waiting thread
// reads inside a Qt call while it breathes. Nothing orders the two.

#include "threads/RaceOnPurpose.h"

#include "platform/SideBySide.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

int unguarded = 0;
int seenByCaller = 0;

void raceOnce(QObject& context)
{
    // Relaxed, so that ThreadSanitizer takes no order from it; it only keeps the task alive until the
    // waiting thread has read.
    std::atomic<bool> read = false;
    SideBySide crew(
        [&] {
            QMetaObject::invokeMethod(
                &context, [] { seenByCaller = unguarded; }, Qt::DirectConnection);
            read.store(true, std::memory_order_relaxed);
        },
        1);
    crew.run(1, [&](std::size_t) {
        unguarded = 1;
        while (!read.load(std::memory_order_relaxed))
            std::this_thread::yield();
    });
}

} // namespace

void raceOnPurpose()
{
    QCoreApplication* application = QCoreApplication::instance();
    QTimer::singleShot(0, application, [application] {
        raceOnce(*application);
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::printf("The waiting thread read %d\n", seenByCaller);
}
