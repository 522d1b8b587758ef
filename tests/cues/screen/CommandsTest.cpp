/*
 * Tries the commands around the grid: undo, swapping spots, backup, settings, mail, printing and
 * the way back to the main window. Commands start from a toolbar button, a menu entry or a
 * shortcut, and where one opens a modal window, a callback works that window while it is up. Most
 * checks compare three states that can differ: the edits on screen, the show in the database and
 * the undo history. Signal spies count what the screen announces to the rest of the program.
 */
#include "ScreenTest.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "support/PdfReader.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;
using enum Dialogs::Answer;

using Commands = ScreenTest;

TEST_F(Commands, UndoGoesBackOneEntryByKeyAndToAnyEntryByMenu)
{
    open();
    clickDetail({1, 0}, CueDetailButton::CueOffButton);
    clickHead(1, CueNumControl::CueNewButton);
    clickHead(1, CueNumControl::CueDelButton);
    clickDetail({2, 1}, CueDetailButton::CueContinueButton);
    // The newest edit stands first, below a heading that is itself an entry of the menu.
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Cue to Continuation", "Delete Cue",
                                               "New Cue", "Cue Off"));

    // Neither the heading nor a bare press of the button may raise a notice, which the empty
    // notice below covers.
    choose("Undo", "Select Undo point .. ");
    press(*screen, "Undo");
    // Choosing an entry takes back that edit and everything newer, here the continuation and the
    // deletion.
    choose("Undo", "Delete Cue");
    EXPECT_EQ(takeNotice(), "");
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "New Cue", "Cue Off"));
    // Six cues and two scene rows make eight, and the new cue, whose deletion was just undone, is
    // the ninth.
    EXPECT_EQ(grid().HeadListbox->rowCount(), 9);

    // A shortcut reaches the screen only while its window is active.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid().HeadListbox->rowCount(), 8);
    // Clears the notice of the key's undo, which would otherwise hide the next one.
    takeNotice();

    // A notice that comes while another is showing is dropped.
    choose(MenuItem::EditUndo);
    choose(MenuItem::EditUndo);
    // The first of the two undos has emptied the history, so the second had nothing left and its
    // notice was dropped. A third undo, with no notice in the way, shows that text.
    EXPECT_EQ(takeNotice(), " Undo: Cue Off complete   ");
    choose(MenuItem::EditUndo);
    EXPECT_EQ(takeNotice(), " Nothing to undo ");
}

TEST_F(Commands, SwapSpotWantsTwoDifferentSpots)
{
    open({.spots = 4});
    const auto swapping = [this](const std::function<void(QWidget&)>& use) {
        ASSERT_TRUE(withModal([this] { press(*screen, "Swap Spot"); }, use));
    };
    // Sets the upper menu to a and the lower to b. The boxes are sorted by height, so the result
    // does not hang on the order in which findChildren returns them.
    const auto pick = [](QWidget& window, const char* a, const char* b) {
        QList<QComboBox*> menus = window.findChildren<QComboBox*>();
        std::ranges::sort(menus, {}, &QWidget::y);
        menus[0]->setCurrentText(a);
        menus[1]->setCurrentText(b);
    };

    swapping([&](QWidget& window) {
        // The show has four spots, so "5" gives no second spot and the first message follows.
        // Equal spots bring the second message, and the valid pair after that is dropped by
        // Escape.
        pick(window, "1", "5");
        press(window, "Swap");
        pick(window, "1", "1");
        press(window, "Swap");
        pick(window, "1", "4");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_THAT(user.messages,
                ElementsAre("You must select some spots", "You must specify different spots!"));
    EXPECT_FALSE(Globals::Cueschanged);

    swapping([&](QWidget& window) {
        pick(window, "1", "4");
        // Return does the same as the Swap button.
        QTest::keyClick(&window, Qt::Key_Return);
    });
    EXPECT_EQ(detail(1, 0).Notes, "Note c1 s4");
    EXPECT_EQ(detail(1, 3).Notes, "Note c1 s1");
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Swap Spot"));
}

TEST_F(Commands, BackupCopiesWhatIsStoredAndLeavesTheEditsPending)
{
    open();
    const QSignalSpy listed(screen, &CallerInfo::showsChanged);
    // This deletion stays unstored, which lets the test tell the screen's five cues from the six
    // in the database.
    clickHead(1, CueNumControl::CueDelButton);
    press(*screen, "Backup");
    EXPECT_EQ(takeNotice(), "   Show backup complete    ");
    EXPECT_EQ(listed.count(), 1);
    EXPECT_TRUE(Globals::Cueschanged);

    const std::vector<Shows> shows = DataBaseModule::FindAllShows(db());
    ASSERT_EQ(shows.size(), 2);
    EXPECT_TRUE(shows[1].Title.startsWith("BAK_Sample_"));
    // Reads the copy afresh from the database; six cues show that it was made from the stored
    // show.
    EXPECT_EQ(CueModel(shows[1].ID, db()).cueNumbers().size(), 6);
}

TEST_F(Commands, TheMenusOfferOnlyWhatBelongsToTheCueScreen)
{
    // The settings are written before the screen opens, and the Website entry below must lead to
    // the address given here.
    writeSiteSettings("[support]\nhelp=https://theatre.example/help\n");
    openEmpty();
    QStringList enabled;
    for (const QAction* title : screen->menu().actions()) {
        for (const QAction* item : title->menu()->actions()) {
            // Separators are actions as well and may be enabled, so they are left out by name of
            // their kind rather than by state.
            if (item->isEnabled() && !item->isSeparator())
                enabled << item->text();
        }
    }
    EXPECT_THAT(enabled, ElementsAre("Undo", "Cut", "Copy", "Paste", "Email List", "App Settings", "About",
                                     "Updates", "User Guide", "Website"));

    choose(MenuItem::SettingsApp);
    // Closes the window again, so that the toolbar button has to bring up Settings by itself.
    ASSERT_TRUE(findWindow<SettingsWin>() && findWindow<SettingsWin>()->close());
    press(*screen, "Settings");
    EXPECT_TRUE(findWindow<SettingsWin>());

    choose(MenuItem::HelpWebsite);
    EXPECT_THAT(user.opened, ElementsAre(QUrl("https://theatre.example/help")));
    EXPECT_TRUE(withModal([&] { choose(MenuItem::SpotEmailList); },
                          [](QWidget& window) { EXPECT_TRUE(window.inherits("SpotEmailWindow")); }));
}

TEST_F(Commands, TheButtonAndADoubleClickOnTheLogoAskForTheMainWindow)
{
    openEmpty();
    const QSignalSpy wanted(screen, &CallerInfo::mainWindowWanted);
    const QPoint logo = screen->content().mapTo(screen, QPoint(60, 45));
    click(logo);
    EXPECT_EQ(wanted.count(), 0);
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {}, logo);
    press(*screen, "Main Screen ");
    // One signal comes from the double click and one from the button; the single click before them
    // gave none.
    EXPECT_EQ(wanted.count(), 2);
}

TEST_F(Commands, CreatePDFOffersToStoreAndPrintsTheScreenEitherWay)
{
    open();
    const QSignalSpy listed(screen, &CallerInfo::pdfsChanged);
    // Types a note, prints with the given answer to the question about saving, and returns the
    // text of the first spot's sheet.
    const auto sheetAfter = [this](const QString& note, Dialogs::Answer answer) {
        clickDetail({1, 0});
        type(note);
        // The answer must be queued first, because the question comes up while the button press is
        // still being handled.
        user.answers = {answer};
        EXPECT_TRUE(withModal([this] { press(*screen, "Create PDF"); },
                              [](QWidget& window) { press(window, "CreatePDF"); }));
        EXPECT_EQ(user.lastMessage.explanation,
                  "If you don't save, your changes will still be included in the new PDF's. ");
        // Read after printing, so that the version number is that of the sheet just made.
        const Shows& show = *Globals::CurrentShow;
        return PdfReader(PdfFiles::sheet(show.ID, show.CueVersion, model().spots(), 0, SheetFormat::OneSpot))
            .text();
    };

    // Without saving, the note is on the sheet but not in the database, and the change stays
    // pending.
    EXPECT_TRUE(sheetAfter("Pending", Alternate).contains("Pending"));
    EXPECT_TRUE(Globals::Cueschanged);
    EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, "Note c1 s1");

    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_TRUE(sheetAfter("Kept", Action).contains("Kept"));
    EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, "Kept");
    EXPECT_EQ(listed.count(), 2);
    // Two printings have raised the version to 2, whether or not the cues were stored.
    EXPECT_THAT(labelsOf(*screen),
                testing::Contains("Current PDF Version: (2) " + Globals::CurrentShow->CueVersionDesc));
    EXPECT_TRUE(withModal([this] { press(*screen, "Email Cues"); }, [](QWidget&) {}));
}
