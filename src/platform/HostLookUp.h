#pragma once

#include "platform/SideBySide.h"

#include <QHostInfo>
#include <QObject>

#include <memory>

/// Looks a host name up on a thread of its own, and answers on the thread that made it. Qt's own look-ups
/// wait in a pool of their own threads, and one that the pool could not start is never answered, nor is any
/// later one of the same name; this one says so, and the next can start afresh.
class HostLookUp : public QObject
{
    Q_OBJECT

public:
    /// `start` gives each look-up its thread.
    explicit HostLookUp(SideBySide::Starter start = SideBySide::startThread);
    ~HostLookUp() override;

    /// Gives up the look-up under way, if any, and starts one for `name`. The answer comes later, as found().
    void lookUp(const QString& name);
    /// No answer of the look-up under way comes afterwards.
    void cancel();
    /// A look-up has started and not been answered or given up.
    bool busy() const { return m_request != nullptr; }

signals:
    /// The addresses of the name, or the error that kept them back: with a machine short of threads,
    /// QHostInfo::UnknownError and "No thread could be started to look up " and the name.
    void found(const QHostInfo& answer);

private:
    struct Request;

    /// Hears the answer of the look-up under way, if it has come.
    Q_INVOKABLE void deliver();

    SideBySide::Starter m_start;
    std::shared_ptr<Request> m_request;
};
