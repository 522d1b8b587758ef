#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <functional>

/// Tells how far a long job has come, no more often than anybody could read it.
class Progress
{
public:
    /// It runs in the middle of the job, so it may repaint a label but must not run the event loop.
    using Listener = std::function<void(const QString& caption)>;

    Progress(Listener listener = {})
        : m_listener(std::move(listener))
    {
    }

    /// The numbers take the places of "%1", "%2" ... in the caption.
    template <class... Numbers>
    void report(const char* caption, Numbers... numbers)
    {
        if (!m_listener || !m_pause.hasExpired())
            return;
        m_listener(QString(caption).arg(QString::number(numbers)...));
        m_pause.setRemainingTime(std::chrono::milliseconds(100));
    }

private:
    Listener m_listener;
    QDeadlineTimer m_pause;
};
