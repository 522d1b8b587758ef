#include "mail/EmailErrorReport.h"

#include "mail/MailAccounts.h"
#include "mail/MailRun.h"
#include "platform/Failure.h"
#include "platform/Paths.h"
#include "platform/SiteSettings.h"
#include "ui/common/Form.h"

namespace {

using namespace std::chrono_literals;

constexpr auto startDelay = 1000ms;
constexpr auto badNewsDelay = 500ms;
constexpr auto readingTime = 1500ms;
constexpr MailRun::Watch watch{1s, 1s, 720};

} // namespace

EmailErrorReport::EmailErrorReport()
    : Window({.title = "Error Report", .size = {464, 205}})
{
    Form form(*this);
    form.label("Sending Report log to LVN Support", {20, 13, 424, 20});
    m_run = form.add<MailRun>(MailRun::area, watch);

    connect(m_run, &MailRun::refused, this, [this] { m_run->tickIn(badNewsDelay); });
    connect(m_run, &MailRun::summedUp, this, &EmailErrorReport::showEnd);
}

void EmailErrorReport::Event_Open()
{
    QTimer::singleShot(startDelay, this, [this] { attempt([this] { Send_ErrRep(); }); });
}

void EmailErrorReport::Event_Close()
{
    m_run->QuitEmails();
}

void EmailErrorReport::Send_ErrRep()
{
    const std::optional<SmtpAccount> account = MailAccounts::provider();
    EmailMessage report{
        .recipient = SiteSettings::read().supportMailbox,
        .subject = "LVN Exception Error Report",
        .body = "Attached is a log file containing the error info",
    };
    if (!account || report.recipient.isEmpty()) {
        QTimer::singleShot(badNewsDelay, this, [this] { showEnd(MailAccounts::noProvider + u'\n'); });
        return;
    }

    if (const std::optional<EmailAttachment> log = EmailAttachment::fromFile(Paths::errorLog()))
        report.attachments.push_back(*log);
    m_run->start(*account, {report});
}

void EmailErrorReport::showEnd(const QString& text)
{
    m_run->setStatus(text);
    QTimer::singleShot(readingTime, this, &QWidget::close);
}
