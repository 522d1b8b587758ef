/*
 * Tests the follower of a lighting desk over real sockets, with a FakeDesk, or a CabledDesk in a
 * network of its own, at the other end. Settings reach the follower through Globals::OSCConfig,
 * and SCmain() acts as the button that switches the link on and off. What comes back arrives as
 * signals, which the fixture gathers in `link` and `cues`, and as messages to `user`. The waiting
 * helpers keep the event loop running, as nothing would arrive without it.
 */
#include "desklink/DeskFollower.h"

#include "desklink/Framing.h"
#include "platform/NetworkInterfaces.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/FakeDesk.h"
#include "support/Refusals.h"
#include "support/Spawn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTest>

#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;
using Link = DeskFollower::Link;

namespace {

using namespace std::chrono_literals;

// Short times, so that the test of the pulled cable gets its answer within seconds.
constexpr KeepAlive quickKeepAlive{1s, 1s, 2};

class DeskFollowerTest : public AppTest
{
protected:
    // Both handlers write into members of the fixture. These are declared before `follower`, so
    // they are destroyed after it and stay valid for a signal sent late.
    DeskFollowerTest()
    {
        QObject::connect(&follower, &DeskFollower::linkChanged, [this](Link now) { link = now; });
        QObject::connect(&follower, &DeskFollower::liveCueChanged,
                         [this](const QString& cue) { cues << cue; });
    }

    // The link has to be off when this is called. SCmain() is a toggle, so with a link up it would
    // switch off and the wait would fail.
    [[nodiscard]] bool switchOn(const xSC_Config& settings)
    {
        Globals::OSCConfig = settings;
        follower.SCmain();
        return waitUntil([this] { return link != Link::Off; });
    }

    // Looks at the latest cue alone. If the same cue already ends the list, this returns at once,
    // so tests use a new number or empty `cues` first.
    [[nodiscard]] bool hears(const QString& cue)
    {
        return waitUntil([&] { return cues.endsWith(cue); });
    }

    QStringList nextMessages()
    {
        // Once the first message is in, pending events get a turn, so that a second message for
        // the same cause shows up in the list too.
        EXPECT_TRUE(waitUntil([this] { return !user.messages.isEmpty(); }));
        QCoreApplication::processEvents();
        return user.takeMessages();
    }

    Link link = Link::Off;
    QStringList cues;
    int threadsRefused = 0; ///< So many look-ups of a name find the machine without a thread to give.
    // Declared last because it is built from `threadsRefused`. A test may set that number later
    // and still be obeyed.
    DeskFollower follower{quickKeepAlive, startingUnless(threadsRefused)};
};

class OnEachWire : public DeskFollowerTest, public testing::WithParamInterface<DeskWire>
{
protected:
    FakeDesk desk{GetParam()};
};

// Returns a damaged copy with one to four changes. The generator is passed by reference and
// carries on, so a fixed seed gives the same series of packets on each run.
QByteArray mutated(QByteArray bytes, std::mt19937& random)
{
    constexpr char telling[]{'\x00', '\x7F', '\x80', '\xFF', '\xC0', '\xDB', '\xF7', ',', ':', 'f', 'i'};
    // A cut at position 0 empties the packet. The loop then has to stop, or the remainder by
    // size() would divide by zero.
    for (auto changes = 1 + random() % 4; changes > 0 && !bytes.isEmpty(); --changes) {
        const auto at = qsizetype(random() % bytes.size());
        switch (random() % 5) {
        case 0:
            bytes[at] = char(random());
            break;
        case 1:
            bytes[at] = telling[random() % std::size(telling)];
            break;
        case 2:
            bytes.truncate(at);
            break;
        case 3:
            bytes.remove(at, 1 + random() % 4);
            break;
        default:
            // Repeats up to 15 of the packet's own first bytes in the middle of it.
            bytes.insert(at, bytes.left(random() % 16));
        }
    }
    // No spare capacity, in which a read past the end would go unnoticed.
    bytes.squeeze();
    return bytes;
}

/// A desk at the end of a cable that can be pulled: it listens in a network of its own, joined to ours by a
/// pair of virtual network cards. Making them takes root's rights.
class CabledDesk
{
public:
    // The last process number picks the subnet: 1234 % 256 gives 210 as its third part. Our card
    // takes host 1 there and the desk host 2. The steps build on each other, and the first that
    // fails ends the chain and leaves the desk unusable, which the test answers by skipping.
    CabledDesk()
    {
        const qint64 id = QCoreApplication::applicationPid();
        const QString subnet = "10.231." + QString::number(id % 256) + '.';
        address = subnet + '2';
        // Our end of the cable lies in a network of this test's own, so that no other test finds it among
        // the machine's interfaces, and none is left behind when a connection to the dark end lingers.
        m_usable =
            m_home >= 0 && ::unshare(CLONE_NEWNET) == 0 && ip({"link", "set", "lo", "up"})
            && ip({"netns", "add", m_network})
            && ip({"link", "add", m_ourCard, "type", "veth", "peer", "name", "desk", "netns", m_network})
            && ip({"addr", "add", subnet + "1/24", "dev", m_ourCard}) && ip({"link", "set", m_ourCard, "up"})
            && ip({"-n", m_network, "addr", "add", address + "/24", "dev", "desk"})
            && ip({"-n", m_network, "link", "set", "desk", "up"});
        // The server takes over a socket that already listens; it could not make one in the desk's
        // network itself.
        if (const int listening = m_usable ? listenInside() : -1; listening >= 0)
            m_usable = server.setSocketDescriptor(listening);
        else
            m_usable = false;
    }

    ~CabledDesk()
    {
        // Deleting comes while still in the test's own network. After that the thread returns
        // home, or later tests in this process would run without the machine's real interfaces.
        ip({"netns", "delete", m_network});
        if (m_home >= 0) {
            ::setns(m_home, CLONE_NEWNET);
            ::close(m_home);
        }
    }
    Q_DISABLE_COPY_MOVE(CabledDesk)

    bool usable() const { return m_usable; }

    /// The desk's end goes dark: nothing reaches it, and it says nothing.
    void pull() { EXPECT_TRUE(ip({"-n", m_network, "link", "set", "desk", "down"})); }

    QString address;
    quint16 port = 0;
    QTcpServer server;

private:
    // True only if the command started, ended by itself and returned 0, so failures can be chained
    // with &&.
    static bool ip(const QStringList& arguments)
    {
        const pid_t command = spawn("ip", arguments);
        int status = 0;
        return command != -1 && ::waitpid(command, &status, 0) == command && WIFEXITED(status)
               && WEXITSTATUS(status) == 0;
    }

    // A socket stays in the network where it was made, so a thread of its own goes there to make it.
    int listenInside()
    {
        // Written by the thread through a reference, which is fine because join() comes before it
        // is read. It stays at -1 unless the whole sequence works.
        int listening = -1;
        std::thread([&] {
            // Named networks made by `ip netns add` appear as files in this directory. setns()
            // moves the calling thread alone, so the main thread stays where it is.
            const int network = ::open(QFile::encodeName("/run/netns/" + m_network).constData(), O_RDONLY);
            if (network < 0 || ::setns(network, CLONE_NEWNET) != 0)
                return;
            ::close(network);
            // The port is left at 0, which lets the system choose a free one; getsockname() then
            // tells which.
            sockaddr_in where{.sin_family = AF_INET};
            where.sin_addr.s_addr = htonl(QHostAddress(address).toIPv4Address());
            socklen_t size = sizeof where;
            const int made = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::bind(made, reinterpret_cast<sockaddr*>(&where), size) == 0 && ::listen(made, 1) == 0
                && ::getsockname(made, reinterpret_cast<sockaddr*>(&where), &size) == 0) {
                port = ntohs(where.sin_port);
                listening = made;
            }
        }).join();
        return listening;
    }

    // Opened before the constructor's body runs, so it still refers to the network the process
    // started in.
    int m_home = ::open("/proc/self/ns/net", O_RDONLY);
    // The process number keeps test programs that run side by side from using the same names.
    QString m_network = "lvdesk" + QString::number(QCoreApplication::applicationPid());
    QString m_ourCard = "lv" + QString::number(QCoreApplication::applicationPid());
    bool m_usable = false;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Desk, OnEachWire, testing::ValuesIn(DeskWire::all()),
                         testing::PrintToStringParamName());

TEST_P(OnEachWire, FollowsEveryCueUntilSwitchedOff)
{
    ASSERT_TRUE(switchOn(desk.settings()));
    EXPECT_EQ(link, GetParam().protocol == xSC_Config::Protocol::Msc ? Link::Midi : Link::Osc);

    // 2.5 is fired twice and has to be reported twice: a repeat is a cue of its own.
    for (const char* cue : {"1", "2.5", "2.5", "3a"})
        desk.fire(cue);
    ASSERT_TRUE(hears("3a"));

    // The second press takes effect within the call, and an empty cue tells the listeners that
    // none is live any more.
    follower.SCmain();
    EXPECT_EQ(link, Link::Off);
    EXPECT_THAT(cues, ElementsAre("1", "2.5", "2.5", "3a", ""));
    EXPECT_TRUE(waitUntil([&] { return desk.connections == 0; }));

    ASSERT_TRUE(switchOn(desk.settings()));
    // The follower's link can be up before the desk has accepted the connection, and a cue fired
    // then would find no one to go to.
    ASSERT_TRUE(waitUntil([&] { return !GetParam().isTcp() || desk.connections == 1; }));
    desk.fire("4");
    EXPECT_TRUE(hears("4"));
    EXPECT_THAT(user.messages, IsEmpty());
    // The follower listens and sends the desk nothing.
    EXPECT_EQ(desk.received, "");
}

TEST_P(OnEachWire, SurvivesMutatedPackets)
{
    ASSERT_TRUE(switchOn(desk.settings()));
    // Three frames in a row: a cue, an OSC message and a MIDI one. The eight digits fill the four
    // bytes each that the types i and f call for.
    const QByteArray good =
        GetParam().cueFrame("12.5")
        + GetParam().frame(oscString("/x") + oscString(",ifs") + "12345678" + oscString("z"))
        + GetParam().frame(QByteArray::fromHex("F0 7F 7F 02 7F 04 01 1E 00 0A 00 37 F7"));
    std::mt19937 random(8);
    // Feeds the parser directly. No result is compared: the point is that it returns from each of
    // the 5000 packets.
    for (int round = 0; round < 5000; ++round)
        DeskPackets::Get_SCPacket(mutated(good, random), desk.settings());

    // From here on UDP alone: each datagram stands by itself, so a good cue straight after thirty
    // damaged ones must be heard.
    if (GetParam().isTcp())
        return;
    for (int round = 0; round < 10; ++round) {
        for (int datagram = 0; datagram < 30; ++datagram)
            desk.send(mutated(good, random));
        // A new name for each round, so that hears() cannot be satisfied by the cue of the round
        // before.
        const QByteArray cue = "good" + QByteArray::number(round);
        desk.fire(cue);
        ASSERT_TRUE(hears(cue));
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(DeskFollowerTest, JoinsAFrameAcrossReadsButNotAcrossConnections)
{
    FakeDesk desk(DeskWire::lengthTcp);
    const QByteArray frame = DeskWire::lengthTcp.cueFrame("2");
    ASSERT_TRUE(switchOn(desk.settings()));

    // Cue 1 is complete, and the first ten bytes of cue 2 come along in the same write.
    desk.send(DeskWire::lengthTcp.cueFrame("1") + frame.first(10));
    ASSERT_TRUE(hears("1"));
    // Completes cue 2 and leaves ten bytes of another frame pending, for the hang-up to catch.
    desk.send(frame.sliced(10) + frame.first(10));
    ASSERT_TRUE(hears("2"));

    // The link must be off already while the user still reads the message.
    user.whileReading = [this] { EXPECT_EQ(link, Link::Off); };
    desk.hangUp();
    EXPECT_THAT(nextMessages(), ElementsAre("Remote (OSC) has closed the connection"));
    EXPECT_THAT(cues, ElementsAre("1", "2", ""));

    ASSERT_TRUE(switchOn(desk.settings()));
    // Would be lost if the ten bytes from the old connection were put in front of it.
    desk.fire("3");
    EXPECT_TRUE(hears("3"));
}

TEST_F(DeskFollowerTest, AGarbledOrUnfinishedFrameDoesNotDeafenTheLink)
{
    FakeDesk desk(DeskWire::lengthTcp);
    ASSERT_TRUE(switchOn(desk.settings()));
    desk.fire("1");
    ASSERT_TRUE(hears("1"));

    // Half a megabyte announced, ten bytes sent, and then the show goes on.
    QByteArray burst = QByteArray::fromHex("00080000") + "0123456789";
    for (int cue = 0; cue < 205; ++cue)
        burst += DeskWire::lengthTcp.cueFrame(QByteArray::number(100 + cue));
    desk.send(burst);
    desk.fire("2");
    ASSERT_TRUE(hears("2"));
    EXPECT_EQ(cues.size(), 1 + 205 + 1);
    // Index 0 holds "1", so index 205 is the last of the burst: 100 + 204 = 304.
    EXPECT_EQ(cues[205], "304");

    // A frame that stops short is given up after a while, and the next one is heard.
    desk.send(DeskWire::lengthTcp.cueFrame("3").first(10));
    // qWait() keeps the event loop going, so the follower's own time limit can expire meanwhile.
    QTest::qWait(int((OurSC_TCP::framePatience + 300ms).count()));
    desk.fire("4");
    ASSERT_TRUE(hears("4"));
    EXPECT_EQ(link, Link::Osc);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(DeskFollowerTest, APulledCableSwitchesTheLinkOff)
{
    CabledDesk desk;
    if (!desk.usable())
        GTEST_SKIP() << "needs the rights to make a network namespace";

    // The FakeDesk lends its settings for this wire and is gone again after the line; address and
    // port are replaced by the cabled desk's.
    xSC_Config settings = FakeDesk(DeskWire::lengthTcp).settings();
    settings.ConsoleNameIP = desk.address;
    settings.ConsolePort = QString::number(desk.port);
    ASSERT_TRUE(switchOn(settings));
    ASSERT_TRUE(waitUntil([&] { return desk.server.hasPendingConnections(); }));
    QTcpSocket* connection = desk.server.nextPendingConnection();
    connection->write(DeskWire::lengthTcp.cueFrame("1"));
    ASSERT_TRUE(hears("1"));

    // No end of connection is sent across a dark cable, so the keep-alive has to find out. The
    // user gets the same message as after a hang-up.
    desk.pull();
    QElapsedTimer waited;
    waited.start();
    EXPECT_THAT(nextMessages(), ElementsAre("Remote (OSC) has closed the connection"));
    // The three seconds on top leave room for a slow machine.
    EXPECT_LT(waited.elapsed(), std::chrono::milliseconds(quickKeepAlive.deadline() + 3s).count());
    EXPECT_EQ(link, Link::Off);
    EXPECT_THAT(cues, ElementsAre("1", ""));
}

TEST_F(DeskFollowerTest, HearsOnlyTheDeskItNamesAndItsBroadcastsToo)
{
    FakeDesk desk(DeskWire::bareUdp);
    xSC_Config settings = desk.settings();
    settings.ConsoleNameIP = "localhost";
    ASSERT_TRUE(switchOn(settings));

    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2")));
    for (const char* target : {"127.0.0.1", "127.255.255.255"}) {
        SCOPED_TRACE(target);
        desk.target = QHostAddress(target);
        // Goes to the same port ahead of the desk's cue, so if it were accepted, "666" would stand
        // before "7".
        stranger.writeDatagram(DeskWire::bareUdp.cueFrame("666"), desk.target,
                               settings.OurUDPPort.toUShort());
        // An empty datagram must neither count as a cue nor stop the reading.
        desk.send("");
        desk.fire("7");
        ASSERT_TRUE(hears("7"));
        // Takes the list and leaves it empty, so that the second target has to deliver a "7" of
        // its own.
        EXPECT_THAT(std::exchange(cues, {}), ElementsAre("7"));
    }
}

TEST_F(DeskFollowerTest, HearsNothingOnAnInterfaceThatWasNotChosen)
{
    if (networkInterfaces().first().address.isLoopback())
        GTEST_SKIP() << "this machine has no second interface";

    FakeDesk desk(DeskWire::bareUdp);
    xSC_Config settings = desk.settings();
    // Entry 0 is not the loopback, as checked above, while the desk sends over the loopback.
    settings.OurUDPNIC = 0;
    ASSERT_TRUE(switchOn(settings));
    desk.fire("7");
    // Nothing should come, so the wait runs its full time; a short one is given.
    EXPECT_FALSE(waitUntil([this] { return !cues.isEmpty(); }, 200));
}

TEST_F(DeskFollowerTest, SavedSettingsChangeTheParsingAtOnceAndTheSocketLater)
{
    FakeDesk desk(DeskWire::bareUdp);
    ASSERT_TRUE(switchOn(desk.settings()));
    // The running link keeps listening to the desk it was started with, in spite of the new
    // address. The new cue list counts from the next packet on.
    Globals::OSCConfig.ConsoleNameIP = "127.0.0.9";
    Globals::OSCConfig.CueListID = "2";

    desk.fire("1");
    desk.send(oscString("/eos/out/event/cue/2/9/fire"));
    ASSERT_TRUE(hears("9"));
    EXPECT_THAT(cues, ElementsAre("9"));
}

TEST_F(DeskFollowerTest, AFailedSwitchOnSaysWhyOnceAndStaysOff)
{
    const FakeDesk udpDesk(DeskWire::bareUdp);
    const xSC_Config& udp = udpDesk.settings();
    // The desk is destroyed at the end of this line, so nobody answers on its port and the
    // connection is refused.
    const xSC_Config deadTcp = FakeDesk(DeskWire::lengthTcp).settings();
    // Returns a copy with one field changed, so each case differs from working settings in a
    // single point.
    const auto with = [](xSC_Config settings, auto field, const auto& value) {
        settings.*field = value;
        return settings;
    };
    const QString check = "Check ip/port settings and then retry";
    const QString lister = "We seem to have a problem starting the UDP lister on port:";

    // Ports beyond 65535 must be turned down and not cut to 16 bits, where 65537 would become 1
    // and 70000 would become 4464.
    const std::pair<xSC_Config, QString> cases[]{
        {with(deadTcp, &xSC_Config::ConsoleNameIP, ""), check},
        {with(deadTcp, &xSC_Config::ConsolePort, ""), check},
        {with(deadTcp, &xSC_Config::ConsolePort, "65537"), check},
        {deadTcp, "Remote (OSC) has closed the connection and returned:\n0 : Connection refused"},
        {with(deadTcp, &xSC_Config::ConsoleNameIP, "no such desk"),
         "The desk's name \"no such desk\" could not be looked up:\nInvalid hostname"},
        {with(udp, &xSC_Config::ConsoleNameIP, ""), check},
        {with(udp, &xSC_Config::ConsoleNameIP, "no such desk"), check},
        {with(udp, &xSC_Config::OurUDPPort, ""), lister},
        {with(udp, &xSC_Config::OurUDPPort, "70000"), lister + "70000"},
        {with(udp, &xSC_Config::OurUDPPort, udp.ConsolePort), lister + udp.ConsolePort},
        {with(udp, &xSC_Config::OurUDPNIC, 99), lister + udp.OurUDPPort},
    };
    for (const auto& [settings, message] : cases) {
        Globals::OSCConfig = settings;
        follower.SCmain();
        EXPECT_THAT(nextMessages(), ElementsAre(message));
        // Being off also matters for the next round, whose press would otherwise switch off and
        // not on.
        EXPECT_EQ(link, Link::Off);
    }
    // After all these failures the same follower still connects.
    EXPECT_TRUE(switchOn(udp));
}

TEST_F(DeskFollowerTest, ADeskNameWithoutAThreadToLookItUpIsToldAndTheNextPressConnects)
{
    const QString why = "No thread could be started to look up localhost";
    const std::pair<DeskWire, QString> cases[]{
        {DeskWire::bareUdp, why},
        {DeskWire::lengthTcp, "The desk's name \"localhost\" could not be looked up:\n" + why},
    };
    for (const auto& [wire, message] : cases) {
        SCOPED_TRACE(wire.name);
        FakeDesk desk(wire);
        xSC_Config settings = desk.settings();
        settings.ConsoleNameIP = "localhost";

        // Lets one look-up fail. It is used up by the first press, so the second finds its thread.
        threadsRefused = 1;
        Globals::OSCConfig = settings;
        follower.SCmain();
        EXPECT_THAT(nextMessages(), ElementsAre(message));
        EXPECT_EQ(link, Link::Off);

        ASSERT_TRUE(switchOn(settings));
        ASSERT_TRUE(waitUntil([&] { return !wire.isTcp() || desk.connections == 1; }));
        desk.fire("2");
        EXPECT_TRUE(hears("2"));
        // Switches off for the next wire. The empty cue this adds also keeps the next hears("2")
        // from matching the old "2".
        follower.SCmain();
        EXPECT_THAT(user.messages, IsEmpty());
    }
}

TEST_F(DeskFollowerTest, ASecondPressWhileConnectingTakesTheNewSettings)
{
    FakeDesk first(DeskWire::bareUdp);
    Globals::OSCConfig = first.settings();
    Globals::OSCConfig.ConsoleNameIP = "no such desk";
    // The look-up of this name is still under way when the next press comes. That press must start
    // afresh with the new settings, not cancel.
    follower.SCmain();

    FakeDesk second(DeskWire::slipTcp);
    ASSERT_TRUE(switchOn(second.settings()));
    second.fire("5");
    EXPECT_TRUE(hears("5"));
    // The abandoned attempt must not report its failure afterwards.
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(DeskFollowerTest, UnexpectedDataOpensOneBoxAtATime)
{
    // More unexpected data comes in while the box is open, and events are processed so that a
    // second box would have its chance to appear.
    user.whileReading = [this] {
        follower.ProcessSCCallerData({"more"});
        QCoreApplication::processEvents();
    };
    // The second round shows that closing the box allows the next one.
    for (int box = 0; box < 2; ++box) {
        follower.ProcessSCCallerData({"/eos/out/event/cue/1/1/fire", "two"});
        EXPECT_THAT(nextMessages(), ElementsAre("got unexpected data:\n/eos/out/event/cue/1/1/fire\ntwo"));
    }
    // The first string alone would be a valid cue, but as part of unexpected data it is shown and
    // not followed.
    EXPECT_THAT(cues, IsEmpty());
}
