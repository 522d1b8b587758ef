#pragma once

#include "desklink/DeskSocket.h"
#include "platform/HostLookUp.h"
#include "platform/KeepAlive.h"

#include <QTcpSocket>
#include <QTimer>

/// A TCP connection to a desk. It carries OSC only. A desk that has gone without a word, as behind a pulled
/// cable, is noticed by the keep-alive and reported as having closed the connection.
class OurSC_TCP : public DeskSocket
{
    Q_OBJECT

public:
    /// Twenty seconds of silence from a desk that has gone.
    static constexpr KeepAlive usualKeepAlive{std::chrono::seconds(5), std::chrono::seconds(5), 3};
    /// How long the rest of a frame that has begun is waited for.
    static constexpr std::chrono::milliseconds framePatience{1000};

    /// `start` gives each look-up of a name its thread.
    explicit OurSC_TCP(const KeepAlive& keepAlive = usualKeepAlive,
                       SideBySide::Starter start = SideBySide::startThread);
    ~OurSC_TCP() override;

    /// Starts connecting, or starts again. The outcome is Connected() or ErrorIn(), which for a name that
    /// could not be looked up carries QAbstractSocket::HostNotFoundError and the reason.
    void DoConnect() override;
    /// Also gives up a connection that is still being made, or the look-up of its name.
    void DoDisConnect() override;
    /// Without a connection it starts one, for the next message.
    void Send(const QString& message) override;

    bool isConnected() const override;

signals:
    void Connected();

private:
    void connectTo(const QHostInfo& desk);
    void keepAlive();
    void receive();
    void fail(QAbstractSocket::SocketError error);
    void drop();

    KeepAlive m_keepAlive;
    QTcpSocket m_socket;
    HostLookUp m_lookUp;
    quint16 m_port = 0; // Of the desk whose name is being looked up.
    QByteArray m_incompleteFrame;
    QTimer m_frameTimer; // Runs while a frame is incomplete.
};
