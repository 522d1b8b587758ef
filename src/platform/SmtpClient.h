#pragma once

#include "platform/EmailMessage.h"
#include "platform/SideBySide.h"
#include "platform/SmtpAccount.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class SmtpSession;

/// Sends a queue of messages in the background. Its signals come on the thread that made it, and a run
/// that is not cancelled ends with either finished() or failed().
class SmtpClient : public QObject
{
    Q_OBJECT

public:
    /// The code of failed() when the server hangs up in the middle of a run.
    static const int closedByServer;
    /// The code of failed() when the server has gone quiet.
    static const int timedOut;
    /// The code of failed() when no connection could be made, nor a thread started to make one.
    static const int couldNotConnect;
    /// How long a message may go without a word from the server or a byte taken by it.
    static constexpr std::chrono::seconds usualPatience{60};

    /// `start` gives each run its thread.
    explicit SmtpClient(QObject* parent = nullptr, SideBySide::Starter start = SideBySide::startThread);
    ~SmtpClient() override;

    /// Starts a run and returns at once. What is left of an earlier run is cancelled. A run that gets no
    /// thread fails as one that gets no connection.
    void send(const SmtpAccount& account, std::vector<EmailMessage> queue,
              std::chrono::seconds patience = usualPatience);

    /// Drops the connection and the queue. No signal of that run comes afterwards.
    void cancel();

signals:
    void connected();
    /// Of the message that is going out.
    void progress(qint64 bytesSent);
    void messageSent(const QString& subject);
    /// The server has objected in these words: to the message at this position of the queue, and the next
    /// one goes all the same, or, at -1, to the login, and failed() follows.
    void serverError(const QString& text, qsizetype message);

    /// Every message has been offered to the server.
    void finished(bool allSent);
    /// This message has not gone. When the server stopped answering, the next message tries a new connection
    /// and the run goes on; otherwise there is no usable connection, and the rest of the queue is dropped.
    void failed(int code, const QString& reason, bool runGoesOn);

private:
    void work(const std::vector<EmailMessage>& queue);
    void report(std::function<void()> event);
    Q_INVOKABLE void deliver();

    // The worker reads these two, and they change only while there is none.
    std::unique_ptr<SmtpSession> m_session;
    int m_run = 0;
    SideBySide::Starter m_start;
    std::jthread m_worker;
    /// What the worker has reported and the window has not yet heard, each with the run it came from.
    std::deque<std::pair<int, std::function<void()>>> m_reports;
    std::mutex m_reportsLock;
};
