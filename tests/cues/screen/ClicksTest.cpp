/*
 * Sends mouse, key and wheel input to the cue grid and checks which painted button, pop-up field
 * or empty area receives it. Clicks are aimed by row, column and a pixel offset inside the cell,
 * so the numbers depend on the painted layout: columns are 253 pixels wide, rows 176 high. Row 0
 * is a scene's own row, which puts the first cue in row 1. Text typed into a pop-up reaches the
 * model when the pop-up is left, and results are read back from the model, the Undo menu and the
 * stored show.
 */
#include "ScreenTest.h"
#include "cues/cells/CellPopup.h"
#include "state/Globals.h"
#include "support/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;
using enum Dialogs::Answer;

using Clicks = ScreenTest;

// Builds a cue from nothing with clicks and keys, stores it, and reads it back through a reopened
// screen.
TEST_F(Clicks, ACueIsMadeByHandAndStoredUnderTheRightSpots)
{
    open({.spots = 3, .cues = 0, .scenes = 1});
    click(inCell(*grid().HeadListbox, {0, 0}, {40, 57}));
    ASSERT_EQ(model().rowCount(), 1);
    // One pixel lower the same cell scrolls to the scene's first cue and adds none: after the
    // store, 12.5 is still the sole cue.
    click(inCell(*grid().HeadListbox, {0, 0}, {40, 58}));
    ASSERT_EQ(topRow(), 1);

    clickHead(1, CueNumControl::CueNumText);
    type("12.5");
    key(Qt::Key_Return);
    EXPECT_FALSE(popup());

    clickDetail({1, 0}, CueDetailButton::CueOffButton);
    click(inCell(*grid().DetailListInfo, {1, 0}, CallerFullDetailContainer::characterBox.center()));
    key(Qt::Key_Down);
    // The order of these texts is the tab order of the pop-up. It starts after the character,
    // which the Down key has just picked, and a field inserted in between would shift each later
    // text into the wrong place.
    for (const char* text : {"PICK UP", "80%", "HEAD", "4", "7", "DSL", "On the stairs"}) {
        key(Qt::Key_Tab);
        type(text);
    }

    // The second spot is hidden, and the third takes its place.
    ASSERT_TRUE(withModal([&] { press(*screen, "Views"); },
                          [](QWidget& chooser) {
                              press(chooser, "2");
                              press(chooser, "Refresh");
                          }));
    // Adding 253 to x reaches the second painted column. With spot 2 hidden that column belongs to
    // spot 3, so the edit must arrive in detail column 2 and not in column 1.
    click(inCell(*grid().DetailListInfo, {1, 0}, QPoint(253 + 24, 154)));
    click(inCell(*grid().DetailListInfo, {1, 0}, QPoint(253 + 100, 126)));
    type("Third spot");
    press(*screen, "Store Cues");
    EXPECT_EQ(takeNotice(), "   Cues stored   ");
    // Storing empties the undo history.
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Nothing to Undo"));
    EXPECT_FALSE(labelsOf(*screen).contains("Last Stored: Not Stored"));

    ASSERT_TRUE(screen->close());
    reopen();
    // Hiding a spot does not outlast the screen: after reopening, all three are shown again.
    EXPECT_EQ(grid().SpotListbox->shownColumnCount(), 3);
    EXPECT_THAT(model().cueNumbers(), ElementsAre("12.5"));
    const CueDetail& first = detail(1, 0);
    EXPECT_THAT(QStringList({Globals::charDict.name(first.CharID), first.Actions, first.Intensity, first.Size,
                             QString::number(first.SpotFrame), QString::number(first.Time), first.Location,
                             first.Notes}),
                ElementsAre("Character 1", "PICK UP", "80%", "HEAD", "4", "7", "DSL", "On the stairs"));
    EXPECT_EQ(detail(1, 1).CueType, CueState::NotActive);
    EXPECT_EQ(detail(1, 2).Notes, "Third spot");
    EXPECT_THAT(user.messages, IsEmpty());
}

// Runs one script twice, first on the painted buttons and then on those of the open pop-up. Both
// rounds must give the same cue order and the same scroll position.
TEST_F(Clicks, ACuesButtonsActAlikePaintedAndInThePopup)
{
    using enum CueNumControl;
    loadSampleShow({.cues = 3, .scenes = 1});
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        reopen();
        // Finds the cue by its number, since earlier presses have moved the rows, and scrolls so
        // that the row above it is on top. The result is the cue order after the press, with "-"
        // for a cue that has no number yet.
        const auto pressOn = [&](const char* cue, CueNumControl button) {
            const int row = model().findCue(cue).value();
            grid().jumpTo(row - 1);
            // Opens the pop-up over the head cell, so that the next click meets the pop-up's
            // button instead of the painted one.
            if (live)
                clickHead(row, CueNumText);
            clickHead(row, button);
            return model().cueNumbers().join(' ');
        };

        // This must come before the copy below. In the second round it also shows that a copied
        // cue is forgotten when the screen is reopened.
        EXPECT_EQ(pressOn("1", CuePasteButton), "1 2 3");
        EXPECT_THAT(user.takeMessages(), ElementsAre("No cue selected for copy"));
        EXPECT_EQ(pressOn("1", CueCopyButton), "1 2 3");
        // Copy leaves the pop-up open.
        EXPECT_EQ(popup() != nullptr, live);
        EXPECT_EQ(pressOn("2", CuePasteButton), "1 2 - 3");
        // The pasted cue has gone in after cue 2, at row 3, and carries the notes of cue 1 but not
        // its number.
        EXPECT_EQ(detail(3, 0).Notes, "Note c1 s1");
        EXPECT_EQ(pressOn("-", CueDelButton), "1 2 3");
        EXPECT_EQ(pressOn("1", CueNewButton), "1 - 2 3");
        EXPECT_EQ(topRow(), 1);
        EXPECT_EQ(pressOn("3", UpButton), "1 - 3 2");
        // The view follows the cue that moved. Cue 3 stood in row 4 behind the scene row, 1, - and
        // 2, and goes up to row 3.
        EXPECT_EQ(topRow(), 3);
        EXPECT_EQ(pressOn("1", DownButton), "- 1 3 2");
        EXPECT_EQ(topRow(), 2);
        EXPECT_FALSE(popup());

        // Closing without storing brings back 1 2 3 for the second round. The question asked on
        // the way is then taken off the list, so that it is not counted among that round's
        // messages.
        user.answers = {Alternate};
        screen->close();
        user.takeMessages();
    }
}

TEST_F(Clicks, ButtonsAreHitToTheirPaintedEdgesAlsoWhenScrolledSideways)
{
    // With 300 pixels scrolled away, column 3 starts at 3 * 253 - 300 = 459, so a hit test that
    // ignored the offset would pick another spot.
    open({.spots = 10});
    grid().scrollBy(1, 300);
    const QRect off = CallerFullDetailContainer::buttons.front().box;
    // QRect's bottomRight is the last pixel inside the box, so both corners must count as hits and
    // leave one undo entry apiece.
    for (const QPoint corner : {off.topLeft(), off.bottomRight()})
        click(inCell(*grid().DetailListInfo, {2, 3}, corner));
    EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Cue Off", "Cue Off"));
    EXPECT_EQ(detail(2, 3).Actions, "OFF");

    // One pixel to the left is outside the button, and the click opens the cell's pop-up instead.
    click(inCell(*grid().DetailListInfo, {2, 3}, off.topLeft() - QPoint(1, 0)));
    EXPECT_TRUE(popup());
}

TEST_F(Clicks, ClicksBesideTheCuesAndOtherButtonsDoNothing)
{
    open({.cues = 1, .scenes = 1});
    // Row 0 is the scene and row 1 the one cue, so row 2 lies past the end.
    for (const Cell cell : {Cell{0, 0}, Cell{2, 0}})
        click(inCell(*grid().DetailListInfo, cell, {24, 100}));
    click(inCell(*grid().DetailListInfo, {1, 1}, {253 + 24, 154}));
    click(inCell(*grid().HeadListbox, {1, 0}, {40, 15}));
    click(inCell(*grid().HeadListbox, {2, 0}, {55, 90}));
    // A left press at this very point deletes the cue, as the double click test below relies on;
    // the right button must not.
    QTest::mouseClick(screen->windowHandle(), Qt::RightButton, {},
                      inCell(*grid().HeadListbox, {1, 0}, {55, 90}));
    EXPECT_FALSE(popup());
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(Clicks, APopupLiesOverItsCellOrIsPulledBackIntoTheList)
{
    open({.spots = 10});
    grid().scrollBy(1, 40);
    // The corner is measured before Escape, because the key closes the pop-up.
    const auto openedAt = [this](Cell cell) {
        click(inCell(*grid().DetailListInfo, cell, {60, 10}));
        const QPoint corner = popup()->pos() - grid().DetailListInfo->pos();
        key(Qt::Key_Escape);
        return corner;
    };
    // Column 1 starts at 253 and is shifted left by 40; row 2 is the second one in view and starts
    // at 176. The pop-up sits 2 pixels inside its cell.
    EXPECT_EQ(openedAt({2, 1}), QPoint(253 - 40 + 2, 176 + 2));
    // Column 0 starts at -40, which would put the pop-up at -38, so it is moved right until it is
    // 2 pixels inside the list.
    EXPECT_EQ(openedAt({1, 0}), QPoint(2, 2));
    // Unmoved, the corner would be at 4 * 253 - 40 + 2 = 974 and 2 * 176 + 2 = 354. A pop-up of
    // 249 by 172 would then end at 1223 and 526, beyond a list of 1136 by 490, so it is pulled
    // back to 887 and 318.
    EXPECT_EQ(openedAt({3, 4}), QPoint(1136 - 249, 490 - 172));
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(Clicks, TheSecondPressOfADoubleClickIsNoClick)
{
    open();
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                       inCell(*grid().HeadListbox, {1, 0}, {55, 90}));
    // The first press deletes cue 1 and cue 2 moves up under the pointer. If the second press
    // counted as well, cue 2 would be gone too.
    EXPECT_THAT(model().cueNumbers(), ElementsAre("2", "3", "4", "5", "6"));

    // This pop-up is pulled up so far that its "X" comes to lie under the pointer.
    QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, {},
                       inCell(*grid().DetailListInfo, {2, 0}, {224, 118}));
    ASSERT_TRUE(popup());
    EXPECT_EQ(detail(2, 0).CueType, CueState::Active);
    // A separate click at the same point does reach the "X", which proves that the double click's
    // second press was dropped and did not merely miss.
    click(inCell(*grid().DetailListInfo, {2, 0}, {224, 118}));
    EXPECT_EQ(detail(2, 0).CueType, CueState::NotActive);
}

TEST_F(Clicks, WhateverLeavesAPopupKeepsWhatWasBeingTyped)
{
    loadSampleShow({.spots = 6});
    // For a way out that opens a dialog: checks that the dialog does appear and does nothing in
    // it.
    const auto dismissing = [](std::function<void()> open) { EXPECT_TRUE(withModal(open, [](QWidget&) {})); };
    const std::pair<const char*, std::function<void()>> ways[]{
        {"wheel over the grid", [&] { turnWheel(*grid().DetailListInfo, notchDown); }},
        {"wheel without room", [&] { turnWheel(*grid().HeadListbox, -notchDown); }},
        {"wheel over the pop-up", [&] { turnWheel(*popup(), notchDown); }},
        {"wheel over the spots", [&] { turnWheel(*grid().SpotListbox, notchDown); }},
        {"scroll bar", [&] { grid().XScrollBar->setValue(9); }},
        {"desk", [&] { screen->showLiveCue("1"); }},
        {"resize", [&] { screen->resize(screen->size() - QSize(50, 50)); }},
        {"escape", [&] { key(Qt::Key_Escape); }},
        {"click on the margin", [&] { click(screen->content().mapTo(screen, QPoint(5, 300))); }},
        {"click on another cell's button",
         [&] {
             clickDetail({1, 1}, CueDetailButton::CueCopyButton);
         }},
        {"toolbar", [&] { buttonOf(*screen, "Main Screen ").click(); }},
        {"views", [&] { dismissing([&] { buttonOf(*screen, "Views").click(); }); }},
        {"close box", [&] { EXPECT_FALSE(screen->close()); }},
    };
    // The name of the way is also the text typed, so a failure tells which one lost it. Every
    // round stores its text, and the next must replace it with a different one.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        reopen();
        clickDetail({1, 0});
        type(name);
        leave();
        // Some ways close the pop-up only after events have been handled, hence the wait.
        EXPECT_TRUE(waitUntil([&] { return !popup(); }));
        EXPECT_EQ(detail(1, 0).Notes, name);
        // Exactly one entry is expected, also where the way out is a Copy or a refused close.
        EXPECT_THAT(entriesOf("Undo"), ElementsAre("Select Undo point .. ", "Cue Notes"));

        user.answers = {Action};
        ASSERT_TRUE(screen->close());
        EXPECT_EQ(stored()->detail(model().row(1), 0).Notes, name);
    }
}

TEST_F(Clicks, UndoSeesWhatWasBeingTyped)
{
    open();
    clickDetail({1, 0});
    type("Taken back");
    choose(MenuItem::EditUndo);
    // The typed text is first entered as an edit of its own, and Undo then takes back that edit
    // rather than an older one.
    EXPECT_EQ(takeNotice(), " Undo: Cue Notes complete   ");
    EXPECT_FALSE(popup());
    EXPECT_EQ(detail(1, 0).Notes, "Note c1 s1");
}

TEST_F(Clicks, APopupsOwnListsAndDialogsLeaveItOpen)
{
    open();
    clickDetail({1, 0});
    auto* sizes = popup()->findChild<QComboBox*>("SizeText");
    sizes->showPopup();
    // The list of a combo box is a window of its own, so this press lands outside the pop-up's
    // window.
    QTest::mousePress(sizes->view()->viewport(), Qt::LeftButton);
    sizes->hidePopup();
    ASSERT_TRUE(popup());

    ASSERT_TRUE(withModal([&] { press(*popup(), "M"); },
                          [](QWidget& chooser) {
                              // Waits until the dialog has the focus, since losing it is what
                              // might close the pop-up.
                              EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
                              press(chooser, "Cancel");
                          }));
    ASSERT_TRUE(popup());

    // Nor does the way to Cut, Copy and Paste close it.
    QTest::mouseClick(&screen->menu(), Qt::LeftButton, {}, {screen->width() - 5, 5});
    EXPECT_TRUE(popup());
}
