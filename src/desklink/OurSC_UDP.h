#pragma once

#include "desklink/DeskSocket.h"
#include "platform/HostLookUp.h"
#include "platform/NetworkInterfaces.h"

#include <QUdpSocket>

/// A local UDP port that hears one desk on one interface, broadcasts included, and drops everything else.
class OurSC_UDP : public DeskSocket
{
    Q_OBJECT

public:
    /// `start` gives each look-up of a name its thread.
    explicit OurSC_UDP(SideBySide::Starter start = SideBySide::startThread);

    /// Finds the addresses that ConsoleIP stands for. Until deskLookedUp() nothing is heard or sent. That
    /// comes at once for a numeric address, and later for a name, so that a dead name server freezes no
    /// window. When the name could not be looked up at all, as on a machine without a thread to spare,
    /// ErrMessage says why; it stays empty for a name that stands for no IPv4 address.
    void lookUpDesk();

    /// Binds the local port. When it returns the socket is bound, or ErrMessage tells why not.
    void DoConnect() override;
    /// Also gives up a look-up.
    void DoDisConnect() override;
    void Send(const QString& message) override;

    bool isConnected() const override;

    QString OurUDPPort;
    qint64 OurUDPNIC = 0; ///< An index into networkInterfaces().

signals:
    void deskLookedUp(bool found);

private:
    void setDeskAddresses(QList<QHostAddress> addresses);
    void bind(const NetworkInterface& network, quint16 port);
    void receive();
    bool isFromDesk(const QNetworkDatagram& datagram) const;

    QUdpSocket m_socket;
    NetworkInterface m_network;
    QList<QHostAddress> m_deskAddresses;
    HostLookUp m_lookUp;
};
