#include "platform/ThreadRefusals.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> refusals = 0;
QtMessageHandler passOn = nullptr;

// What QThread::start() says when the system gives it no thread, on Unix and on Windows.
bool isRefusal(const QString& message)
{
    return message.startsWith(u"QThread::start: Thread creation error")
           || message.startsWith(u"QThread::start: Failed to create thread");
}

void listen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isRefusal(message))
        refusals.fetch_add(1, std::memory_order_relaxed);
    passOn(type, context, message);
}

// Every message still goes where it went before.
void startListening()
{
    static std::once_flag once;
    std::call_once(once, [] { passOn = qInstallMessageHandler(&listen); });
}

} // namespace

ThreadRefusals::ThreadRefusals()
{
    startListening();
    m_before = refusals.load(std::memory_order_relaxed);
}

int ThreadRefusals::count() const
{
    return refusals.load(std::memory_order_relaxed) - m_before;
}

int ThreadRefusals::total()
{
    return refusals.load(std::memory_order_relaxed);
}
