#include "platform/HostLookUp.h"

#include <mutex>
#include <system_error>
#include <utility>

// A name server that does not answer holds the look-up for as long as the system waits for it, and nobody
// should wait with it: the thread goes its own way, and hands its answer over only while it still counts.
struct HostLookUp::Request
{
    std::mutex mutex;
    HostLookUp* owner = nullptr; // Null once given up.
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
            const QHostInfo answer = QHostInfo::fromName(name);
            const std::scoped_lock lock(request->mutex);
            // An object that is destroyed after this loses the answer with its other posted events.
            if (HostLookUp* owner = request->owner)
                QMetaObject::invokeMethod(
                    owner, [owner, request, answer] { owner->answer(request, answer); },
                    Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // A machine short of threads. The answer comes later all the same, as any other would.
        QHostInfo refused;
        refused.setHostName(name);
        refused.setError(QHostInfo::UnknownError);
        refused.setErrorString("No thread could be started to look up " + name);
        QMetaObject::invokeMethod(
            this, [this, request, refused] { answer(request, refused); }, Qt::QueuedConnection);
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

void HostLookUp::answer(const std::shared_ptr<Request>& request, const QHostInfo& answer)
{
    if (request != m_request)
        return;
    m_request.reset();
    emit found(answer);
}
