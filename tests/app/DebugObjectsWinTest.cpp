/*
 * Opens the debug window and checks its two reports: the count of live objects by class, with
 * details of a clicked class, and the dump of an open cue screen's model. The fixture shows the
 * window first, and the tests then work it by button presses and cell clicks.
 */
#include "app/DebugObjectsWin.h"

#include "cues/screen/CallerInfo.h"
#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/Controls.h"

#include <QScopedValueRollback>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

class DebugWindow : public AppTest
{
protected:
    DebugWindow() { window->show(); }

    QString details() const { return window->findChild<TextArea*>()->text(); }

    debugObjectsWin* window = new debugObjectsWin; // Deletes itself on closing.
};

} // namespace

TEST_F(DebugWindow, CountsAndInspectsTheLiveObjects)
{
    // Switched on before the objects below are made, and restored when the test ends.
    const QScopedValueRollback counting(Globals::DebugOjects, true);
    const Spot spot{.ID = 4, .ShowID = 9};
    const Spot copy = spot;
    // Made and destroyed at once, so that the class is listed with a count of 0.
    std::optional<Scenes>(std::in_place).reset();
    const std::vector<CueDetail> many(1000);

    auto& classes = *window->findChild<QTreeWidget*>();
    press(*window, "GetInfo");
    ASSERT_THAT(columnOf(classes, 0), ElementsAre("CueDetail", "Scenes", "Spot"));
    EXPECT_THAT(columnOf(classes, 1), ElementsAre("1000", "0", "2"));

    clickCell(classes, 2, 1);
    // The block is expected twice, once for each of the two spots, and each block ends with two
    // numbered reference lines.
    EXPECT_THAT(
        details().toStdString(),
        testing::MatchesRegex("(ID = 4\nShowID = 9\n=+ Refs =+\n([01] : [0-9]+ : Spot : 1\n){2}){2}"));
    clickCell(classes, 1, 0);
    EXPECT_EQ(details(), "");
    clickCell(classes, 0, 0);
    EXPECT_EQ(details().count(" : CueDetail : "), 1000);
}

TEST_F(DebugWindow, DumpsTheModelOfAnOpenCueScreenOnly)
{
    loadSampleShow();
    press(*window, "ShowDict");
    EXPECT_EQ(details(), "");

    const CallerInfo* screen = showWindow<CallerInfo>();
    // The model is not there as soon as the window is, so the dump has to wait for it.
    ASSERT_TRUE(waitUntil([screen] { return screen->model(); }));
    press(*window, "ShowDict");
    EXPECT_THAT(details().toStdString(),
                testing::StartsWith(" key:spots : Dictionary\n \tkey:1 : Dictionary\n"));
}
