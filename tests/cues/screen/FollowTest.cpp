/*
 * Checks that the screen follows a lighting desk: a fired cue is scrolled to the top row and
 * painted green. A FakeDesk plays the other end of the connection, and its settings must be in the
 * globals before the toolbar button starts the link. Network traffic and repainting take time, so
 * the tests wait for a state instead of expecting it at once. Some tests change cue numbers in the
 * database between opening the screen and the tick that loads them.
 */
#include "ScreenTest.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "support/FakeDesk.h"
#include "support/Widgets.h"
#include "ui/common/Toolbars.h"

#include <QProcess>
#include <QScreen>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each scene has its own row and ten for its cues.
constexpr ShowShape fourScenes{.cues = 40, .scenes = 4};

// Adds a way to connect to a fake desk and to read the colours that are really on the display.
class Follow : public ScreenTest
{
protected:
    // Returns the captions of the lit toolbar buttons; an empty list means that no link is up.
    QStringList litButtons()
    {
        QStringList captions;
        for (const ToolButton* button : screen->findChildren<ToolButton*>()) {
            if (button->isLit())
                captions << button->text();
        }
        return captions;
    }

    // Pressing "OSC" starts the link for every kind of desk, also where the "MIDI" button is the
    // one that lights up. The result is false if nothing lights up in time.
    [[nodiscard]] bool switchOn(const FakeDesk& desk)
    {
        Globals::OSCConfig = desk.settings();
        press(*screen, "OSC");
        return waitUntil([this] { return !litButtons().isEmpty(); });
    }

    // Read from the display, since grabbing the widget would paint it afresh and hide a missing repaint.
    QColor shownColour(const CellList& list, int row)
    {
        const QImage shown = screen->screen()->grabWindow(screen->winId()).toImage();
        return shown.pixelColor(inCell(list, {row, 0}, {6, 30}));
    }

    bool isGreen(int row) { return shownColour(*grid().HeadListbox, row) == QColor(50, 205, 50); }

    // Both conditions are polled together, because a row can reach the top before it is repainted.
    // A row at the top is also sure to be in view for the colour check.
    [[nodiscard]] bool goesLive(int row)
    {
        return waitUntil([&] { return topRow() == row && isGreen(row); });
    }
};

class FollowOnEachWire : public Follow, public testing::WithParamInterface<DeskWire>
{
};

// Runs liblo's sender, whose coding owes nothing to ours.
QByteArray oscsend(const QStringList& arguments)
{
    QProcess sender;
    sender.start("oscsend", arguments);
    // waitForFinished also returns false if the program could not be started, so a missing oscsend
    // fails here.
    EXPECT_TRUE(sender.waitForFinished() && sender.exitCode() == 0)
        << sender.readAllStandardError().constData();
    // Holds the encoded message if the target was "-"; with a host and port the message goes out
    // over the network.
    return sender.readAllStandardOutput();
}

} // namespace

// Runs the parameterised tests once for each wire and names them after it.
INSTANTIATE_TEST_SUITE_P(Desk, FollowOnEachWire, testing::ValuesIn(DeskWire::all()),
                         testing::PrintToStringParamName());

TEST_P(FollowOnEachWire, AFiredCueScrollsToTheTopAndTurnsGreen)
{
    FakeDesk desk(GetParam());
    open(fourScenes);
    ASSERT_TRUE(switchOn(desk));
    // The mark must keep its exact green in the dark appearance too.
    setDarkAppearance(true);
    EXPECT_THAT(litButtons(), ElementsAre(GetParam().protocol == xSC_Config::Protocol::Msc ? "MIDI" : "OSC"));

    desk.fire("33");
    // With ten cues a scene, cue n is in row n + (n - 1) / 10, rounded down: 33 + 3 = 36.
    ASSERT_TRUE(goesLive(36));
    desk.fire("32");
    ASSERT_TRUE(goesLive(35));
    EXPECT_FALSE(isGreen(36));

    // The caller has looked ahead, and the desk fires the same cue again.
    grid().scrollBy(4, 0);
    // A repeated cue must not be ignored as no change, since the view has moved away from it.
    desk.fire("32");
    ASSERT_TRUE(goesLive(35));

    // Pressing the other button ends the link as well, whichever protocol it uses.
    press(*screen, "MIDI");
    EXPECT_THAT(litButtons(), IsEmpty());
    EXPECT_TRUE(waitUntil([&] { return !isGreen(35); }));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_P(FollowOnEachWire, ADecimalCueIsFoundHoweverManyZerosEitherSideWrites)
{
    FakeDesk desk(GetParam());
    // The numbers are changed before the tick, which loads them into the grid.
    openEmpty(fourScenes);
    db().execute("UPDATE CueHeader SET UserNumber = '2.50' WHERE UserNumber = '2'");
    db().execute("UPDATE CueHeader SET UserNumber = '30.0' WHERE UserNumber = '30'");
    // Cue 35 becomes a second match for 2.5, but further down, in row 38.
    db().execute("UPDATE CueHeader SET UserNumber = '2.500' WHERE UserNumber = '35'");
    tick();
    ASSERT_TRUE(switchOn(desk));

    // The first row in grid order that holds the number is the live one.
    desk.fire("2.5");
    ASSERT_TRUE(goesLive(2));
    desk.fire("30");
    EXPECT_TRUE(goesLive(32));
}

TEST_F(Follow, MessagesOfAnotherOscProgramAreFollowed)
{
    open(fourScenes);
    const FakeDesk udp(DeskWire::bareUdp);
    ASSERT_TRUE(switchOn(udp));
    const QString port = udp.settings().OurUDPPort;
    // Here the cue number is in the address alone. The next message carries arguments too, which
    // must not disturb the reading of it.
    oscsend({"127.0.0.1", port, "/eos/out/event/cue/1/15/fire"});
    ASSERT_TRUE(goesLive(16));
    oscsend({"127.0.0.1", port, "/eos/out/event/cue/1/25/fire", "sif", "Blackout", "3", "0.5"});
    ASSERT_TRUE(goesLive(27));
    // Ends the UDP link, so that the next switchOn starts from a state with no button lit.
    press(*screen, "OSC");

    // On TCP the desk is the one who listens, so it passes the message on.
    FakeDesk tcp(DeskWire::slipTcp);
    ASSERT_TRUE(switchOn(tcp));
    tcp.send(DeskWire::slipTcp.frame(oscsend({"-", "/eos/out/event/cue/1/5/fire", "f", "-2"})));
    EXPECT_TRUE(goesLive(5));
}

TEST_F(Follow, AnEmptyOrUnknownCueClearsTheMarkAndDoesNotScroll)
{
    FakeDesk desk(DeskWire::mscUdp);
    openEmpty(fourScenes);
    // Case and surrounding spaces must not matter: "12a" has to find this cue in row 13.
    db().execute("UPDATE CueHeader SET UserNumber = ' 12A ' WHERE UserNumber = '12'");
    // Gives the empty number a row that it could wrongly match, row 3.
    db().execute("UPDATE CueHeader SET UserNumber = '' WHERE UserNumber = '3'");
    tick();
    ASSERT_TRUE(switchOn(desk));

    // "12" is unknown because the stored number is now 12A, and a match on the beginning does not
    // count.
    for (const char* cue : {"", "12"}) {
        // Lights row 13 anew in each round, so that its going dark can be put down to the cue that
        // follows.
        desk.fire("12a");
        ASSERT_TRUE(goesLive(13));
        desk.fire(cue);
        ASSERT_TRUE(waitUntil([&] { return !isGreen(13); }));
        EXPECT_EQ(topRow(), 13);
    }
}

TEST_F(Follow, TheLinkEndsWithTheDeskOrWithTheScreen)
{
    FakeDesk desk(DeskWire::lengthTcp);
    open(fourScenes);
    ASSERT_TRUE(switchOn(desk));
    desk.fire("2");
    ASSERT_TRUE(goesLive(2));

    desk.hangUp();
    // A link ended by the desk is reported to the user, and the green mark goes with it.
    ASSERT_TRUE(waitUntil([&] { return !user.messages.isEmpty() && !isGreen(2); }));
    EXPECT_THAT(litButtons(), IsEmpty());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Remote (OSC) has closed the connection"));

    // The same desk can be connected again after it has hung up.
    ASSERT_TRUE(switchOn(desk));
    desk.fire("2");
    ASSERT_TRUE(goesLive(2));
    screen->close();
    // The desk learns of the closing a little later, hence the wait. No message may appear, as the
    // user ended this link.
    EXPECT_TRUE(waitUntil([&] { return desk.connections == 0; }));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Follow, SavedColoursReachTheScreenWhoeverOpenedSettings)
{
    // Settings is opened on its own and before the cue screen, so the screen cannot rely on having
    // opened it.
    SettingsWin* settings = showWindow<SettingsWin>();
    open(fourScenes);
    const auto shows = [this](const QColor& colour) {
        return waitUntil([&] { return shownColour(*grid().DetailListInfo, 1) == colour; });
    };
    ASSERT_EQ(detail(1, 0).CueType, CueState::Active);
    // Makes sure of the old colour first; otherwise the check after saving could pass without any
    // change.
    ASSERT_TRUE(shows(Globals::InterfaceConfig.CueActiveColour));

    press(*settings, "Monochrome");
    press(*settings, "Save");
    EXPECT_TRUE(shows(INT_Config::monochromeColour));
}
