#include "desklink/DeskFollower.h"

#include "desklink/FiredCues.h"
#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "state/Globals.h"

#include <QPointer>
#include <QTimer>

namespace {

const QString checkSettings = QStringLiteral("Check ip/port settings and then retry");

// A box that opened inside a socket's signal would hold that socket up until the user had read it.
void tellSoon(const QObject* follower, const QString& text)
{
    QTimer::singleShot(0, follower, [text] { Dialogs::tell(text); });
}

} // namespace

DeskFollower::DeskFollower(const KeepAlive& keepAlive, SideBySide::Starter start)
    : SC_CallerTCP(keepAlive, start)
    , SC_CallerUDP(start)
{
    for (DeskSocket* socket : std::initializer_list<DeskSocket*>{&SC_CallerTCP, &SC_CallerUDP}) {
        connect(socket, &DeskSocket::DataIn, this,
                [this](const QStringList& messages) { attempt([&] { ProcessSCCallerData(messages); }); });
        connect(socket, &DeskSocket::ErrorIn, this,
                [this, socket](int code, const QString& reason) { handleError(*socket, code, reason); });
    }
    connect(&SC_CallerTCP, &OurSC_TCP::Connected, this, [this] { SCmain_connected(SC_CallerTCP); });
    connect(&SC_CallerUDP, &OurSC_UDP::deskLookedUp, this, &DeskFollower::listen);
}

void DeskFollower::SCmain()
{
    const bool wasOn = OSCflag();
    switchOff();
    if (!wasOn)
        switchOn();
}

void DeskFollower::switchOff()
{
    SC_CallerTCP.DoDisConnect();
    SC_CallerUDP.DoDisConnect();
    if (std::exchange(m_link, Link::Off) != Link::Off) {
        emit linkChanged(m_link);
        emit liveCueChanged({});
    }
}

void DeskFollower::switchOn()
{
    const xSC_Config& settings = Globals::OSCConfig;
    if (settings.IPProtocol != xSC_Config::Transport::Tcp) {
        SC_CallerUDP.ConsoleIP = settings.ConsoleNameIP;
        SC_CallerUDP.OurUDPPort = settings.OurUDPPort;
        SC_CallerUDP.OurUDPNIC = settings.OurUDPNIC;
        SC_CallerUDP.lookUpDesk();
    } else if (settings.ConsoleNameIP.trimmed().isEmpty()
               || DeskSocket::portNumber(settings.ConsolePort) == 0) {
        tellSoon(this, checkSettings);
    } else {
        SC_CallerTCP.ConsoleIP = settings.ConsoleNameIP;
        SC_CallerTCP.ConsolePort = settings.ConsolePort;
        SC_CallerTCP.DoConnect();
    }
}

void DeskFollower::listen(bool deskFound)
{
    if (!deskFound) {
        // A name that could not be looked up at all has a reason of its own, and the settings are not it.
        tellSoon(this, SC_CallerUDP.ErrMessage.isEmpty() ? checkSettings : SC_CallerUDP.ErrMessage);
        return;
    }
    constexpr int tries = 2;
    for (int tried = 0; tried < tries && !SC_CallerUDP.isConnected(); ++tried)
        SC_CallerUDP.DoConnect();
    SCmain_connected(SC_CallerUDP);
}

void DeskFollower::SCmain_connected(const DeskSocket& socket)
{
    if (socket.isConnected()) {
        m_link = Globals::OSCConfig.OSCProtocol == xSC_Config::Protocol::Msc ? Link::Midi : Link::Osc;
        emit linkChanged(m_link);
    } else if (&socket == &SC_CallerUDP) {
        tellSoon(this,
                 "We seem to have a problem starting the UDP lister on port:" + SC_CallerUDP.OurUDPPort);
    } else {
        tellSoon(this, "We seem to have a communication problem, check the desk is running and retry");
    }
}

void DeskFollower::handleError(const DeskSocket& socket, int code, const QString& reason)
{
    const bool closed = code == DeskSocket::closedByDesk;
    // A failed bind has a message of its own.
    if (!OSCflag() && (closed || &socket == &SC_CallerUDP))
        return;

    if (closed)
        tellSoon(this, "Remote (OSC) has closed the connection");
    else if (code == QAbstractSocket::HostNotFoundError) // A link that never reached a desk has lost none.
        tellSoon(this,
                 "The desk's name \"" + socket.ConsoleIP.trimmed() + "\" could not be looked up:\n" + reason);
    else
        tellSoon(this, "Remote (OSC) has closed the connection and returned:\n" + socket.ErrMessage);
    if (closed || !socket.isConnected())
        switchOff();
}

void DeskFollower::ProcessSCCallerData(const QStringList& messages)
{
    if (!OSCflag()) {
        reportUnexpected(messages);
        return;
    }
    for (const QString& cue : firedCues(messages, Globals::OSCConfig))
        emit liveCueChanged(cue);
}

void DeskFollower::reportUnexpected(const QStringList& messages)
{
    if (std::exchange(m_reportingUnexpected, true))
        return;
    QTimer::singleShot(0, this, [self = QPointer(this), messages] {
        Dialogs::tell("got unexpected data:\n" + messages.join(u'\n'));
        if (self)
            self->m_reportingUnexpected = false;
    });
}
