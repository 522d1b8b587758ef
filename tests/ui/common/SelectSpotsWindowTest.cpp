/*
 * Opens the window that asks which spots to use, works it as a user would and checks the answer.
 * choose runs the modal window and hands it to a function that presses its controls; what comes
 * back is one flag for each spot, or nothing if the window was left without Continue.
 */
#include "ui/common/SelectSpotsWindow.h"

#include "support/AppTest.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QTest>

namespace {

using Choice = std::optional<std::vector<bool>>;

class SelectSpotsWindowTest : public AppTest
{
protected:
    static Choice choose(const std::function<void(QWidget&)>& use)
    {
        Choice choice;
        EXPECT_TRUE(withModal([&] { choice = SelectSpotsWindow::ask("Which spots?"); }, use));
        return choice;
    }
};

TEST_F(SelectSpotsWindowTest, OnlyContinueGivesAChoice)
{
    loadSampleShow({.spots = 3});
    // All boxes start ticked and a press on a number turns that one over: "2" then "Continue"
    // gives true, false, true. In the fourth case all are cleared, all ticked again and the first
    // turned off.
    const struct
    {
        QStringList presses;
        Choice choice;
    } cases[]{
        {{"2", "Continue"}, {{true, false, true}}},
        {{"Continue"}, {{true, true, true}}},
        {{"Deselect All", "Continue"}, {{false, false, false}}},
        {{"Deselect All", "Select All", "1", "Continue"}, {{false, true, true}}},
        {{"2", "Cancel"}, std::nullopt},
        {{"2"}, std::nullopt}, // The close box.
    };
    for (const auto& each : cases) {
        const Choice choice = choose([&](QWidget& window) {
            for (const QString& caption : each.presses)
                press(window, caption);
        });
        EXPECT_EQ(choice, each.choice) << qPrintable(each.presses.join(", "));
    }
}

TEST_F(SelectSpotsWindowTest, EveryBoxOfALargeShowCanBeReached)
{
    for (const int spots : {24, 25, 31, 99}) {
        loadSampleShow({.spots = spots, .cues = 0});
        const Choice choice = choose([](QWidget& window) {
            // childAt gives the topmost control at a point. For the corner of a box it gives that
            // box only if the corner is inside the window and nothing covers it.
            for (const QCheckBox* box : window.findChildren<QCheckBox*>())
                EXPECT_EQ(window.childAt(box->mapTo(&window, box->rect().bottomRight())), box);
            // Escape must not close this window. If it did, there would be no choice at all;
            // instead Return still reaches it and accepts every spot.
            QTest::keyClick(&window, Qt::Key_Escape);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        EXPECT_EQ(choice, std::vector<bool>(spots, true));
    }
}

} // namespace
