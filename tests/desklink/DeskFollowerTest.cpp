#include "desklink/DeskFollower.h"

#include "desklink/Framing.h"
#include "platform/NetworkInterfaces.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/FakeDesk.h"

#include <QCoreApplication>

#include <random>

using testing::ElementsAre;
using testing::IsEmpty;
using Link = DeskFollower::Link;

namespace {

class DeskFollowerTest : public AppTest
{
protected:
    DeskFollowerTest()
    {
        QObject::connect(&follower, &DeskFollower::linkChanged, [this](Link now) { link = now; });
        QObject::connect(&follower, &DeskFollower::liveCueChanged,
                         [this](const QString& cue) { cues << cue; });
    }

    [[nodiscard]] bool switchOn(const xSC_Config& settings)
    {
        Globals::OSCConfig = settings;
        follower.SCmain();
        return waitUntil([this] { return link != Link::Off; });
    }

    [[nodiscard]] bool hears(const QString& cue)
    {
        return waitUntil([&] { return cues.endsWith(cue); });
    }

    QStringList nextMessages()
    {
        EXPECT_TRUE(waitUntil([this] { return !user.messages.isEmpty(); }));
        QCoreApplication::processEvents();
        return user.takeMessages();
    }

    Link link = Link::Off;
    QStringList cues;
    DeskFollower follower;
};

class OnEachWire : public DeskFollowerTest, public testing::WithParamInterface<DeskWire>
{
protected:
    FakeDesk desk{GetParam()};
};

QByteArray mutated(QByteArray bytes, std::mt19937& random)
{
    constexpr char telling[]{'\x00', '\x7F', '\x80', '\xFF', '\xC0', '\xDB', '\xF7', ',', ':', 'f', 'i'};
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
            bytes.insert(at, bytes.left(random() % 16));
        }
    }
    // No spare capacity, in which a read past the end would go unnoticed.
    bytes.squeeze();
    return bytes;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Desk, OnEachWire, testing::ValuesIn(DeskWire::all()),
                         testing::PrintToStringParamName());

TEST_P(OnEachWire, FollowsEveryCueUntilSwitchedOff)
{
    ASSERT_TRUE(switchOn(desk.settings()));
    EXPECT_EQ(link, GetParam().protocol == xSC_Config::Protocol::Msc ? Link::Midi : Link::Osc);

    for (const char* cue : {"1", "2.5", "2.5", "3a"})
        desk.fire(cue);
    ASSERT_TRUE(hears("3a"));

    follower.SCmain();
    EXPECT_EQ(link, Link::Off);
    EXPECT_THAT(cues, ElementsAre("1", "2.5", "2.5", "3a", ""));
    EXPECT_TRUE(waitUntil([&] { return desk.connections == 0; }));

    ASSERT_TRUE(switchOn(desk.settings()));
    ASSERT_TRUE(waitUntil([&] { return !GetParam().isTcp() || desk.connections == 1; }));
    desk.fire("4");
    EXPECT_TRUE(hears("4"));
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_EQ(desk.received, "");
}

TEST_P(OnEachWire, SurvivesMutatedPackets)
{
    ASSERT_TRUE(switchOn(desk.settings()));
    const QByteArray good =
        GetParam().cueFrame("12.5")
        + GetParam().frame(oscString("/x") + oscString(",ifs") + "12345678" + oscString("z"))
        + GetParam().frame(QByteArray::fromHex("F0 7F 7F 02 7F 04 01 1E 00 0A 00 37 F7"));
    std::mt19937 random(8);
    for (int round = 0; round < 5000; ++round)
        DeskPackets::Get_SCPacket(mutated(good, random), desk.settings());

    if (GetParam().isTcp())
        return;
    for (int round = 0; round < 10; ++round) {
        for (int datagram = 0; datagram < 30; ++datagram)
            desk.send(mutated(good, random));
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

    desk.send(DeskWire::lengthTcp.cueFrame("1") + frame.first(10));
    ASSERT_TRUE(hears("1"));
    desk.send(frame.sliced(10) + frame.first(10));
    ASSERT_TRUE(hears("2"));

    user.whileReading = [this] { EXPECT_EQ(link, Link::Off); };
    desk.hangUp();
    EXPECT_THAT(nextMessages(), ElementsAre("Remote (OSC) has closed the connection"));
    EXPECT_THAT(cues, ElementsAre("1", "2", ""));

    ASSERT_TRUE(switchOn(desk.settings()));
    desk.fire("3");
    EXPECT_TRUE(hears("3"));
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
        stranger.writeDatagram(DeskWire::bareUdp.cueFrame("666"), desk.target,
                               settings.OurUDPPort.toUShort());
        desk.send("");
        desk.fire("7");
        ASSERT_TRUE(hears("7"));
        EXPECT_THAT(std::exchange(cues, {}), ElementsAre("7"));
    }
}

TEST_F(DeskFollowerTest, HearsNothingOnAnInterfaceThatWasNotChosen)
{
    if (networkInterfaces().first().address.isLoopback())
        GTEST_SKIP() << "this machine has no second interface";

    FakeDesk desk(DeskWire::bareUdp);
    xSC_Config settings = desk.settings();
    settings.OurUDPNIC = 0;
    ASSERT_TRUE(switchOn(settings));
    desk.fire("7");
    EXPECT_FALSE(waitUntil([this] { return !cues.isEmpty(); }, 200));
}

TEST_F(DeskFollowerTest, SavedSettingsChangeTheParsingAtOnceAndTheSocketLater)
{
    FakeDesk desk(DeskWire::bareUdp);
    ASSERT_TRUE(switchOn(desk.settings()));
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
    const xSC_Config deadTcp = FakeDesk(DeskWire::lengthTcp).settings();
    const auto with = [](xSC_Config settings, auto field, const auto& value) {
        settings.*field = value;
        return settings;
    };
    const QString check = "Check ip/port settings and then retry";
    const QString lister = "We seem to have a problem starting the UDP lister on port:";

    const std::pair<xSC_Config, QString> cases[]{
        {with(deadTcp, &xSC_Config::ConsoleNameIP, ""), check},
        {with(deadTcp, &xSC_Config::ConsolePort, ""), check},
        {with(deadTcp, &xSC_Config::ConsolePort, "65537"), check},
        {deadTcp, "Remote (OSC) has closed the connection and returned:\n0 : Connection refused"},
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
        EXPECT_EQ(link, Link::Off);
    }
    EXPECT_TRUE(switchOn(udp));
}

TEST_F(DeskFollowerTest, ASecondPressWhileConnectingTakesTheNewSettings)
{
    FakeDesk first(DeskWire::bareUdp);
    Globals::OSCConfig = first.settings();
    Globals::OSCConfig.ConsoleNameIP = "no such desk";
    follower.SCmain();

    FakeDesk second(DeskWire::slipTcp);
    ASSERT_TRUE(switchOn(second.settings()));
    second.fire("5");
    EXPECT_TRUE(hears("5"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(DeskFollowerTest, UnexpectedDataOpensOneBoxAtATime)
{
    user.whileReading = [this] {
        follower.ProcessSCCallerData({"more"});
        QCoreApplication::processEvents();
    };
    for (int box = 0; box < 2; ++box) {
        follower.ProcessSCCallerData({"/eos/out/event/cue/1/1/fire", "two"});
        EXPECT_THAT(nextMessages(), ElementsAre("got unexpected data:\n/eos/out/event/cue/1/1/fire\ntwo"));
    }
    EXPECT_THAT(cues, IsEmpty());
}
