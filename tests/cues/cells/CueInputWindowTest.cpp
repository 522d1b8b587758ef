/*
 * Tests the pop-up for a cue's number: typed text must reach the header, trimmed and as a single
 * undo entry, whichever way the pop-up is left. Its buttons only report through the pressed
 * signal, so the tests carry out copy and paste themselves and check that the number was stored
 * before the signal came.
 */
#include "cues/cells/CueInputWindow.h"

#include "PopupTest.h"

namespace {

class CueInputWindowTest : public PopupTest
{
protected:
    CueInputWindow& open() { return PopupTest::open<CueInputWindow>(header); }

    CueHeader& header = model.GetIDdict<CueHeader>(firstCue.id);
};

TEST_F(CueInputWindowTest, EveryWayOutKeepsTheNumberAsOneUndoEntry)
{
    const std::function<void()> waysOut[]{
        [&] { key(Qt::Key_Return); },
        [&] { key(Qt::Key_Escape); },
        [&] { popup->close(); },
        [&] {
            key(Qt::Key_Tab);
            EXPECT_TRUE(Globals::Cueschanged);
            key(Qt::Key_Enter);
        },
    };
    for (const auto& leave : waysOut) {
        Globals::Cueschanged = false;
        QStringList atClose;
        // Notes the number at the moment of closing, so a listener to closed can rely on finding
        // the new one.
        QObject::connect(&open(), &CellPopup::closed, [&] { atClose << header.UserNumber; });
        type(" 12a ");
        // Typing alone stores nothing; the old number stands until the field is committed.
        EXPECT_EQ(header.UserNumber, "1");
        leave();

        EXPECT_EQ(atClose, QStringList{"12a"});
        EXPECT_EQ(undoEntries(), QStringList{"Cue Number"});
        EXPECT_TRUE(Globals::Cueschanged);
        EXPECT_TRUE(elsewhere->hasFocus());
        EXPECT_TRUE(waitUntil([&] { return !popup; }));
        // Brings back "1" and empties the list of entries for the next way out.
        ASSERT_TRUE(editor.history().DoUndo(1));
    }
    EXPECT_EQ(screen.strayInput, 0);
}

TEST_F(CueInputWindowTest, ALookIsNoChangeButLetterCaseIs)
{
    // The spaces would be trimmed from typed text, so an unedited field that was stored anyway
    // would show here.
    header.UserNumber = " 12a ";
    open();
    key(Qt::Key_Return);
    EXPECT_EQ(header.UserNumber, " 12a ");
    EXPECT_FALSE(Globals::Cueschanged);

    open();
    type("12A");
    key(Qt::Key_Return);
    EXPECT_EQ(header.UserNumber, "12A");
    EXPECT_TRUE(Globals::Cueschanged);
}

TEST_F(CueInputWindowTest, ButtonsCommitFirstAndMostlyClose)
{
    using enum CueNumControl;
    const struct
    {
        const char* caption;
        CueNumControl button;
        // The first paste has nothing to paste and leaves the pop-up open. After the copy, the
        // same button succeeds and closes it.
        bool staysOpen;
    } presses[]{{"P", CuePasteButton, true}, {"C", CueCopyButton, true}, {"P", CuePasteButton, false},
                {"Q", CueNewButton, false},  {"Up", UpButton, false},    {"Dn", DownButton, false},
                {"X", CueDelButton, false}};

    for (int number = 100; const auto& [caption, button, staysOpen] : presses) {
        SCOPED_TRACE(caption);
        std::optional<CueNumControl> heard;
        QObject::connect(&open(), &CueInputWindow::pressed, [&](CueNumControl pressed) {
            heard = pressed;
            EXPECT_EQ(header.UserNumber, QString::number(number));
            if (pressed == CueCopyButton)
                editor.copyCue(header.SCID);
            if (pressed == CuePasteButton)
                editor.PasteCue(header.SCID);
        });
        // Counted up before the click, so the listener, which holds number by reference, expects
        // 101 in the first round.
        type(std::to_string(++number));
        buttonOf(*popup, caption).click(); // This leaves the focus in the field.

        EXPECT_EQ(heard, button);
        EXPECT_EQ(isOpen(), staysOpen);
        popup->close();
    }
    EXPECT_EQ(user.takeMessages(), QStringList{"No cue selected for copy"});
}

} // namespace
