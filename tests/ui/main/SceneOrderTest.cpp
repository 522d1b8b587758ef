/*
 * Checks how scenes are reordered, by arrow cells and by dragging, and how new ones are placed.
 * Each test opens a show with a given number of scenes, makes its moves in the list and compares
 * the result with rows read afresh from the database. The order helper ties the visible list, the
 * shared scenes and the stored rows together, so a move that reaches only one of them fails.
 */
#include "MainTest.h"
#include "data/Finders.h"
#include "state/Globals.h"
#include "ui/common/RecordList.h"

#include <QScrollBar>
#include <QTest>

using testing::ElementsAre;

namespace {

// List columns whose cells act as arrows: a click moves that row's scene one place.
constexpr int up = 2;
constexpr int down = 3;

class SceneOrder : public MainTest
{
protected:
    // The change is the SET part of an UPDATE and applies to every scene. It runs before the show
    // is loaded again, so the list starts from the altered rows.
    void openScenes(int count, const std::string& change = {})
    {
        openShow({.cues = 0, .scenes = count});
        if (!change.empty())
            db().execute("UPDATE Scenes SET " + change);
        shortcut("Ctrl+Alt+R");
        clickTab(Tab::Scenes);
    }

    static std::vector<Scenes> stored()
    {
        return DataBaseModule::FindScenesByShow(Globals::CurrentShow->ID, db());
    }

    /// The list's scenes by their numbers, as in "213". The database and the shared list must agree.
    QString order()
    {
        QStringList names;
        for (const Scenes& scene : stored())
            names << scene.Name;
        EXPECT_EQ(columnOf(list(), 0), names);
        EXPECT_TRUE(Globals::CurrentScenes == stored());
        // Leaves one digit per scene, so it reads clearly only up to nine scenes.
        return names.join("").remove("Scene ");
    }
};

} // namespace

TEST_F(SceneOrder, ArrowsMoveTheClickedSceneAndCloseTheGaps)
{
    // Integer division turns the orders 1, 2, 3, 4 into 0, 7, 7, 14, with a tie and gaps. The
    // types use the old orders and become 9, 8, 7, 6, where 9 has no name.
    openScenes(4, "SceneOrder = SceneOrder / 2 * 7, Type = 10 - SceneOrder");
    EXPECT_THAT(columnOf(list(), 1), ElementsAre("Unknown", "Act Four", "Act Three", "Act Two"));
    clickCell(list(), 0, up);
    EXPECT_EQ(list().selectedRow(), 0);
    clickCell(list(), 3, down);
    EXPECT_EQ(list().selectedRow(), 3);
    // Up on the first row and down on the last change nothing, so the orders aren't renumbered
    // yet.
    EXPECT_EQ(stored().back().Order, 14);

    clickCell(list(), 1, down);
    EXPECT_EQ(order(), "1324");
    EXPECT_EQ(list().selectedRow(), 2);
    for (qint64 place = 0; const Scenes& scene : stored())
        EXPECT_EQ(scene.Order, ++place);
    // The move must keep a type it can't name.
    EXPECT_EQ(stored().front().Type, 9);

    // The second press would move the neighbour back, and opens no editor either.
    EXPECT_FALSE(withModal([&] { doubleClickCell(list(), 1, up); }, [](QWidget&) {}));
    EXPECT_EQ(order(), "3124");
}

TEST_F(SceneOrder, DragMovesASceneUnlessItIsCalledOff)
{
    openScenes(4);
    // Each drag starts from the order the one before it left. Dropping a scene above itself or
    // above the next row changes nothing, a drop past the end makes it last, and one left of the
    // list is ignored.
    const struct
    {
        int row;
        QPoint to;
        const char* order;
    } drags[]{
        {3, above(0), "4123"}, {0, above(2), "1423"}, {1, above(2), "1423"},
        {1, above(1), "1423"}, {0, above(9), "4231"}, {0, QPoint(-30, above(3).y()), "4231"},
    };
    for (const auto& drag : drags) {
        beginDrag(drag.row, drag.to);
        drop(drag.to);
        EXPECT_EQ(order(), drag.order);
    }

    beginDrag(0, above(3));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    drop(above(3));
    EXPECT_EQ(order(), "4231");
}

TEST_F(SceneOrder, DragScrollsALongList)
{
    openScenes(45);
    const QScrollBar& bar = *list().verticalScrollBar();
    // Without a scroll range the wait below would succeed at once and prove nothing.
    ASSERT_GT(bar.maximum(), 0);

    const QPoint below(100, list().viewport()->height() + 5);
    beginDrag(0, below);
    ASSERT_TRUE(waitUntil([&] { return bar.value() == bar.maximum(); }));
    drop(below);
    EXPECT_EQ(stored().back().Name, "Scene 1");
    EXPECT_EQ(list().selectedRow(), 44);
}

TEST_F(SceneOrder, MoveIsStoredWholeOrNotAtAll)
{
    openScenes(3);
    const std::vector<Scenes> before = stored();
    // Scene 3 keeps its number in this move, so the failure is met only because the move writes
    // that row too. Any rows written before it must be undone.
    failAt("UPDATE ON Scenes", "NEW.SceneOrder = 3");
    clickCell(list(), 0, down);

    EXPECT_THAT(user.messages, ElementsAre("Problem saving the Scene information  : disk on fire"));
    EXPECT_TRUE(programEnded);
    EXPECT_TRUE(stored() == before);
}

TEST_F(SceneOrder, NewSceneComesLastAfterDeletes)
{
    openScenes(4);
    // Scenes 3 and 4 remain and keep their orders. A new scene numbered by count would get 3 and
    // tie with Scene 3 instead of coming last.
    for (int deletes = 0; deletes < 2; ++deletes) {
        clickCell(list(), 0, 0);
        answerYes();
        choose("Scene", "Delete");
    }
    ASSERT_TRUE(withModal([&] { shortcut("Ctrl+Alt+J"); },
                          [](QWidget& editor) { fillInAndSave(editor, {"Scene 5"}); }));
    EXPECT_EQ(order(), "345");
    EXPECT_EQ(stored().front().Order, 3);
}
