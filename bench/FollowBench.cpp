#include "CueScreen.h"
#include "desklink/Framing.h"
#include "platform/NetworkInterfaces.h"
#include "state/Globals.h"
#include "ui/common/Toolbars.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUdpSocket>

#include <array>

using namespace std::chrono_literals;

namespace {

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

    /// Runs the event loop until the widget has been painted; false when that does not happen.
    bool waitForPaint()
    {
        m_painted = false;
        for (const QDeadlineTimer deadline(5s); !m_painted && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        return m_painted;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        m_painted |= event->type() == QEvent::Paint;
        return false;
    }

private:
    bool m_painted = false;
};

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost));
    return probe.localPort();
}

// From a datagram on loopback to the repainted grid. Two cues near the end take turns, so that each one
// scrolls, and both have nothing but cues below them, as in "paint".
void follow(benchmark::State& state, const ShowShape& shape)
{
    const quint16 port = freeUdpPort();
    Globals::OSCConfig = {.ConsoleNameIP = "127.0.0.1",
                          .OurUDPPort = QString::number(port),
                          .IPProtocol = xSC_Config::Transport::Udp,
                          .OurUDPNIC = networkInterfaces().size() - 1};
    const auto fire = [](int cue) {
        return DeskPackets::SetOSCPacket(QString("/eos/out/event/cue/1/%1/fire").arg(cue),
                                         Globals::OSCConfig);
    };
    std::array datagrams{fire(shape.cues - 8), fire(shape.cues - 18)};

    const std::unique_ptr<CallerInfo> screen = openCueScreen(shape);
    for (ToolButton* button : screen->findChildren<ToolButton*>()) {
        if (button->text() == "OSC")
            button->click();
    }
    QCoreApplication::processEvents();

    QUdpSocket desk;
    PaintWatch grid(*screen->grid().DetailListInfo);
    for (auto _ : state) {
        desk.writeDatagram(datagrams.front(), QHostAddress::LocalHost, port);
        if (!grid.waitForPaint()) {
            state.SkipWithError("the screen does not follow");
            break;
        }
        std::swap(datagrams.front(), datagrams.back());
    }
}

} // namespace

LUMIVANE_BENCHMARK(follow, arena);
