/*
 * Checks how the grid scrolls, fills and paints, by comparing the scroll bars with where the lists
 * put their cells and with grabbed pictures. Rows include the scenes' own: in the default sample
 * show, row 0 is a scene, rows 1 to 3 are cues 1 to 3, row 4 is the second scene and rows 5 to 7
 * are cues 4 to 6. Two rows fit in view, so the last top row is 8 - 2 = 6. The vertical bar counts
 * rows, the horizontal one pixels.
 */
#include "ScreenTest.h"
#include "state/Globals.h"
#include "support/Widgets.h"

#include <QScrollBar>

using testing::ElementsAre;

namespace {

class Scrolling : public ScreenTest
{
protected:
    // Returns pixels, after checking that both lists that move sideways stand where the bar says.
    int offset()
    {
        EXPECT_EQ(grid().SpotListbox->CellPos({}).x(), -grid().XScrollBar->value());
        EXPECT_EQ(grid().DetailListInfo->CellPos({}).x(), -grid().XScrollBar->value());
        return grid().XScrollBar->value();
    }
};

} // namespace

TEST_F(Scrolling, TheWheelCountsRowsAndColumnsAndAddsUpFractions)
{
    open({.spots = 10});
    // A turn upwards at the top must neither move the grid nor be saved up against the next turns.
    turnWheel(*grid().DetailListInfo, -notchDown);
    EXPECT_EQ(topRow(), 0);
    turnWheel(*grid().HeadListbox, notchDown);
    turnWheel(*grid().YScrollBar, notchDown);
    EXPECT_EQ(topRow(), 2);
    // A third of a notch is 40 of 120 units, so the first two turns add up to 80 and move nothing,
    // and the third completes a row.
    for (const int expected : {2, 2, 3}) {
        turnWheel(*grid().DetailListInfo, notchDown / 3);
        EXPECT_EQ(topRow(), expected);
    }
    // Far more than there is to scroll, to show that the bar stops at its end.
    turnWheel(*grid().DetailListInfo, notchDown * 100);
    EXPECT_EQ(topRow(), 6);
    EXPECT_EQ(offset(), 0);

    // Over the spots a vertical notch moves sideways, by one column of 253 pixels; the bar below
    // gets a horizontal notch.
    turnWheel(*grid().SpotListbox, notchDown);
    turnWheel(*grid().XScrollBar, notchDown.transposed());
    EXPECT_EQ(offset(), 2 * 253);
    // At a width of 1136, four whole columns fit, so ten spots end at 10 - 4 = 6 columns.
    turnWheel(*grid().SpotListbox, notchDown * 100);
    EXPECT_EQ(offset(), 6 * 253);
    EXPECT_EQ(topRow(), 6);

    // With 300 pixels more, a fifth column fits and the end moves back to 5, so the grid has to
    // follow.
    screen->resize(screen->size() + QSize(300, 0));
    EXPECT_TRUE(waitUntil([&] { return offset() == 5 * 253; }));
}

TEST_F(Scrolling, ArrowsScrollUnlessAListOrAPopupHasTheFocus)
{
    open({.spots = 10});
    // Net effect of the four keys is one row down and one step right. A step right is a single
    // pixel, not a column, so (1, 1) means one pixel and one row.
    const auto pressArrows = [this] {
        for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right})
            key(arrow);
        return QPoint(offset(), topRow());
    };
    EXPECT_EQ(pressArrows(), QPoint(1, 1));
    grid().XScrollBar->setFocus();
    EXPECT_EQ(pressArrows(), QPoint(2, 2));
    buttonOf(*screen, "Views").setFocus();
    EXPECT_EQ(pressArrows(), QPoint(3, 3));

    // Row 3 is the top row by now, so its number box is in view. The click opens a pop-up, which
    // then keeps the arrows to itself.
    clickHead(3, CueNumControl::CueNumText);
    EXPECT_EQ(pressArrows(), QPoint(3, 3));
    key(Qt::Key_Escape);
    EXPECT_FALSE(popup());
    // No pop-up is left here, so the unchanged position covers the case of a list having the
    // focus.
    EXPECT_EQ(pressArrows(), QPoint(3, 3));
}

TEST_F(Scrolling, NobodyWaitsForTheStepwiseFilling)
{
    // Each scene holds 25 cues and takes 26 rows. Cue 90 lies in the fourth, at row 90 + 4 - 1 =
    // 93, and Scene 3 starts at 2 * 26 = 52.
    loadSampleShow({.cues = 100, .scenes = 4});
    const struct
    {
        const char* name;
        std::function<void()> act;
        int top;
    } cases[]{
        {"cue", [&] { choose("Go To Cue", "90"); }, 93},
        {"scene", [&] { choose("GoTo Scene", "Scene 3"); }, 52},
        {"wheel", [&] { turnWheel(*grid().DetailListInfo, notchDown * 40); }, 40},
        {"bar", [&] { grid().YScrollBar->setValue(17); }, 17},
        {"insert", [&] { clickHead(1, CueNumControl::CueNewButton); }, 1},
        {"move", [&] { clickHead(1, CueNumControl::DownButton); }, 2},
    };
    for (const auto& [name, act, top] : cases) {
        SCOPED_TRACE(name);
        reopen();
        // Scrolling sideways does not complete the filling: 20 rows are still the count when the
        // action comes.
        turnWheel(*grid().SpotListbox, notchDown);
        ASSERT_EQ(grid().HeadListbox->rowCount(), 20);
        act();
        EXPECT_EQ(topRow(), top);
        // Whichever way the action came in, the rest of the rows must be there right after it,
        // without a tick.
        EXPECT_EQ(grid().DetailListInfo->rowCount(), model().rowCount());
        tick();
        EXPECT_EQ(title(), "Sample (1)");
        // An answer is laid ready in case closing asks for one. The window has to be gone before
        // the next round opens its own.
        user.answers = {Dialogs::Answer::Alternate};
        ASSERT_TRUE(screen->close());
    }
}

TEST_F(Scrolling, DeletingAtTheEndLeavesTheListsWhereTheBarSays)
{
    open();
    choose("Go To Cue", "6");
    ASSERT_EQ(topRow(), 6);
    // Row 7 is cue 6. Seven rows remain, so the last possible top row drops to 5; deleting row 6,
    // cue 5, brings it to 4.
    clickHead(7, CueNumControl::CueDelButton);
    EXPECT_EQ(topRow(), 5);
    clickHead(6, CueNumControl::CueDelButton);
    EXPECT_EQ(topRow(), 4);
    EXPECT_THAT(model().cueNumbers(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(Scrolling, GoToCueIsNeverStaleAndTheFirstOfTwoEqualNumbersWins)
{
    loadSampleShow();
    // Changed in the database before the window opens, so the blanks and the ampersand arrive by
    // loading, not by typing.
    db().execute("UPDATE CueHeader SET UserNumber = ' a&b ' WHERE UserNumber = '4'");
    reopen();
    choose("Go To Cue", "a&&b");
    EXPECT_EQ(topRow(), 5);

    choose("GoTo Scene", "Scene 1");
    // Swaps cues 1 and 2, so the menu has to list 2 before 1.
    clickHead(1, CueNumControl::DownButton);
    clickHead(3, CueNumControl::CueNumText);
    type("A&B");
    EXPECT_THAT(entriesOf("Go To Cue"), ElementsAre("2", "1", "A&&B", "a&&b", "5", "6"));
    // Picks the later entry, of row 5, yet lands on row 3: the numbers match without regard to
    // case, and the first match wins.
    choose("Go To Cue", "a&&b");
    EXPECT_EQ(topRow(), 3);
}

TEST_F(Scrolling, ACellThatIsPartlyInViewShowsAllOfThatPart)
{
    open({.spots = 10});
    grid().scrollBy(1, 0);
    for (CellList* list : std::initializer_list<CellList*>{grid().SpotListbox, grid().DetailListInfo}) {
        // One full picture serves as the measure for the partial repaints, whose edges cut through
        // cells at changing places.
        const QImage whole = list->grab().toImage();
        for (int cut = 1; cut < 250; cut += 7) {
            // For cut 8 the part starts at (8, 2). Clipping to the list keeps the copy from
            // reaching outside the picture.
            const QRect part = QRect(cut, cut / 4, 300, 120) & list->rect();
            ASSERT_EQ(list->grab(part).toImage(), whole.copy(part)) << cut;
        }
    }
}

// The lists are opaque, and leave the background out under the cells that cover it: whatever lay there
// before must never show, not under a scene's band, a gap, a cell cut off at an edge or a translucent one.
TEST_F(Scrolling, ARepaintCoversWhatLayUnderTheLists)
{
    open({.spots = 10});
    grid().scrollBy(0, 1);
    for (const QColor active : {QColor(Qt::cyan), QColor(0, 0, 255, 100)}) {
        Globals::InterfaceConfig = {.CueColourOption = INT_Config::Colours::Custom,
                                    .CueActiveColour = active};
        for (CellList* list : std::initializer_list<CellList*>{grid().SpotListbox, grid().HeadListbox,
                                                               grid().DetailListInfo}) {
            for (const QRect part : {list->rect(), QRect(37, 23, 300, 200) & list->rect()}) {
                // Paints without DrawWindowBackground, so that Qt does not fill in behind the
                // list. A pixel left out, or blended with what lies below, comes out different
                // over magenta and over green.
                const auto paintedOver = [&](const QColor& under) {
                    QImage picture(part.size(), QImage::Format_ARGB32_Premultiplied);
                    picture.fill(under);
                    list->render(&picture, {}, QRegion(part), QWidget::DrawChildren);
                    return picture;
                };
                ASSERT_EQ(paintedOver(Qt::magenta), paintedOver(Qt::green)) << active.alpha() << part.x();
            }
        }
    }
}

TEST_F(Scrolling, OnlyTheLiveCueIsGreenAndAnUnknownOneLeavesTheGridWhereItIs)
{
    open();
    const auto greenRows = [this] {
        const QImage column = grid().HeadListbox->grab().toImage();
        QList<int> rows;
        // Samples one pixel per row, 10 below its upper edge. The division gives the row within
        // the view, and topRow() turns that into a row of the grid.
        for (int y = 10; y < column.height(); y += GridList::rowHeight) {
            if (column.pixelColor(8, y) == QColor(50, 205, 50))
                rows << topRow() + y / GridList::rowHeight;
        }
        return rows;
    };
    screen->showLiveCue("5");
    EXPECT_THAT(greenRows(), ElementsAre(6));
    screen->showLiveCue("6");
    EXPECT_THAT(greenRows(), ElementsAre(7));
    for (const char* unlisted : {"99", ""}) {
        screen->showLiveCue(unlisted);
        EXPECT_THAT(greenRows(), ElementsAre());
        // With no such cue the green goes away, but the grid stays where cue 6 left it.
        EXPECT_EQ(topRow(), 6);
    }
}
