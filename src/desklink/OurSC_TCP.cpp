#include "desklink/OurSC_TCP.h"

#include "desklink/Framing.h"
#include "state/Globals.h"

#include <QNetworkProxy>

OurSC_TCP::OurSC_TCP()
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &OurSC_TCP::Connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &OurSC_TCP::receive);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &OurSC_TCP::fail);
}

OurSC_TCP::~OurSC_TCP()
{
    // A socket may signal while it is destroyed.
    m_socket.disconnect(this);
}

void OurSC_TCP::DoConnect()
{
    ErrMessage.clear();
    if (isConnected())
        return;

    const QString host = ConsoleIP.trimmed();
    const quint16 port = portNumber(ConsolePort);
    if (host.isEmpty() || port == 0) {
        ErrMessage = "Missing connection details (Address or port)";
        return;
    }
    drop();
    m_socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void OurSC_TCP::DoDisConnect()
{
    ErrMessage = isConnected() ? "Disconnected" : "";
    drop();
}

void OurSC_TCP::Send(const QString& message)
{
    ErrMessage.clear();
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        DoConnect();
    if (!isConnected()) {
        ErrMessage = "not connected";
        return;
    }
    m_socket.write(DeskPackets::SetOSCPacket(message, Globals::OSCConfig));
    m_socket.flush();
}

bool OurSC_TCP::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void OurSC_TCP::receive()
{
    m_incompleteFrame += m_socket.readAll();
    emit DataIn(DeskPackets::GetOSCPacket(m_incompleteFrame, Globals::OSCConfig));
}

void OurSC_TCP::fail(QAbstractSocket::SocketError error)
{
    // Qt reports an error first and closes afterwards, but our owner asks for the state at once.
    const QString text = m_socket.errorString();
    drop();
    reportError(error, text);
}

void OurSC_TCP::drop()
{
    m_socket.abort();
    m_incompleteFrame.clear();
}
