/*
 * Builds the mail settings page, moves values between its controls and an EC_Config, and sends a
 * test message. Saving puts the settings into Globals::EMailConfig and the database, while the
 * test reads the controls directly, so that settings can be tried before they are saved. The
 * signals of MailSocket drive the status label and the progress bar.
 */
#include "settings/EmailTab.h"

#include "data/DataBaseModule.h"
#include "mail/MailAccounts.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

// Only an own server needs these fields. Port 0 also covers an empty field or one that does not
// begin with a number, since Text::toInteger() gives 0 for both.
bool hasBlankFields(const EC_Config& cfg)
{
    return cfg.Provider == EC_Config::Account::OwnServer
           && (cfg.Port == 0 || cfg.Server.isEmpty() || cfg.User.isEmpty() || cfg.Password.isEmpty());
}

bool blankFieldsAreMeant()
{
    return Dialogs::ask({.text = "Some fields are blank, click OK if this is correct or cancel to quit save",
                         .cancel = "Cancel"})
           == Dialogs::Answer::Action;
}

} // namespace

EmailTab::EmailTab(SideBySide::Starter start)
    : MailSocket(nullptr, std::move(start))
{
    Form form(*this);
    EC_MailOption = addRadioButtons(form, {20, 30}, {"LVN Mail", "Other Mail System"});

    auto* EC_ManualGroup = form.add<QGroupBox>({226, 16, 358, 230}, "Manual Settings");
    addManualSettings(*EC_ManualGroup);
    // Starts disabled because toggled() fires only on a change: if the other choice is set at
    // first, no signal would come to disable the group.
    EC_ManualGroup->setEnabled(false);
    connect(EC_MailOption->button(int(EC_Config::Account::OwnServer)), &QAbstractButton::toggled,
            EC_ManualGroup, &QWidget::setEnabled);

    EC_StatusLabel =
        form.label({}, {20, 84, 190, 60}, {.align = Qt::AlignLeft | Qt::AlignBottom, .multiline = true});
    EC_MailProgress = form.add<QProgressBar>({20, 150, 190, 14});
    // An empty range makes the bar a busy indicator, as no share of the work is reported.
    EC_MailProgress->setRange(0, 0);
    EC_MailProgress->hide();
    QLabel* recipientCaption = form.label("Test Email Account", {20, 174, 190, 20});
    EC_TestUser = form.textField({20, 196, 190, 22});
    recipientCaption->setBuddy(EC_TestUser);
    form.button("Test Email", {20, 226, 90, 20}, [this] { EC_TestEmailButton_Action(); });

    showMailEvents();
    // Comes last: it fills controls made above, and its choice of provider must reach the
    // connection that enables the manual group.
    EC_SetControls(Globals::EMailConfig);
}

void EmailTab::addManualSettings(QWidget& group)
{
    Form form(group);
    EC_Server = captioned(form, "SMTP Server", form.textField({100, 40, 244, 22}));
    EC_User = captioned(form, "Username", form.textField({100, 78, 244, 22}));
    EC_Password = captioned(form, "Password", form.textField({100, 116, 244, 22}));
    EC_Password->setEchoMode(QLineEdit::Password);
    // EC_ReadControls() casts the chosen position to TlsVersion, so the order of these entries
    // must match that enum.
    EC_Type =
        captioned(form, "Type", form.popupMenu({100, 154, 90, 22}, {"SSLv23", "TLSv1", "TLSv11", "TLSv12"}));
    // The positions stand for TlsMode values in the same way.
    EC_Mode = captioned(form, "Mode", form.popupMenu({254, 154, 90, 22}, {"StartTLS", "SSLTLS"}));
    EC_Port = captioned(form, "Port", form.textField({100, 192, 60, 22}));
    EC_Secure = captioned(form, "Authenticate", form.checkBox({}, {254, 192, 22, 22}));
}

QString EmailTab::save()
{
    const EC_Config cfg = EC_ReadControls();
    // Cancelling leaves both the settings in use and the stored ones untouched, and what was typed
    // stays on the page.
    if (hasBlankFields(cfg) && !blankFieldsAreMeant())
        return {};
    Globals::EMailConfig = cfg;
    cfg.WriteProps(DataBaseModule::MyDB());
    return "Saved Email Configuration parameters";
}

void EmailTab::EC_SetControls(const EC_Config& cfg)
{
    choose(*EC_MailOption, qint64(cfg.Provider));
    EC_Server->setText(cfg.Server);
    EC_User->setText(cfg.User);
    EC_Password->setText(cfg.Password);
    choose(*EC_Type, qint64(cfg.Type));
    choose(*EC_Mode, qint64(cfg.Mode));
    EC_Port->setText(QString::number(cfg.Port));
    EC_Secure->setChecked(cfg.Secure);
}

EC_Config EmailTab::EC_ReadControls() const
{
    // The button's id and the menu positions are cast straight to the enums. FndInDB has no
    // control on the page, so it is carried over from the settings in use.
    return {
        .Provider = EC_Config::Account(EC_MailOption->checkedId()),
        .Server = EC_Server->text(),
        .Port = Text::toInteger(EC_Port->text()),
        .User = EC_User->text(),
        .Password = EC_Password->text(),
        .Type = EC_Config::TlsVersion(EC_Type->currentIndex()),
        .Mode = EC_Config::TlsMode(EC_Mode->currentIndex()),
        .Secure = EC_Secure->isChecked(),
        .FndInDB = Globals::EMailConfig.FndInDB,
    };
}

void EmailTab::EC_TestEmailButton_Action()
{
    MailSocket.cancel();
    // Hidden at once, since the checks below may leave without sending anything.
    EC_MailProgress->hide();

    const QString recipient = EC_TestUser->text().trimmed();
    if (recipient.isEmpty())
        throw Problem("You need to input an account to send the test email to...");
    const std::optional<SmtpAccount> account = MailAccounts::chosenBy(EC_ReadControls());
    if (!account)
        throw Problem(MailAccounts::noProvider);
    if (account->host.isEmpty())
        return;

    // Cleared for each test, or an error from the last one would keep this one's failure out of
    // the status label.
    m_refused = false;
    EC_MailProgress->show();
    MailSocket.send(*account, {{.recipient = recipient,
                                .subject = "Lumivane Test Email",
                                .body = "This is a test message from the Lumivane application"}});
}

// Connected once, from the constructor; the same handlers serve every later test.
void EmailTab::showMailEvents()
{
    connect(&MailSocket, &SmtpClient::connected, this, [this] { EC_StatusLabel->setText("Connected"); });
    connect(&MailSocket, &SmtpClient::progress, this,
            [this](qint64 bytesSent) { EC_StatusLabel->setText("Sent: " + QString::number(bytesSent)); });
    connect(&MailSocket, &SmtpClient::serverError, this, [this](const QString& text) {
        // Set before the dialog opens, so that a failure signalled after the server's error finds
        // it and does not write a status on top of what the user has been told.
        m_refused = true;
        EC_MailProgress->hide();
        Dialogs::tell("Error: " + text);
    });
    connect(&MailSocket, &SmtpClient::finished, this, [this](bool allSent) {
        EC_MailProgress->hide();
        // When not everything was sent, the label keeps its text, and the error handlers say what
        // went wrong.
        if (allSent)
            EC_StatusLabel->setText("Email sent");
    });
    connect(&MailSocket, &SmtpClient::failed, this, [this](int code, const QString& reason) {
        EC_MailProgress->hide();
        // The code alone would say "could not connect" too where no thread could be started to try.
        if (!m_refused) {
            // The code goes on the first line and the reason below it. The addition marks the one
            // code that stands for a connection closed by the server.
            EC_StatusLabel->setText("StatusCode: " + QString::number(code)
                                    + (code == SmtpClient::closedByServer ? " (closed/sent)" : "") + u'\n'
                                    + reason);
        }
    });
}
