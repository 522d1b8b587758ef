#include "mail/MailRun.h"

#include "ui/common/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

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
    connect(&MailSocket, &SmtpClient::messageSent, this, &MailRun::MailSocket_MessageSent);
    connect(&MailSocket, &SmtpClient::serverError, this, &MailRun::MailSocket_ServerError);
    connect(&MailSocket, &SmtpClient::finished, this, &MailRun::MailSocket_MailSent);
    connect(&MailSocket, &SmtpClient::failed, this, &MailRun::MailSocket_Error);

    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &MailRun::Timer1_Action);
}

void MailRun::start(const SmtpAccount& account, std::vector<EmailMessage> messages, const QString& notes)
{
    finalmsg = {Said{notes}};
    emailcomplete = false;
    timecount = m_watch.ticksPerMessage * std::ssize(messages);
    m_connectionFailed = false;
    m_addressees.clear();
    for (const EmailMessage& message : messages)
        m_addressees.push_back({message.recipient, message.subject});
    MailSocket.send(account, std::move(messages), m_watch.patience);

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

void MailRun::MailSocket_ServerError(const QString& text, qsizetype message)
{
    MailProgress->hide();
    const QString line = "Error: " + text + u'\n';
    const bool named = message >= 0 && message < std::ssize(m_addressees);
    // Among many messages the server's words alone do not say whose sheets they kept back. A server tends
    // to refuse in the same words again, and those are said once, with every message they concern.
    if (m_addressees.size() < 2 || !named) {
        finalmsg.push_back({line});
    } else if (const auto same = std::ranges::find_if(
                   finalmsg, [&](const Said& said) { return !said.refused.empty() && said.text == line; });
               same != finalmsg.end()) {
        same->refused.push_back(message);
    } else {
        finalmsg.push_back({line, {message}});
    }
    if (named)
        m_addressees[message].refused = true;
    // The box at the time says whose sheets were kept back as well, so that nobody waits for the summary.
    emit refused("Error: " + text + (named ? u'\n' + notSentTo(message).chopped(1) : QString()));
}

void MailRun::MailSocket_MessageSent(const QString& subject)
{
    setStatus("Message : " + subject + " sent");
    const auto sent = std::ranges::find_if(
        m_addressees, [&](const Addressee& each) { return !each.sent && each.subject == subject; });
    if (sent != m_addressees.end())
        sent->sent = true;
}

void MailRun::MailSocket_MailSent(bool allSent)
{
    MailProgress->hide();
    emailcomplete = true;
    if (allSent) {
        setStatus("All Emails sent, please wait as we tidy up");
        finalmsg.push_back({"All Emails sent\n"});
    }
    if (m_connectionFailed)
        finalmsg.push_back({whoGotMail()});
}

void MailRun::MailSocket_Error(int code, const QString& reason, bool runGoesOn)
{
    MailProgress->hide();
    m_connectionFailed = true;
    const QString status = "StatusCode: " + QString::number(code);
    setStatus(status);
    finalmsg.push_back({status + u'\n' + reason + u'\n'});
    if (!runGoesOn) {
        emailcomplete = true;
        finalmsg.push_back({whoGotMail()});
    }
}

// After a lost connection the user cannot tell from the server's words alone whom to send to again. A
// refused message is named under its refusal already, and twice would read as two messages kept back.
QString MailRun::whoGotMail() const
{
    if (m_addressees.size() < 2)
        return {};
    QString lines;
    for (const Addressee& each : m_addressees) {
        if (!each.refused)
            lines += (each.sent ? "Sent to " : "Not sent to ") + each.recipient + ": " + each.subject + u'\n';
    }
    return lines;
}

QString MailRun::notSentTo(qsizetype message) const
{
    const Addressee& whom = m_addressees[message];
    return "Not sent to " + whom.recipient + ": " + whom.subject + u'\n';
}

QString MailRun::summary() const
{
    QString text;
    for (const Said& said : finalmsg) {
        text += said.text;
        for (const qsizetype message : said.refused)
            text += notSentTo(message);
    }
    return text;
}

void MailRun::Timer1_Action()
{
    if (!emailcomplete && --timecount > 0) {
        Timer1.start(m_watch.nextTick);
        return;
    }
    if (!emailcomplete)
        finalmsg.push_back(
            {"We have timed-out sending all messages, review which have failed and retry those"});
    const QString text = summary();
    finalmsg.clear();
    emit summedUp(text);
}
