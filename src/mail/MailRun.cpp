#include "mail/MailRun.h"

#include "ui/common/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

MailRun::MailRun(const Watch& watch)
    : m_watch(watch)
{
    Form form(*this, area);
    form.add<QGroupBox>({20, 36, 424, 52}, "Progress");
    MailProgress = form.add<QProgressBar>({40, 64, 384, 14});
    MailProgress->setRange(0, 0);
    MailProgress->hide();
    form.add<QGroupBox>({20, 100, 424, 85}, "Status Messages");
    StatusLabel =
        form.label({}, {40, 125, 384, 56}, {.align = Qt::AlignLeft | Qt::AlignTop, .multiline = true});

    connect(&MailSocket, &SmtpClient::connected, this, [this] { setStatus("Connected"); });
    connect(&MailSocket, &SmtpClient::progress, this, &MailRun::MailSocket_SendProgress);
    connect(&MailSocket, &SmtpClient::messageSent, this,
            [this](const QString& subject) { setStatus("Message : " + subject + " sent"); });
    connect(&MailSocket, &SmtpClient::serverError, this, &MailRun::MailSocket_ServerError);
    connect(&MailSocket, &SmtpClient::finished, this, &MailRun::MailSocket_MailSent);
    connect(&MailSocket, &SmtpClient::failed, this, &MailRun::MailSocket_Error);

    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &MailRun::Timer1_Action);
}

void MailRun::start(const SmtpAccount& account, std::vector<EmailMessage> messages, const QString& notes)
{
    finalmsg = notes;
    emailcomplete = false;
    timecount = m_watch.ticksPerMessage * std::ssize(messages);
    MailSocket.send(account, std::move(messages));

    StatusLabel->clear();
    MailProgress->show();
    Timer1.start(m_watch.firstTick);
}

void MailRun::QuitEmails()
{
    Timer1.stop();
    MailSocket.cancel();
}

void MailRun::tickIn(std::chrono::milliseconds delay)
{
    if (Timer1.isActive())
        Timer1.start(delay);
}

void MailRun::setStatus(const QString& text)
{
    StatusLabel->setText(text);
}

void MailRun::MailSocket_SendProgress(qint64 bytesSent)
{
    MailProgress->show(); // Again, after a refusal.
    setStatus("\nSent: " + QString::number(bytesSent));
}

void MailRun::MailSocket_ServerError(const QString& text)
{
    MailProgress->hide();
    finalmsg += "Error: " + text + u'\n';
    emit refused("Error: " + text);
}

void MailRun::MailSocket_MailSent(bool allSent)
{
    MailProgress->hide();
    emailcomplete = true;
    if (allSent) {
        setStatus("All Emails sent, please wait as we tidy up");
        finalmsg += "All Emails sent\n";
    }
}

void MailRun::MailSocket_Error(int code, const QString& reason)
{
    MailProgress->hide();
    emailcomplete = true;
    const QString status = "StatusCode: " + QString::number(code);
    setStatus(status);
    finalmsg += status + u'\n' + reason + u'\n';
}

void MailRun::Timer1_Action()
{
    if (!emailcomplete && --timecount > 0) {
        Timer1.start(m_watch.nextTick);
        return;
    }
    if (!emailcomplete)
        finalmsg += "We have timed-out sending all messages, review which have failed and retry those";
    emit summedUp(std::exchange(finalmsg, {}));
}
