#include "settings/LinkTester.h"

#include <array>

using namespace std::chrono_literals;

namespace {

struct Request
{
    std::chrono::milliseconds delay;
    const char* message;
};

constexpr std::array requests{Request{1000ms, "/eos/ping"}, Request{5000ms, "/eos/get/version"}};

} // namespace

LinkTester::LinkTester(SideBySide::Starter start)
    : SCSettingTCP(OurSC_TCP::usualKeepAlive, start)
    , SCSettingUDP(start)
{
    for (DeskSocket* socket : std::initializer_list<DeskSocket*>{&SCSettingTCP, &SCSettingUDP}) {
        connect(socket, &DeskSocket::DataIn, this,
                [this](const QStringList& messages) { emit logged(messages.join(u'\n') + u'\n'); });
        connect(socket, &DeskSocket::ErrorIn, this,
                [this, socket] { emit logged("Error ..." + socket->ErrMessage + u'\n'); });
    }
    connect(&SCSettingTCP, &OurSC_TCP::Connected, this, [this] { emit logged("Connected ...\n"); });
    // A name that could not be looked up at all says why; one that stands for no desk shows at the first
    // send.
    connect(&SCSettingUDP, &OurSC_UDP::deskLookedUp, this, [this](bool found) {
        if (!found && !SCSettingUDP.ErrMessage.isEmpty())
            emit logged("Error ..." + SCSettingUDP.ErrMessage + u'\n');
    });

    SC_Timer.setSingleShot(true);
    SC_Timer.callOnTimeout(this, &LinkTester::SC_Timer_Action);
}

void LinkTester::start(const xSC_Config& desk)
{
    if (desk.IPProtocol == xSC_Config::Transport::Tcp)
        connectTcp(desk);
    else
        bindUdp(desk);
    m_nextRequest = 0;
    SC_Timer.start(requests.front().delay);
}

void LinkTester::stop()
{
    SC_Timer.stop();
    SCSettingTCP.DoDisConnect();
    SCSettingUDP.DoDisConnect();
}

void LinkTester::connectTcp(const xSC_Config& desk)
{
    if (m_socket != &SCSettingTCP || SCSettingTCP.ConsoleIP != desk.ConsoleNameIP
        || SCSettingTCP.ConsolePort != desk.ConsolePort)
        stop();

    m_socket = &SCSettingTCP;
    SCSettingTCP.ConsoleIP = desk.ConsoleNameIP;
    SCSettingTCP.ConsolePort = desk.ConsolePort;
    SCSettingTCP.DoConnect();
}

void LinkTester::bindUdp(const xSC_Config& desk)
{
    // There is no connection that would be worth keeping.
    stop();

    m_socket = &SCSettingUDP;
    SCSettingUDP.ConsoleIP = desk.ConsoleNameIP;
    SCSettingUDP.ConsolePort = desk.ConsolePort;
    SCSettingUDP.OurUDPPort = desk.OurUDPPort;
    SCSettingUDP.OurUDPNIC = desk.OurUDPNIC;
    SCSettingUDP.lookUpDesk();
    SCSettingUDP.DoConnect();
}

void LinkTester::SC_Timer_Action()
{
    const QString message = requests[m_nextRequest].message;
    if (++m_nextRequest < requests.size())
        SC_Timer.start(requests[m_nextRequest].delay);

    m_socket->Send(message);
    if (m_socket->ErrMessage.isEmpty())
        return;
    m_socket->Send(message);
    emit logged("\n >>>" + message + (m_socket->ErrMessage.isEmpty() ? "\n" : " Comms Error!! <<<\n"));
}
