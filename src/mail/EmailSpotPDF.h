#pragma once

#include "mail/FormatBoxes.h"
#include "mail/MailRun.h"
#include "ui/common/Window.h"

class ComboBox;
class QLineEdit;
class SpotGrid;
struct MailingChoice;

/// Mails the sheets of the loaded show's current version to the spots' operators.
class EmailSpotPDF : public Window
{
    Q_OBJECT

public:
    /// Half an hour for each message.
    static constexpr MailRun::Watch usualWatch{std::chrono::seconds(5), std::chrono::seconds(2), 900};

    /// "Email Cues": shows the window until it is closed. Throws a Problem when there is nothing to mail.
    static void open(const MailRun::Watch& watch = usualWatch);

protected:
    void Event_Close() override;

private:
    explicit EmailSpotPDF(const MailRun::Watch& watch);

    MailingChoice choice() const;
    void DoJob();
    void setSending(bool sending);
    void tellInTurn(const QString& text);

    const Shows m_show;
    QStringList m_unread; // The first is on the screen.

    MailRun* m_run;
    FormatBoxes m_formats;
    QCheckBox* MasterCheckBox;
    ComboBox* OptionMenu;
    QLineEdit* SpecificEmail;
    SpotGrid* SpotGroup;
    QPushButton* ContinueButton;
    QPushButton* CancelButton;
};
