#pragma once

#include "platform/SmtpClient.h"

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;
class QProgressBar;

/// The "Progress" and "Status Messages" boxes of a mail window, with the client whose work they show and the
/// watch that sums a run up.
class MailRun : public QWidget
{
    Q_OBJECT

public:
    /// When the watch looks at the run, and how often before it gives up.
    struct Watch
    {
        std::chrono::milliseconds firstTick;
        std::chrono::milliseconds nextTick;
        int ticksPerMessage;
        /// How long one message may go without progress before the run goes on to the next.
        std::chrono::seconds patience = SmtpClient::usualPatience;
    };

    /// Where both mail windows have it.
    static constexpr QRect area{20, 36, 424, 149};

    explicit MailRun(const Watch& watch);

    /// `notes` open the summary.
    void start(const SmtpAccount& account, std::vector<EmailMessage> messages, const QString& notes = {});
    /// Stops client and watch, and empties the queue.
    void QuitEmails();

    /// Moves the watch's next tick, if one is to come.
    void tickIn(std::chrono::milliseconds delay);
    void setStatus(const QString& text);

signals:
    /// "Error: " and the server's words, which the summary will repeat.
    void refused(const QString& note);
    /// At the first tick that finds the run over, or at the last. A run that is out of time is not stopped.
    void summedUp(const QString& summary);

private:
    void MailSocket_SendProgress(qint64 bytesSent);
    void MailSocket_ServerError(const QString& text, qsizetype message);
    void MailSocket_MailSent(bool allSent);
    void MailSocket_Error(int code, const QString& reason, bool runGoesOn);
    void MailSocket_MessageSent(const QString& subject);
    QString whoGotMail() const;
    QString notSentTo(qsizetype message) const;
    QString summary() const;
    void Timer1_Action();

    struct Addressee
    {
        QString recipient;
        QString subject;
        bool sent = false;
        bool refused = false; ///< And so named under its refusal.
    };

    /// Lines of the summary, and the messages whose refusal they are.
    struct Said
    {
        QString text;
        std::vector<qsizetype> refused;
    };

    Watch m_watch;
    std::vector<Addressee> m_addressees; // Of this run, in the order of its messages.
    bool m_connectionFailed = false;
    std::vector<Said> finalmsg; // In the order it happened.
    bool emailcomplete = true;
    qint64 timecount = 0;

    QProgressBar* MailProgress;
    QLabel* StatusLabel;
    SmtpClient MailSocket;
    QTimer Timer1;
};
