#pragma once

#include "data/Settings.h"

#include <QTcpServer>
#include <QUdpSocket>

/// One of the ways in which a desk can talk to the program.
struct DeskWire
{
    const char* name;
    xSC_Config::Protocol protocol;
    xSC_Config::Transport transport;

    static const DeskWire lengthTcp, slipTcp, bareUdp, slipUdp, mscUdp;
    static std::vector<DeskWire> all() { return {lengthTcp, slipTcp, bareUdp, slipUdp, mscUdp}; }

    bool isTcp() const { return transport == xSC_Config::Transport::Tcp; }

    /// A packet in this wire's frame. It is written apart from the program's own coding, to check that.
    QByteArray frame(const QByteArray& packet) const;
    /// The frame with which a desk reports a cue of its list 1.
    QByteArray cueFrame(const QByteArray& cue) const;

    friend void PrintTo(const DeskWire& wire, std::ostream* out) { *out << wire.name; }
};

/// A text as OSC pads it.
QByteArray oscString(const QByteArray& text);

/// A lighting desk on free ports of the loopback interface.
class FakeDesk
{
public:
    explicit FakeDesk(const DeskWire& wire);

    /// What the program needs to reach this desk and to hear it.
    const xSC_Config& settings() const { return m_settings; }

    /// Writes to the program, on TCP once it has connected.
    void send(const QByteArray& bytes);
    void fire(const QByteArray& cue) { send(m_wire.cueFrame(cue)); }

    /// Closes the TCP connection.
    void hangUp();

    QHostAddress target = QHostAddress::LocalHost; ///< Where the datagrams go.
    QByteArray received;
    int connections = 0; ///< Those that are open now.

private:
    QTcpSocket* connection();

    DeskWire m_wire;
    xSC_Config m_settings;
    QTcpSocket* m_connection = nullptr;
    QUdpSocket m_udp;
    QTcpServer m_server;
};
