#include "platform/HostLookUp.h"

#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

// A name server that does not answer holds the look-up for as long as the system waits for it, and nobody
// should wait with it: the thread goes its own way, and hands its answer over only while it still counts.
struct HostLookUp::Request
{
    std::mutex mutex;
    HostLookUp* owner = nullptr; // Null once given up.
    std::optional<QHostInfo> answer;
};

HostLookUp::HostLookUp(SideBySide::Starter start)
    : m_start(std::move(start))
{
}

HostLookUp::~HostLookUp()
{
    cancel();
}

void HostLookUp::lookUp(const QString& name)
{
    cancel();
    const auto request = std::make_shared<Request>();
    request->owner = this;
    std::jthread thread;
    try {
        thread = m_start([request, name] {
            QHostInfo answer = QHostInfo::fromName(name);
            const std::scoped_lock lock(request->mutex);
            // An object that is destroyed after this loses the call with its other posted events.
            if (HostLookUp* owner = request->owner) {
                request->answer = std::move(answer);
                // By name, so that nothing of ours rides in Qt's queue: ThreadSanitizer cannot see the lock
                // under which Qt hands a queued call to this thread, and would take what a call made of a
                // lambda carries for a race.
                QMetaObject::invokeMethod(owner, "deliver", Qt::QueuedConnection);
            }
        });
    } catch (const std::system_error&) {
        // A machine short of threads. The answer comes later all the same, as any other would.
        QHostInfo refused;
        refused.setHostName(name);
        refused.setError(QHostInfo::UnknownError);
        refused.setErrorString("No thread could be started to look up " + name);
        request->answer = std::move(refused);
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    }
    if (thread.joinable())
        thread.detach();
    m_request = request;
}

void HostLookUp::cancel()
{
    if (const std::shared_ptr<Request> request = std::exchange(m_request, nullptr)) {
        const std::scoped_lock lock(request->mutex);
        request->owner = nullptr;
    }
}

void HostLookUp::deliver()
{
    // The call of a look-up that was given up finds the one under way unanswered, or none under way.
    if (!m_request)
        return;
    std::optional<QHostInfo> answer;
    {
        const std::scoped_lock lock(m_request->mutex);
        answer = std::exchange(m_request->answer, std::nullopt);
    }
    if (!answer)
        return;
    m_request.reset();
    emit found(*answer);
}
