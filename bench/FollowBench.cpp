#include "CueScreen.h"
#include "desklink/Framing.h"
#include "platform/NetworkInterfaces.h"
#include "state/Globals.h"
#include "ui/common/Toolbars.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QUdpSocket>

#include <array>

using namespace std::chrono_literals;

namespace {

// Notes which row was on top when a list was last painted.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget& list, const QScrollBar& rows)
        : m_rows(rows)
    {
        list.installEventFilter(this);
    }

    /// Runs the event loop until the list has been painted from that row; false when that does not happen.
    bool waitFor(int topRow) const
    {
        for (const QDeadlineTimer deadline(5s); m_paintedRow != topRow && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        return m_paintedRow == topRow;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_paintedRow = m_rows.value();
        return false;
    }

private:
    const QScrollBar& m_rows;
    int m_paintedRow = -1;
};

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4));
    return probe.localPort();
}

// From a datagram on loopback to the repainted grid. Two cues near the end take turns, so that each one
// scrolls, and both have nothing but cues below them, as in "paint". That one repaints the whole
// window, with toolbar and spot cards, which a fired cue leaves alone: following can be the faster.
void follow(benchmark::State& state, const ShowShape& shape)
{
    const quint16 port = freeUdpPort();
    Globals::OSCConfig = {.ConsoleNameIP = "127.0.0.1",
                          .OurUDPPort = QString::number(port),
                          .IPProtocol = xSC_Config::Transport::Udp,
                          .OurUDPNIC = networkInterfaces().size() - 1};

    const std::unique_ptr<CallerInfo> screen = openCueScreen(shape);
    for (ToolButton* button : screen->findChildren<ToolButton*>()) {
        if (button->text() == "OSC")
            button->click();
    }
    QCoreApplication::processEvents();

    const auto firing = [&screen](int cue) {
        const QString address = QString("/eos/out/event/cue/1/%1/fire").arg(cue);
        return std::pair(DeskPackets::SetOSCPacket(address, Globals::OSCConfig),
                         screen->model()->findCue(QString::number(cue)).value());
    };
    std::array turns{firing(shape.cues - 8), firing(shape.cues - 18)};

    QUdpSocket desk;
    PaintWatch numbers(*screen->grid().HeadListbox, *screen->grid().YScrollBar);
    PaintWatch details(*screen->grid().DetailListInfo, *screen->grid().YScrollBar);
    bool following = true;
    const auto fireNext = [&] {
        const auto& [datagram, row] = turns.front();
        desk.writeDatagram(datagram, QHostAddress::LocalHost, port);
        following = following && numbers.waitFor(row) && details.waitFor(row);
        std::swap(turns.front(), turns.back());
    };
    warmUp([&] {
        if (following)
            fireNext();
    });
    for (auto _ : state) {
        fireNext();
        if (!following) {
            state.SkipWithError("the screen does not follow");
            break;
        }
    }
}

} // namespace

LUMIVANE_BENCHMARK(follow, arena);
