#include "desklink/OurSC_UDP.h"

#include "desklink/Framing.h"
#include "state/Globals.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QOperatingSystemVersion>

OurSC_UDP::OurSC_UDP(SideBySide::Starter start)
    : m_lookUp(std::move(start))
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QUdpSocket::readyRead, this, &OurSC_UDP::receive);
    connect(&m_socket, &QUdpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { reportError(error, m_socket.errorString()); });
    connect(&m_lookUp, &HostLookUp::found, this, [this](const QHostInfo& answer) {
        // A name that the name server does not know is the user's to mend; anything else is worth a word.
        if (answer.error() != QHostInfo::NoError && answer.error() != QHostInfo::HostNotFound)
            ErrMessage = answer.errorString();
        setDeskAddresses(answer.addresses());
    });
}

void OurSC_UDP::lookUpDesk()
{
    m_deskAddresses.clear();
    m_lookUp.cancel();
    ErrMessage.clear();

    const QString host = ConsoleIP.trimmed();
    if (const QHostAddress numeric(host); host.isEmpty() || !numeric.isNull()) {
        setDeskAddresses({numeric});
        return;
    }
    m_lookUp.lookUp(host);
}

void OurSC_UDP::setDeskAddresses(QList<QHostAddress> addresses)
{
    addresses.removeIf(
        [](const QHostAddress& each) { return each.protocol() != QAbstractSocket::IPv4Protocol; });
    m_deskAddresses = addresses;
    emit deskLookedUp(!addresses.isEmpty());
}

void OurSC_UDP::DoConnect()
{
    ErrMessage.clear();
    if (isConnected())
        return;

    const quint16 port = portNumber(OurUDPPort);
    const QList<NetworkInterface> interfaces = networkInterfaces();
    if (port == 0)
        ErrMessage = "Missing connection details (local UDP port)";
    else if (OurUDPNIC < 0 || OurUDPNIC >= interfaces.size())
        reportError(QAbstractSocket::SocketAddressNotAvailableError, "There is no such network interface");
    else
        bind(interfaces[OurUDPNIC], port);
}

void OurSC_UDP::bind(const NetworkInterface& network, quint16 port)
{
    // Some desks broadcast, and only Windows hands that to a socket that is bound to one address.
    constexpr bool onWindows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
    m_network = network;
    m_socket.bind(onWindows ? network.address : QHostAddress(QHostAddress::AnyIPv4), port);
}

void OurSC_UDP::DoDisConnect()
{
    ErrMessage.clear();
    m_lookUp.cancel();
    m_socket.abort();
}

void OurSC_UDP::Send(const QString& message)
{
    ErrMessage.clear();
    const quint16 port = portNumber(ConsolePort);
    if (m_deskAddresses.isEmpty() || port == 0) {
        ErrMessage = "Unable to send - Missing remote address or port";
    } else if (!isConnected()) {
        // Qt would bind a port of its own choice, where no answer arrives, and we would pass for connected.
        ErrMessage = "not connected";
    } else {
        m_socket.writeDatagram(DeskPackets::SetOSCPacket(message, Globals::OSCConfig),
                               m_deskAddresses.first(), port);
    }
}

bool OurSC_UDP::isConnected() const
{
    return m_socket.state() == QAbstractSocket::BoundState;
}

void OurSC_UDP::receive()
{
    while (isConnected() && m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        if (isFromDesk(datagram))
            emit DataIn(DeskPackets::Get_SCPacket(datagram.data(), Globals::OSCConfig));
    }
}

bool OurSC_UDP::isFromDesk(const QNetworkDatagram& datagram) const
{
    const bool onOurNetwork = datagram.destinationAddress() == m_network.address
                              || datagram.interfaceIndex() == m_network.systemIndex;
    return onOurNetwork && m_deskAddresses.contains(datagram.senderAddress());
}
