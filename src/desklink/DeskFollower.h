#pragma once

#include "desklink/OurSC_TCP.h"
#include "desklink/OurSC_UDP.h"

/// The cue screen's link to the lighting desk: it listens as Globals::OSCConfig says, tells the user when
/// that fails, and reports each cue that the desk fires. It sends nothing, and it never reconnects by itself.
class DeskFollower : public QObject
{
    Q_OBJECT

public:
    /// The protocol that the link was switched on with, which is also the button that is lit.
    enum class Link { Off, Osc, Midi };
    Q_ENUM(Link)

    /// `start` gives each look-up of the desk's name its thread.
    explicit DeskFollower(const KeepAlive& keepAlive = OurSC_TCP::usualKeepAlive,
                          SideBySide::Starter start = SideBySide::startThread);

    /// The switch behind both buttons. TCP, and a desk that is given by name, switch on a moment later.
    void SCmain();
    /// Also gives up a switch-on that is under way.
    void switchOff();

    bool OSCflag() const { return m_link != Link::Off; }

    /// Takes the lines of one read or one datagram.
    void ProcessSCCallerData(const QStringList& messages);

signals:
    void linkChanged(DeskFollower::Link link);

    /// The desk has fired this cue, perhaps again. The number is empty when no cue is live any more.
    void liveCueChanged(const QString& OSCCueNum);

private:
    void switchOn();
    void listen(bool deskFound);
    void SCmain_connected(const DeskSocket& socket);
    void handleError(const DeskSocket& socket, int code, const QString& reason);
    void reportUnexpected(const QStringList& messages);

    OurSC_TCP SC_CallerTCP;
    OurSC_UDP SC_CallerUDP;
    Link m_link = Link::Off;
    bool m_reportingUnexpected = false;
};
