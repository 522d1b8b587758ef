#include "desklink/OurSC_TCP.h"

#include "desklink/Framing.h"
#include "state/Globals.h"

#include <QNetworkProxy>

#include <algorithm>
#include <tuple>

OurSC_TCP::OurSC_TCP(const KeepAlive& keepAlive, SideBySide::Starter start)
    : m_keepAlive(keepAlive)
    , m_lookUp(std::move(start))
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &OurSC_TCP::keepAlive);
    connect(&m_socket, &QTcpSocket::connected, this, &OurSC_TCP::Connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &OurSC_TCP::receive);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &OurSC_TCP::fail);
    connect(&m_lookUp, &HostLookUp::found, this, &OurSC_TCP::connectTo);

    // A frame that is never completed is garbage, and would hide the good frames behind it.
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(framePatience);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { m_incompleteFrame.clear(); });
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
    // Qt would look the name up itself, in a pool of threads that may leave it unanswered for good.
    if (QHostAddress(host).isNull()) {
        m_port = port;
        m_lookUp.lookUp(host);
    } else {
        m_socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    }
}

void OurSC_TCP::connectTo(const QHostInfo& desk)
{
    const QList<QHostAddress> addresses = desk.addresses();
    const auto found = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
    if (found == addresses.end()) {
        reportError(QAbstractSocket::HostNotFoundError,
                    desk.error() == QHostInfo::NoError ? "Host not found" : desk.errorString());
        return;
    }
    m_socket.connectToHost(found->toString(), m_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void OurSC_TCP::DoDisConnect()
{
    ErrMessage = isConnected() ? "Disconnected" : "";
    drop();
}

void OurSC_TCP::Send(const QString& message)
{
    ErrMessage.clear();
    if (m_socket.state() == QAbstractSocket::UnconnectedState && !m_lookUp.busy())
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

// A desk sends nothing while nobody fires a cue, so only the system's questions can tell it is still there.
// Where the system will not ask, the link works as before and only a pulled cable goes unnoticed.
void OurSC_TCP::keepAlive()
{
    std::ignore = setKeepAlive(m_socket.socketDescriptor(), m_keepAlive);
}

void OurSC_TCP::receive()
{
    m_incompleteFrame += m_socket.readAll();
    const qsizetype received = m_incompleteFrame.size();
    const QStringList lines = DeskPackets::GetOSCPacket(m_incompleteFrame, Globals::OSCConfig);

    // What is left is the same frame that was waiting, unless something was taken off the front.
    if (m_incompleteFrame.isEmpty()) {
        m_frameTimer.stop();
    } else if (m_incompleteFrame.size() < received || !m_frameTimer.isActive()) {
        m_frameTimer.start();
    }
    emit DataIn(lines);
}

void OurSC_TCP::fail(QAbstractSocket::SocketError error)
{
    // A desk that has stopped answering the keep-alive is gone as surely as one that hung up.
    if (error == QAbstractSocket::SocketTimeoutError && isConnected())
        error = QAbstractSocket::RemoteHostClosedError;
    // Qt reports an error first and closes afterwards, but our owner asks for the state at once.
    const QString text = m_socket.errorString();
    drop();
    reportError(error, text);
}

void OurSC_TCP::drop()
{
    m_lookUp.cancel();
    m_socket.abort();
    m_incompleteFrame.clear();
    m_frameTimer.stop();
}
