/*
 * Drives the Show Control tab by its captions, as a user would, against FakeDesks on the loopback
 * interface. A desk's settings go into Globals::OSCConfig before the tab opens, a test then picks,
 * types and presses Test OSC, and waits for bytes at the desk or text in the log. The waits
 * matter, since the answers arrive through the event loop. The last two tests leave the window out
 * and run a LinkTester directly, gathering its logged() signals.
 */
#include "SettingsFixture.h"
#include "settings/LinkTester.h"
#include "support/FakeDesk.h"
#include "support/Refusals.h"

#include <QPlainTextEdit>

using testing::IsEmpty;

namespace {

class ShowControlTabTest : public SettingsFixture
{
protected:
    static QString choices()
    {
        return popup("Console Device").currentText() + u'/' + popup("IP Protocol").currentText() + u'/'
               + popup("SC protocol").currentText();
    }

    static void openFor(const FakeDesk& desk)
    {
        Globals::OSCConfig = desk.settings();
        openTab("Show Control");
    }

    static QString log() { return only<QPlainTextEdit>().toPlainText(); }

    // Polls the end of the log, so the text should be what comes last; "\n" alone is met by any
    // finished line.
    [[nodiscard]] static bool logs(const QString& text)
    {
        return waitUntil([&] { return log().endsWith(text); });
    }

    // An OSC message is its address, its type tags and its arguments, each padded by itself. With
    // "3.2" that makes 12 + 4 + 4 = 20 bytes before the wire adds its frame.
    static QByteArray answer(const DeskWire& wire, const QByteArray& text)
    {
        return wire.frame(oscString("/eos/out") + oscString(",s") + oscString(text));
    }
};

} // namespace

TEST_F(ShowControlTabTest, ThePopupsKeepToChoicesThatGoTogether)
{
    // A grandMA2 with SLIP is a pair that no step below leads to. The tab has to open on a choice
    // that goes together instead of showing the stored one.
    Globals::OSCConfig = {.ConsoleType = xSC_Config::Console::GrandMa2,
                          .OSCProtocol = xSC_Config::Protocol::Osc11Slip};
    openTab("Show Control");
    EXPECT_EQ(choices(), "EOS/TCP/OSC 1.0");

    const char* midi = "grandMA2/UDP/MSC (Midi over UDP)";
    // Each step starts from the result of the one before, so their order counts. Picking MSC on
    // EOS/TCP, for example, moves the device and the transport too, and picking SLIP after that
    // brings back EOS but stays on UDP.
    const std::tuple<const char*, const char*, const char*> steps[]{
        {"Console Device", "grandMA2", midi},
        {"Console Device", "EOS", "EOS/UDP/OSC 1.0"},
        {"IP Protocol", "TCP", "EOS/TCP/OSC 1.0"},
        {"SC protocol", "MSC (Midi over UDP)", midi},
        {"SC protocol", "OSC 1.1 (SLIP)", "EOS/UDP/OSC 1.1 (SLIP)"},
        {"IP Protocol", "TCP", "EOS/TCP/OSC 1.1 (SLIP)"},
        {"IP Protocol", "UDP", "EOS/UDP/OSC 1.1 (SLIP)"},
        {"Console Device", "grandMA2", midi},
        {"IP Protocol", "TCP", "EOS/TCP/OSC 1.0"},
    };
    for (const auto& [caption, entry, expected] : steps) {
        popup(caption).setCurrentText(entry);
        EXPECT_EQ(choices(), expected) << "after " << entry;
    }
}

TEST_F(ShowControlTabTest, TheTestButtonNeedsTheFieldsOfTheTransport)
{
    openTab("Show Control");
    const QAbstractButton& test = buttonOf(window(), "Test OSC");
    typeInto(field("Console Name/IP"), "desk");
    typeInto(field("LVN RX UDP Port"), "");
    EXPECT_FALSE(test.isEnabled());
    // The empty LVN RX port does not matter yet, as nothing has to listen for datagrams over TCP.
    typeInto(field("RX Console Port"), "3032");
    EXPECT_TRUE(test.isEnabled());
    // A grandMA2 moves the transport to UDP, which needs the port to listen on as well, and that
    // is still empty.
    popup("Console Device").setCurrentText("grandMA2");
    EXPECT_FALSE(test.isEnabled());
    typeInto(field("LVN RX UDP Port"), "8002");
    EXPECT_TRUE(test.isEnabled());
}

TEST_F(ShowControlTabTest, OverTcpTheTestSendsItsTwoRequestsAndLogsTheAnswers)
{
    FakeDesk desk(DeskWire::lengthTcp);
    openFor(desk);
    popup("SC protocol").setCurrentText("OSC 1.1 (SLIP)"); // Not saved, so it does not change the framing.
    press(window(), "Test OSC");

    // The length is given because the literal holds zero bytes. Each request follows its size in
    // four bytes: 4 + 12 for the ping and 4 + 20 for the version make 40.
    const QByteArray requests("\0\0\0\x0C/eos/ping\0\0\0"
                              "\0\0\0\x14/eos/get/version\0\0\0\0",
                              40);
    ASSERT_TRUE(waitUntil([&] { return desk.received.size() >= requests.size(); }));
    EXPECT_EQ(desk.received, requests);

    // The tags show that the log takes an answer as plain text: read as HTML, they would be
    // missing from toPlainText().
    desk.send(answer(DeskWire::lengthTcp, "<b>3.2</b>"));
    desk.hangUp();
    ASSERT_TRUE(logs("connection\n"));
    EXPECT_EQ(log(), "Connected ...\n/eos/out : Types: s : Data: <b>3.2</b>\n"
                     "Error ...102 : The remote host closed the connection\n");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ShowControlTabTest, OverUdpTheTestListensWhereTheTabSays)
{
    const FakeDesk saved(DeskWire::slipUdp);
    openFor(saved);
    EXPECT_EQ(field("Your IP Address").text(), "127.0.0.1");
    press(window(), "Test OSC");

    // A second desk, known from the typed fields alone. The requests reach it only if the button
    // goes by what the tab shows and not by the saved settings.
    FakeDesk typed(DeskWire::slipUdp);
    typeInto(field("RX Console Port"), typed.settings().ConsolePort);
    typeInto(field("LVN RX UDP Port"), typed.settings().OurUDPPort);
    press(window(), "Test OSC");

    // Over UDP each request stands between two C0 bytes instead: 14 + 22 = 36.
    const QByteArray requests("\xC0/eos/ping\0\0\0\xC0"
                              "\xC0/eos/get/version\0\0\0\0\xC0",
                              36);
    ASSERT_TRUE(waitUntil([&] { return typed.received.size() >= requests.size(); }));
    EXPECT_EQ(typed.received, requests);
    // The desk answers to the port typed above, so the line in the log proves that the tester
    // listens there.
    typed.send(answer(DeskWire::slipUdp, "3.2"));
    ASSERT_TRUE(logs("\n"));
    EXPECT_EQ(log(), "/eos/out : Types: s : Data: 3.2\n");

    // The cue screen can have the port now.
    press(window(), "Cancel");
    EXPECT_TRUE(QUdpSocket().bind(QHostAddress::LocalHost, typed.settings().OurUDPPort.toUShort()));
}

TEST_F(ShowControlTabTest, TheConnectionIsKeptForTheSameDeskOnly)
{
    FakeDesk first(DeskWire::lengthTcp);
    openFor(first);
    press(window(), "Test OSC");
    ASSERT_TRUE(logs("Connected ...\n"));
    // The second press must reuse the open connection; the log at the end holds one "Connected"
    // for each desk, although the button was pressed three times.
    press(window(), "Test OSC");
    ASSERT_TRUE(waitUntil([&] { return !first.received.isEmpty(); }));

    FakeDesk second(DeskWire::lengthTcp);
    typeInto(field("RX Console Port"), second.settings().ConsolePort);
    press(window(), "Test OSC");
    ASSERT_TRUE(waitUntil([&] { return !second.received.isEmpty() && first.connections == 0; }));
    EXPECT_EQ(log(), "Connected ...\nConnected ...\n");

    closeWindow();
    EXPECT_TRUE(waitUntil([&] { return second.connections == 0; }));
}

TEST_F(ShowControlTabTest, ADeadDeskAndAMissingInterfaceAreLogged)
{
    // The desk is a temporary and gone after this line, while its settings are copied. In the same
    // way the TCP case below is left with a port where nobody listens any more.
    xSC_Config noInterface = FakeDesk(DeskWire::bareUdp).settings();
    noInterface.OurUDPNIC = -1;
    const std::pair<xSC_Config, QString> cases[]{
        {FakeDesk(DeskWire::lengthTcp).settings(), "Error ...0 : Connection refused\n"},
        {noInterface, "Error ...9 : There is no such network interface\n"},
    };
    for (const auto& [settings, error] : cases) {
        // Declared before the tester, so that the text outlives the object whose signal writes to
        // it.
        QString logged;
        LinkTester test;
        QObject::connect(&test, &LinkTester::logged, [&](const QString& text) { logged += text; });
        test.start(settings);
        // The ping's failure is logged after its cause, so once it is there the first line can be
        // checked.
        EXPECT_TRUE(waitUntil([&] { return logged.contains("\n >>>/eos/ping Comms Error!! <<<\n"); }));
        EXPECT_TRUE(logged.startsWith(error)) << qPrintable(logged);
    }
}

TEST_F(ShowControlTabTest, ADeskNameWithoutAThreadToLookItUpIsLoggedWithItsReason)
{
    const QString why = "No thread could be started to look up localhost";
    const std::pair<DeskWire, QString> cases[]{
        {DeskWire::bareUdp, "Error ..." + why + u'\n'},
        {DeskWire::lengthTcp, "Error ...2 : " + why + u'\n'},
    };
    for (const auto& [wire, error] : cases) {
        SCOPED_TRACE(wire.name);
        xSC_Config settings = FakeDesk(wire).settings();
        // A name has to be looked up, unlike the numeric address that FakeDesk puts here.
        settings.ConsoleNameIP = "localhost";
        QString logged;
        LinkTester test(startingNone());
        QObject::connect(&test, &LinkTester::logged, [&](const QString& text) { logged += text; });
        test.start(settings);
        EXPECT_TRUE(waitUntil([&] { return logged.contains("\n >>>/eos/ping Comms Error!! <<<\n"); }));
        EXPECT_TRUE(logged.startsWith(error)) << qPrintable(logged);
    }
}
