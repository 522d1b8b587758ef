#pragma once

#include "data/Settings.h"
#include "platform/SmtpClient.h"
#include "settings/SettingsTab.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

/// The account that mails the cue sheets, with a test message that uses it as the tab shows it.
class EmailTab : public SettingsTab
{
public:
    /// `start` gives the test message its thread.
    explicit EmailTab(SideBySide::Starter start = SideBySide::startThread);

    QString save() override;

private:
    void addManualSettings(QWidget& group);
    void showMailEvents();

    void EC_SetControls(const EC_Config& cfg);
    EC_Config EC_ReadControls() const;
    void EC_TestEmailButton_Action();

    QButtonGroup* EC_MailOption;
    QLabel* EC_StatusLabel;
    QProgressBar* EC_MailProgress;
    QLineEdit* EC_TestUser;

    QLineEdit* EC_Server;
    QLineEdit* EC_User;
    QLineEdit* EC_Password;
    QComboBox* EC_Type;
    QComboBox* EC_Mode;
    QLineEdit* EC_Port;
    QCheckBox* EC_Secure;

    SmtpClient MailSocket;
    bool m_refused = false; // The server has said in its own words why this test fails.
};
