#include "platform/SmtpClient.h"

#include "platform/SmtpSession.h"

#include <system_error>

const int SmtpClient::closedByServer = CURLE_RECV_ERROR;
const int SmtpClient::timedOut = CURLE_OPERATION_TIMEDOUT;
const int SmtpClient::couldNotConnect = CURLE_COULDNT_CONNECT;

SmtpClient::SmtpClient(QObject* parent, SideBySide::Starter start)
    : QObject(parent)
    , m_start(std::move(start))
{
}

SmtpClient::~SmtpClient()
{
    cancel();
}

void SmtpClient::send(const SmtpAccount& account, std::vector<EmailMessage> queue,
                      std::chrono::seconds patience)
{
    cancel();
    SmtpSession::Listener listener{
        .greeted = [this] { report([this] { emit connected(); }); },
        .sent = [this](qint64 bytes) { report([this, bytes] { emit progress(bytes); }); },
    };
    m_session = std::make_unique<SmtpSession>(account, std::move(listener), patience);

    // Even libcurl's non-blocking interface waits for the server's answer to a message.
    try {
        m_worker = m_start([this, queue = std::move(queue)] {
            work(queue);
            m_session->close();
        });
    } catch (const std::system_error&) {
        // A machine short of threads: the window hears of it as of any run that could not begin.
        report([this] { emit failed(couldNotConnect, "No thread could be started for the mail", false); });
    }
}

void SmtpClient::cancel()
{
    if (m_worker.joinable()) {
        m_session->interrupt();
        m_worker.join();
    }
    m_session.reset();
    ++m_run;
}

void SmtpClient::work(const std::vector<EmailMessage>& queue)
{
    using enum SmtpSession::Verdict;

    bool allSent = true;
    for (auto message = queue.begin(); message != queue.end(); ++message) {
        const SmtpSession::Outcome outcome = m_session->send(*message);
        if (outcome.verdict == Sent) {
            report([this, subject = message->subject] { emit messageSent(subject); });
            continue;
        }

        allSent = false;
        if (!outcome.refusal.isEmpty()) {
            const qsizetype position = outcome.verdict == Refused ? message - queue.begin() : -1;
            report([this, outcome, position] { emit serverError(outcome.refusal, position); });
        }
        if (outcome.verdict == Failed) {
            // A server that went quiet over one message may well take the next.
            const bool goesOn = outcome.code == timedOut && message + 1 != queue.end();
            report([this, outcome, goesOn] { emit failed(outcome.code, outcome.reason, goesOn); });
            if (!goesOn)
                return;
        }
    }
    report([this, allSent] { emit finished(allSent); });
}

void SmtpClient::report(std::function<void()> event)
{
    {
        const std::scoped_lock lock(m_reportsLock);
        m_reports.emplace_back(m_run, std::move(event));
    }
    // By name, so that nothing of ours rides in Qt's queue: ThreadSanitizer cannot see the lock under which
    // Qt hands a queued call to this thread, and would take what a call made of a lambda carries for a race.
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void SmtpClient::deliver()
{
    // One at a time, so that the order holds when a report is heard in an event loop of its own.
    for (;;) {
        std::pair<int, std::function<void()>> next;
        {
            const std::scoped_lock lock(m_reportsLock);
            if (m_reports.empty())
                return;
            next = std::move(m_reports.front());
            m_reports.pop_front();
        }
        if (next.first == m_run)
            next.second();
    }
}
