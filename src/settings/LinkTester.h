#pragma once

#include "data/Settings.h"
#include "desklink/OurSC_TCP.h"
#include "desklink/OurSC_UDP.h"

#include <QTimer>

/// Pings a desk and asks for its version, over sockets of its own, and reports all that comes back. The
/// socket stays open for late answers and for the next test.
class LinkTester : public QObject
{
    Q_OBJECT

public:
    /// `start` gives each look-up of the desk's name its thread.
    explicit LinkTester(SideBySide::Starter start = SideBySide::startThread);

    /// Starts from the first request. `desk` gives transport, addresses and ports; the framing is that of the
    /// saved settings.
    void start(const xSC_Config& desk);

    /// Closes the sockets.
    void stop();

signals:
    /// With its line ends.
    void logged(const QString& text);

private:
    void connectTcp(const xSC_Config& desk);
    void bindUdp(const xSC_Config& desk);
    void SC_Timer_Action();

    OurSC_TCP SCSettingTCP;
    OurSC_UDP SCSettingUDP;
    QTimer SC_Timer;
    DeskSocket* m_socket = nullptr;
    size_t m_nextRequest = 0;
};
