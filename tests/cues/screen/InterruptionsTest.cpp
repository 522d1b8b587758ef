/*
 * Sets off timers, desk cues and failing writes at awkward moments, such as with a half-typed
 * note, an open list or a dialog on top. The tests fire these themselves: tick("Timer15") brings
 * up the reminder to store, a plain tick moves the loading on, and failAt makes a given database
 * write fail. They then check that typed text ends up in the model or the store, that the undo
 * history fits what was stored, and that windows close or stay as they should.
 */
#include "ScreenTest.h"
#include "cues/cells/CellPopup.h"
#include "cues/screen/Save15window.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

// What comes unasked: the reminder, a jump of the desk, and the end of a load that fails.
using Interruptions = ScreenTest;

TEST_F(Interruptions, TheReminderBlocksInputButNotTheLoadingUntilItIsSwitchedOff)
{
    // Sixty cues take several loading steps, so the grid is still filling when the reminder
    // appears.
    open({.cues = 60});
    tick("Timer15");
    QWidget* reminder = findWindow<Save15window>();
    ASSERT_TRUE(reminder);
    // A second tick must not put another reminder on top of the first.
    tick("Timer15");
    EXPECT_EQ(QApplication::activeModalWidget(), reminder);

    // The reminder is modal, so this click on the delete button must not get through.
    clickHead(1, CueNumControl::CueDelButton);
    EXPECT_FALSE(Globals::Cueschanged);
    tick();
    // Loading has gone on behind the reminder, but 30 of 62 rows show that it is not done.
    EXPECT_EQ(grid().HeadListbox->rowCount(), 30);
    press(*reminder, "Cancel");
    EXPECT_EQ(Globals::CurrentShow->SaveDate, "");

    tick("Timer15");
    reminder = findWindow<Save15window>();
    // Ticks the box and stores with the same window; from then on the timer brings up no reminder.
    press(*reminder,
          "Do not store for the remainder of this session and Stop displaying this warning screen");
    press(*reminder, "Store");
    EXPECT_NE(Globals::CurrentShow->SaveDate, "");
    EXPECT_EQ(takeNotice(), "");

    tick("Timer15");
    EXPECT_FALSE(findWindow<Save15window>());
}

TEST_F(Interruptions, TheRestOfANoteDoesNotAnswerTheReminder)
{
    open();
    clickDetail({1, 0});
    type("On the");
    tick("Timer15");
    // A QPointer, because a key that did answer the reminder could destroy it while the loop still
    // uses it.
    const QPointer<QWidget> reminder = findWindow<Save15window>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reminder));
    // These keys might press a button or dismiss a dialog; coming from someone in the middle of a
    // note, they must do nothing.
    for (const Qt::Key typed : {Qt::Key_S, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
        QTest::keyClick(reminder->windowHandle(), typed);
    ASSERT_EQ(Globals::CurrentShow->SaveDate, "");

    // After Tab has moved the focus to a button, Space is meant as an answer, and the reminder
    // stores.
    QTest::keyClick(reminder->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(reminder->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(popup());
    // The half-typed note was entered into the model before the store, so it is part of it.
    EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, "On the");
}

TEST_F(Interruptions, NoReminderOffersToStoreWhileTheProgramIsEnding)
{
    open();
    failAt("INSERT ON Shows");
    // The timer fires while the message about the failed backup is still being read.
    user.whileReading = [this] { tick("Timer15"); };
    press(*screen, "Backup");
    // There are no unstored cues here, so the failure ends the program. The next test has some,
    // and there the program keeps running.
    ASSERT_TRUE(programEnded);
    EXPECT_FALSE(findWindow<Save15window>());
}

TEST_F(Interruptions, AWriteThatFailsBesideUnstoredCuesLeavesThemToBeStored)
{
    open();
    clickDetail({1, 0});
    // Still in the pop-up at this point; the text has to survive both failures below.
    type("Keep me");
    failAt("INSERT ON Config");
    failAt("INSERT ON Shows");

    // Its place cannot be written, which nobody needs to hear of.
    press(*screen, "Settings");
    ASSERT_TRUE(findWindow<SettingsWin>());
    EXPECT_TRUE(findWindow<SettingsWin>()->close());
    EXPECT_THAT(user.messages, IsEmpty());

    press(*screen, "Backup");
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre("Problem saving the Show information  : disk on fire\n\nLumivane keeps running, "
                    "because the cues on screen are not stored yet. Store them once the problem is put "
                    "right."));
    EXPECT_FALSE(programEnded || Globals::ForceQuit);

    stopFailing();
    press(*screen, "Store Cues");
    EXPECT_EQ(takeNotice(), "   Cues stored   ");
    // The edit made before the failures can be stored as soon as writing works again.
    EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, "Keep me");
    EXPECT_TRUE(screen->close());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Interruptions, AJumpAndAStoreUnderAPopupsDialogLoseNothing)
{
    open();
    clickDetail({1, 0});
    type("For both");
    ASSERT_TRUE(withModal([&] { press(*popup(), "M"); },
                          [&](QWidget& chooser) {
                              // The jump takes away the pop-up while the dialog it opened is still
                              // up.
                              screen->showLiveCue("5");
                              // Carries out pending deletions now, so that the dialog goes on
                              // without a pop-up that merely waits to be deleted.
                              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                              tick("Timer15");
                              press(*findWindow<Save15window>(), "Store");
                              press(chooser, "Continue");
                          }));
    EXPECT_FALSE(popup());
    // The six cues are split over two scenes, so cue 5 has both scene rows above it and stands in
    // row 6.
    EXPECT_EQ(topRow(), 6);
    EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, "For both");

    // The mirror came after the store, so it is still to be saved.
    EXPECT_EQ(detail(1, 1).Notes, "For both");
    EXPECT_TRUE(Globals::Cueschanged);
    // The store has emptied the history of the typed note, leaving just the mirror.
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Mirror Vererov"));
}

TEST_F(Interruptions, NoOpenListOutlivesWhatItOffers)
{
    open();
    clickDetail({1, 0});
    type("Typed");
    // The open list belongs to the pop-up, so it has to vanish along with it when the desk jumps.
    popup()->findChild<QComboBox*>("SizeText")->showPopup();
    screen->showLiveCue("5");
    EXPECT_FALSE(QApplication::activePopupWidget());

    // The reminder's store would empty the history under this menu.
    ASSERT_EQ(openDropDown("Undo").actions().size(), 2);
    tick("Timer15");
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(Interruptions, ALoadThatFailsUnderADialogTakesOnlyTheScreen)
{
    openEmpty();
    // With no scenes left, the load fails at the tick below, while the address window is open.
    db().execute("DELETE FROM Scenes");
    EXPECT_TRUE(withModal([&] { choose(MenuItem::SpotEmailList); },
                          [&](QWidget& addresses) {
                              tick();
                              // The screen is deleted, yet the dialog opened from it has to stay
                              // visible.
                              EXPECT_TRUE(waitUntil([&] { return !screen; }));
                              EXPECT_TRUE(addresses.isVisible());
                          }));
    EXPECT_EQ(user.messages.size(), 1);
}
