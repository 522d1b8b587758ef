#pragma once

#include "ui/common/Window.h"

class MailRun;

/// Mails the error log to the support mailbox, tells how that went, and closes by itself.
/// It needs neither the database nor the user's e-mail settings, which the failure may have come before.
class EmailErrorReport : public Window
{
    Q_OBJECT

public:
    EmailErrorReport();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void Send_ErrRep();
    void showEnd(const QString& text);

    MailRun* m_run;
};
