#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <utility>

/// Shows `handler` the events of one type that are sent to `watched`, for as long as `watched` and `owner`
/// both live. An event for which it gives true goes no further.
template <class Event, class Handler>
void hookEvent(QObject& watched, QEvent::Type type, QObject& owner, Handler handler)
{
    class Hook : public QObject
    {
    public:
        Hook(QObject& watched, QEvent::Type type, QObject& owner, Handler handler)
            : QObject(&watched)
            , m_type(type)
            , m_owner(&owner)
            , m_handler(std::move(handler))
        {
            watched.installEventFilter(this);
        }

        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != m_type || !m_owner || !m_handler(static_cast<Event&>(*event)))
                return false;
            event->accept();
            return true;
        }

    private:
        QEvent::Type m_type;
        QPointer<QObject> m_owner;
        Handler m_handler;
    };
    new Hook(watched, type, owner, std::move(handler));
}
