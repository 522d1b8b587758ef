#pragma once

#include "desklink/DeskSocket.h"
#include "platform/NetworkInterfaces.h"

#include <QUdpSocket>

#include <optional>

/// A local UDP port that hears one desk on one interface, broadcasts included, and drops everything else.
class OurSC_UDP : public DeskSocket
{
    Q_OBJECT

public:
    OurSC_UDP();

    /// Finds the addresses that ConsoleIP stands for. Until deskLookedUp() nothing is heard or sent. That
    /// comes at once for a numeric address, and later for a name, so that a dead name server freezes no
    /// window.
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
    std::optional<int> m_lookUp; // The only one whose answer still counts.
};
