/*
 * Plays a lighting desk for the tests and codes its messages. A DeskWire picks the framing and the
 * transport; FakeDesk opens the matching socket and puts into its settings what the program needs
 * to reach it. Whatever arrives is appended to `received` by signal handlers, so the event loop
 * has to run before a test can see it.
 */
#include "support/FakeDesk.h"

#include "platform/NetworkInterfaces.h"
#include "support/AppTest.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QtEndian>

using Protocol = xSC_Config::Protocol;
using Transport = xSC_Config::Transport;

const DeskWire DeskWire::lengthTcp{"lengthTcp", Protocol::Osc10, Transport::Tcp};
const DeskWire DeskWire::slipTcp{"slipTcp", Protocol::Osc11Slip, Transport::Tcp};
const DeskWire DeskWire::bareUdp{"bareUdp", Protocol::Osc10, Transport::Udp};
const DeskWire DeskWire::slipUdp{"slipUdp", Protocol::Osc11Slip, Transport::Udp};
const DeskWire DeskWire::mscUdp{"mscUdp", Protocol::Msc, Transport::Udp};

namespace {

QByteArray bytesOf(qint32 number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// The system picks the port, and the probe lets go of it on return so that the program can bind
// it.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress(QHostAddress::AnyIPv4)));
    return probe.localPort();
}

} // namespace

// OSC ends a text with at least one zero byte and fills it up to a multiple of four: ",s" becomes
// 4 bytes, and "/eos/out", already 8 long, becomes 12.
QByteArray oscString(const QByteArray& text)
{
    return text + QByteArray(4 - text.size() % 4, '\0');
}

QByteArray DeskWire::frame(const QByteArray& packet) const
{
    const auto size = qint32(packet.size());
    // The size counts the whole frame, including the 8 bytes of the name and the 4 of the size
    // itself.
    if (protocol == Protocol::Msc)
        return QByteArray("GMA\0MSC\0", 8) + bytesOf(qToLittleEndian(size + 12)) + packet;
    // DB has to be escaped first. The other way round, the DB that stands for a C0 would be
    // escaped again.
    if (protocol == Protocol::Osc11Slip)
        return "\xC0" + QByteArray(packet).replace("\xDB", "\xDB\xDD").replace("\xC0", "\xDB\xDC") + "\xC0";
    // TCP is a stream and needs the size to tell packets apart; a datagram has its own bounds.
    return isTcp() ? bytesOf(qToBigEndian(size)) + packet : packet;
}

QByteArray DeskWire::cueFrame(const QByteArray& cue) const
{
    // The cue goes in as text: "12" makes a packet of 6 + 2 + 1 = 9 bytes and a frame of 21.
    if (protocol == Protocol::Msc)
        return frame(QByteArray::fromHex("F0 7F 01 02 01 01") + cue + "\xF7");
    return frame(oscString("/eos/out/event/cue/1/" + cue + "/fire") + oscString(",s") + oscString("A label"));
}

FakeDesk::FakeDesk(const DeskWire& wire)
    : m_wire(wire)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    EXPECT_TRUE(wire.isTcp() ? m_server.listen(loopback) : m_udp.bind(loopback));

    m_settings.ConsoleNameIP = loopback.toString();
    m_settings.ConsolePort = QString::number(wire.isTcp() ? m_server.serverPort() : m_udp.localPort());
    m_settings.ConsoleType =
        wire.protocol == Protocol::Msc ? xSC_Config::Console::GrandMa2 : xSC_Config::Console::Eos;
    m_settings.OSCProtocol = wire.protocol;
    m_settings.IPProtocol = wire.transport;
    m_settings.OurUDPPort = QString::number(freeUdpPort());
    m_settings.OurUDPNIC = networkInterfaces().size() - 1;

    QObject::connect(&m_udp, &QUdpSocket::readyRead, [this] {
        while (m_udp.hasPendingDatagrams())
            received += m_udp.receiveDatagram().data();
    });
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        // Sends go to the latest connection, while each socket's handler keeps its own pointer, so
        // bytes from an earlier one are still received.
        QTcpSocket* socket = m_connection = m_server.nextPendingConnection();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { received += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { --connections; });
    });
}

void FakeDesk::send(const QByteArray& bytes)
{
    if (!m_wire.isTcp()) {
        m_udp.writeDatagram(bytes, target, m_settings.OurUDPPort.toUShort());
    } else if (QTcpSocket* socket = connection()) {
        socket->write(bytes);
        socket->flush();
    }
}

void FakeDesk::hangUp()
{
    if (QTcpSocket* socket = connection())
        socket->disconnectFromHost();
    // Makes the next send() or hangUp() wait for a new connection. The count of open ones drops
    // later, when the socket reports that it is closed.
    m_connection = nullptr;
}

QTcpSocket* FakeDesk::connection()
{
    EXPECT_TRUE(waitUntil([this] { return m_connection != nullptr; })) << "nobody has connected";
    return m_connection;
}
