#pragma once

#include <QAbstractSocket>
#include <QStringList>

/// What the two sockets to a lighting desk have in common. They are IPv4 and use no proxy. They frame and
/// decode as Globals::OSCConfig says at that moment, and they show no messages.
class DeskSocket : public QObject
{
    Q_OBJECT

public:
    /// The error code of a connection that the desk has closed. The other codes are Qt's.
    static constexpr int closedByDesk = 102;

    /// The port that a text begins with; 0 when that is not between 1 and 65535.
    static quint16 portNumber(const QString& text);

    /// Does nothing while the socket is connected: new values take effect after DoDisConnect().
    virtual void DoConnect() = 0;
    virtual void DoDisConnect() = 0;
    /// Sends an OSC address. One that cannot be sent is dropped.
    virtual void Send(const QString& message) = 0;

    /// For UDP: bound to its port.
    virtual bool isConnected() const = 0;

    QString ConsoleIP; ///< A numeric address or a host name.
    QString ConsolePort;
    QString ErrMessage; ///< Why the last call failed, or the last error; empty when all went well.

signals:
    /// The lines of one read or one datagram, which may be none.
    void DataIn(const QStringList& messages);
    /// ErrMessage, the code and `reason`, is set by now, and isConnected() tells whether the socket has
    /// survived.
    void ErrorIn(int code, const QString& reason);

protected:
    void reportError(QAbstractSocket::SocketError error, const QString& text);
};
