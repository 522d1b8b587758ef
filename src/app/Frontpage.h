#pragma once

#include "ui/common/Window.h"

class QLabel;

/// The splash window, which opens the database and hands over to the main window.
class Frontpage : public Window
{
    Q_OBJECT

public:
    Frontpage();

protected:
    void Event_Open() override;
    bool Event_CancelClose() override { return !m_handedOver; }

private:
    void inOneSecond(void (Frontpage::*step)());
    void DoDBRead();
    void showStatus(const QString& stage);
    void handOver();

    QLabel* StatusLabel;
    bool m_handedOver = false;
};
