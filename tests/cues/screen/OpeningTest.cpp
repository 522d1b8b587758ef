/*
 * Covers the life of the cue screen: the stepwise loading, the header texts, commands given too
 * early, failing loads and stores, and closing with unsaved edits. openEmpty gives a screen whose
 * show is not loaded yet, and tick runs the next loading step, so a test can act or damage the
 * database in between. Answers to the screen's questions are queued in advance in user.answers,
 * and stored() reads the database afresh to compare it with what is on screen.
 */
#include "ScreenTest.h"
#include "cues/screen/Save15window.h"
#include "state/Globals.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Truly;
using enum Dialogs::Answer;

using Opening = ScreenTest;

TEST_F(Opening, FillsTheGridStepByStepAndThenWritesTheHeader)
{
    // Markup and a percent sign in the title must appear as typed, neither rendered nor taken for
    // a placeholder.
    Shows& show = loadSampleShow({.cues = 43, .title = "<b>A %2 B</b>"});
    // Year, month, day, hour, minute and second without separators; the header shows it as
    // 05/03/2024 @ 19:32:07.
    show.SaveDate = "20240305193207";
    show.CueVersion = 7;
    show.CueVersionDesc = "First dress";
    screen = showWindow<CallerInfo>();
    EXPECT_TRUE(Globals::CueWindowVisible);
    // The window is up before its model exists, so code that runs this early has to cope with
    // having none.
    EXPECT_FALSE(screen->model());

    ASSERT_TRUE(waitUntil([&] { return title() == "<b>A %2 B</b> (1)"; }));
    // 43 cues and two scene rows make 45 rows, and the last two stay in view at the end of the
    // scroll range: 45 - 2 = 43.
    EXPECT_EQ(grid().YScrollBar->maximum(), 43);
    EXPECT_THAT(labelsOf(*screen), ElementsAre("Last Stored: 05/03/2024 @ 19:32:07", "<b>A %2 B</b> (1)",
                                               "Current PDF Version: (7) First dress"));

    screen->close();
    EXPECT_FALSE(Globals::CueWindowVisible);
    reopen();
    EXPECT_EQ(title(), "Initialising Scene and Cue display (20)");
    tick();
    EXPECT_EQ(title(), "Initialising Scene and Cue display (30)");
    // The scroll range grows with the rows loaded so far: 30 - 2 = 28.
    EXPECT_EQ(grid().YScrollBar->maximum(), 28);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Opening, TheHeadersTextsNeverOverlap)
{
    // Twelve characters repeated 14 times, 168 in all, are far too long for the narrowest window.
    const QByteArray longTitle = QByteArray("The Tempest ").repeated(14);
    for (const char* title : {"Cats", longTitle.constData()}) {
        Shows& show = loadSampleShow({.cues = 30, .title = title});
        show.SaveDate = "20240305193207";
        show.CueVersion = 7;
        show.CueVersionDesc = QString("First dress ").repeated(5);
        reopen();
        // The minimum size leaves the texts the least room.
        screen->resize(screen->minimumSize());

        // Two captions of the filling, and then the title.
        for (int step = 0; step < 3; ++step, tick()) {
            int end = 0;
            for (const QLabel* label : screen->content().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                // Works out where the text itself falls inside its label, since a label can be
                // much wider than what it shows.
                const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), label->sizeHint(),
                                                       label->geometry());
                // exchange hands back the right end of the label before and keeps this one's for
                // the next round, so neighbours are compared from left to right. The first label
                // is compared with 0.
                EXPECT_GT(text.left(), std::exchange(end, text.right())) << qPrintable(label->text());
            }
        }
        screen->close();
    }
}

TEST_F(Opening, CommandsDoNothingBeforeTheShowIsLoaded)
{
    openEmpty();
    // A full copy, so that a change to any field of the show that the comparison covers is
    // noticed.
    const Shows before = *Globals::CurrentShow;
    // Pretends that there are edits; a loaded screen would ask about them on closing, this one
    // must not.
    Globals::Cueschanged = true;

    for (const char* button : {"Store Cues", "Create PDF", "Swap Spot", "Views"})
        EXPECT_FALSE(withModal([&] { press(*screen, button); }, [](QWidget&) {})) << button;
    choose(MenuItem::EditUndo);
    EXPECT_THAT(entriesOf("Go To Cue"), IsEmpty());
    EXPECT_THAT(entriesOf("GoTo Scene"), IsEmpty());
    choose("Undo", "Nothing to Undo");
    turnWheel(*grid().DetailListInfo, notchDown);
    // Uses a plain position in the list, because there are no cells to aim at yet.
    click(grid().HeadListbox->mapTo(screen, QPoint(40, 80)));
    tick("Timer15");
    // The reminder does appear this early, but its Store must leave the show untouched.
    press(*findWindow<Save15window>(), "Store");
    EXPECT_EQ(takeNotice(), "");
    EXPECT_EQ(*Globals::CurrentShow, before);

    // Leaves a reminder open on purpose: closing the screen has to take it along.
    tick("Timer15");
    EXPECT_TRUE(screen->close());
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_FALSE(findWindow<Save15window>());
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(Opening, ACueFiredDuringTheFirstSecondIsNotMissed)
{
    openEmpty({.cues = 60});
    // The cue arrives before there is a row to scroll to, so it has to be remembered until the
    // load gets there.
    screen->showLiveCue("50");
    tick();
    EXPECT_EQ(topRow(), model().findCue("50"));
}

TEST_F(Opening, ALoadThatFailsSaysSoAndClosesTheScreen)
{
    // Damages the database after the window has opened but before the tick reads it, then returns
    // the messages shown while the screen closed itself.
    const auto closedAfter = [this](const char* sql) {
        openEmpty();
        db().execute(sql);
        tick();
        EXPECT_FALSE(Globals::CueWindowVisible);
        EXPECT_TRUE(waitUntil([this] { return !screen; }));
        return user.takeMessages();
    };
    EXPECT_THAT(closedAfter("DELETE FROM Spots"),
                ElementsAre("No Spots defined for this show, cue updates cannot proceed"));

    // Even when the window is gone before the user has read the message.
    user.whileReading = [this] {
        screen->close();
        // Destroys the window at once, so that it is already gone when the message returns to the
        // code that showed it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    EXPECT_THAT(closedAfter("DROP TABLE CueDetail"),
                ElementsAre(Truly([](const QString& text) { return text.startsWith("Problem reading"); })));
}

TEST_F(Opening, ClosingWithChangesAsksAndDoesAsAnswered)
{
    open();
    clickHead(1, CueNumControl::CueDelButton);

    // One answer for each of the three closes below: Cancel keeps the screen, Alternate drops the
    // edits and Action stores them.
    user.answers = {Cancel, Alternate, Action};
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(user.lastMessage.explanation, "If you don't save, your changes will be lost. ");
    EXPECT_TRUE(Globals::CueWindowVisible && Globals::Cueschanged);
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Delete Cue"));

    EXPECT_TRUE(screen->close());
    reopen();
    // All six cues are back, so the deletion was dropped and never reached the database.
    EXPECT_EQ(model().cueNumbers().size(), 6);

    clickHead(1, CueNumControl::CueDelButton);
    EXPECT_TRUE(screen->close());
    EXPECT_THAT(stored()->cueNumbers(), ElementsAre("2", "3", "4", "5", "6"));
    // The three questions are the only messages; storing on close adds none.
    EXPECT_EQ(user.messages.size(), 3);
}

TEST_F(Opening, AStoreThatFailsKeepsEveryEditOnScreenForTheNextStore)
{
    open();
    clickDetail({1, 0});
    type("Stay with him");
    clickHead(2, CueNumControl::CueDelButton);
    // The store breaks at this write, and nothing of it may remain in the database.
    failAt("UPDATE ON Shows");
    press(*screen, "Store Cues");
    const QString failed = "Problem saving the Show information  : disk on fire\n\nThe cues were NOT stored. "
                           "Every change is still on screen, and Store Cues can be tried again.";
    EXPECT_THAT(user.takeMessages(), ElementsAre(failed));
    EXPECT_FALSE(programEnded || Globals::ForceQuit);
    EXPECT_EQ(takeNotice(), "");
    EXPECT_EQ(title(), "Sample (1)");
    EXPECT_TRUE(Globals::Cueschanged);
    // The history is emptied by a store that succeeds, not by one that fails, so both edits can
    // still be undone.
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Delete Cue", "Cue Notes"));

    // Its Save fails the same way, and the screen stays.
    user.answers = {Action};
    EXPECT_FALSE(screen->close());
    // Message 0 is the question about saving and message 1 the failure. value gives an empty
    // string, not a crash, if the second is missing.
    EXPECT_EQ(user.takeMessages().value(1), failed);
    EXPECT_EQ(stored()->cueNumbers().size(), 6);

    stopFailing();
    press(*screen, "Store Cues");
    EXPECT_EQ(takeNotice(), "   Cues stored   ");
    EXPECT_TRUE(screen->close());
    EXPECT_THAT(user.messages, IsEmpty());
    const std::unique_ptr<CueModel> after = stored();
    // Both edits arrive together with the retry: cue 2 is gone, and cue 1 in row 1 has its note.
    EXPECT_EQ(after->cueNumbers().size(), 5);
    EXPECT_EQ(after->detail(after->row(1), 0).Notes, "Stay with him");
}
