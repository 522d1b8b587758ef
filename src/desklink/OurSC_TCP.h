#pragma once

#include "desklink/DeskSocket.h"

#include <QTcpSocket>

/// A TCP connection to a desk. It carries OSC only.
class OurSC_TCP : public DeskSocket
{
    Q_OBJECT

public:
    OurSC_TCP();
    ~OurSC_TCP() override;

    /// Starts connecting, or starts again. The outcome is Connected() or ErrorIn().
    void DoConnect() override;
    /// Also gives up a connection that is still being made.
    void DoDisConnect() override;
    /// Without a connection it starts one, for the next message.
    void Send(const QString& message) override;

    bool isConnected() const override;

signals:
    void Connected();

private:
    void receive();
    void fail(QAbstractSocket::SocketError error);
    void drop();

    QTcpSocket m_socket;
    QByteArray m_incompleteFrame;
};
