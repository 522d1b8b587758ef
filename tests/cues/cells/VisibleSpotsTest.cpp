/*
 * Tests the modal window in which spots are ticked for display: accepting it returns one flag per
 * spot, while Escape returns nothing.
 */
#include "cues/cells/VisibleSpotsWindow.h"
#include "support/AppTest.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

using Flags = std::vector<bool>;

class VisibleSpotsTest : public AppTest
{
protected:
    static std::optional<Flags> choose(const Flags& flags, const std::function<void(QWidget&)>& use)
    {
        // ask() returns only when the window has closed, so use works on the open window and
        // choice is filled in afterwards.
        std::optional<Flags> choice;
        EXPECT_TRUE(withModal([&] { choice = VisibleSpotsWindow::ask(flags); }, use));
        return choice;
    }

    // Presses those buttons and boxes, then the key.
    static std::optional<Flags> choose(const Flags& flags, const QStringList& captions, Qt::Key key)
    {
        return choose(flags, [&](QWidget& window) {
            for (const QString& caption : captions)
                press(window, caption);
            QTest::keyClick(&window, key);
        });
    }
};

TEST_F(VisibleSpotsTest, OnlyRefreshGivesTheTicks)
{
    const Flags shown{true, false, true};
    EXPECT_EQ(choose(shown, {}, Qt::Key_Return), shown);
    // Starting from on, off, on, "Select All" ticks all three and "3" then takes the last one off
    // again.
    EXPECT_EQ(choose(shown, {"Select All", "3"}, Qt::Key_Return), (Flags{true, true, false}));
    EXPECT_EQ(choose(shown, {"Deselect All"}, Qt::Key_Return), Flags(3, false));
    EXPECT_EQ(choose(shown, {"Select All"}, Qt::Key_Escape), std::nullopt);
}

TEST_F(VisibleSpotsTest, GrowsWithTheSpotsWhateverSizeItLastHad)
{
    // The 36 comes after the 99 on purpose: a height carried over from the larger window would
    // show up in place of 209.
    for (const auto& [spots, height] : {std::pair(8, 197), std::pair(99, 429), std::pair(36, 209)}) {
        choose(Flags(spots, true), [spots = spots, height = height](QWidget& window) {
            EXPECT_EQ(window.height(), height);
            EXPECT_TRUE(window.rect().contains(buttonOf(window, QString::number(spots)).geometry()));
            EXPECT_TRUE(window.rect().contains(window.childrenRect()));
        });
    }
}

} // namespace
