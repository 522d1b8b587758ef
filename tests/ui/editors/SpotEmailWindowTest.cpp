/*
 * Edits the email addresses of a show's spots in a grid and checks what reaches the database, the
 * loaded spots and the user. Each test loads a sample show, changes it where needed and only then
 * opens the window. From there `type` leaves a cell open and `enter` finishes it, which is the
 * difference most cases turn on. Results are read back through `stored`, so a value that is merely
 * displayed does not pass for a saved one.
 */
#include "ui/editors/SpotEmailWindow.h"

#include "data/Finders.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/RecordList.h"

#include <QLineEdit>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SpotEmailGrid : public AppTest
{
protected:
    void open()
    {
        window.emplace().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    }

    RecordList& grid() { return *window->findChild<RecordList*>(); }
    bool canSave() { return buttonOf(*window, save).isEnabled(); }

    // Takes the last line edit in the window as the open cell's editor. Null means that no cell is
    // being edited.
    QLineEdit* editor()
    {
        const QList<QLineEdit*> editors = window->findChildren<QLineEdit*>();
        return editors.isEmpty() || !editors.last()->isVisible() ? nullptr : editors.last();
    }

    // Leaves the edit open on purpose, so that a test can press a button in the middle of it.
    void type(int row, const QString& address)
    {
        clickCell(grid(), row, 1);
        ASSERT_TRUE(editor());
        typeInto(*editor(), address);
    }

    // Tab ends the edit, which hands the address to the grid to be checked.
    void enter(int row, const QString& address)
    {
        type(row, address);
        QTest::keyClick(editor(), Qt::Key_Tab);
    }

    static QStringList stored()
    {
        QStringList addresses;
        for (const Spot& spot : Globals::GetSpotsCommon(Globals::CurrentShow->ID, db()))
            addresses << spot.Email;
        return addresses;
    }

    static QString refusal(const QString& address)
    {
        return "This email address is not valid: " + address + ". Delete or enter a valid entry";
    }

    const QString save = "Save email Addresses";
    // Filled by `open`, so that a test can prepare the database and Globals before the window is
    // built.
    std::optional<SpotEmailWindow> window;
};

TEST_F(SpotEmailGrid, SaveStoresAlsoTheOpenCellAndRefreshesTheCueScreensSpots)
{
    loadSampleShow({.spots = 3});
    Globals::CueWindowVisible = true;
    open();
    EXPECT_FALSE(canSave());

    enter(0, "");
    EXPECT_TRUE(canSave());
    type(2, "Zoe <ZOE@STAGE.EXAMPLE>");
    press(*window, save);

    EXPECT_THAT(stored(), ElementsAre("", "spot2@theatre.example", "Zoe <ZOE@STAGE.EXAMPLE>"));
    EXPECT_EQ(Globals::CurrentSpots[2].Email, "Zoe <ZOE@STAGE.EXAMPLE>");
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(window->isVisible());

    // One click is enough, although the button is grey until the edit ends.
    type(0, "al@stage.example");
    press(*window, save);
    EXPECT_EQ(stored().first(), "al@stage.example");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(SpotEmailGrid, InvalidAddressIsEditedAgainAndNeverDroppedInSilence)
{
    loadSampleShow({.spots = 3});
    // An unsound address that nobody edits must neither raise a message nor be altered by a save.
    Globals::CurrentSpots[0].Email = "stored but unsound";
    Globals::CurrentSpots[0].UpdateSpotDB(db());
    open();

    enter(1, "bob@");
    // The refusal may come after Tab has been handled, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return !user.messages.isEmpty(); }));
    EXPECT_THAT(user.takeMessages(), ElementsAre(refusal("bob@")));
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->text(), "bob@");
    EXPECT_FALSE(canSave());

    enter(2, "zoe@stage.example");
    press(*window, save);
    // The good address is stored although another is refused. Row 1 keeps its stored value, and
    // Save stays enabled for it.
    EXPECT_THAT(stored(), ElementsAre("stored but unsound", "spot2@theatre.example", "zoe@stage.example"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(refusal("bob@")));
    EXPECT_TRUE(canSave());
}

TEST_F(SpotEmailGrid, CancelDropsEverythingWithoutAWord)
{
    loadSampleShow();
    const QStringList before = stored();
    open();
    enter(0, "al@stage.example");
    type(1, "half typ");
    press(*window, "Cancel");
    // Lets a queued complaint about the half typed address come up, so that the check for no
    // messages means something.
    QCoreApplication::processEvents();

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(), before);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(SpotEmailGrid, SaveIsOneTransaction)
{
    loadSampleShow();
    const QStringList before = stored();
    // Fails at the second spot, after the first could have been written. The unchanged addresses
    // show that the first write was undone too.
    failAt("UPDATE ON Spots", "NEW.SpotNum = 2");
    open();
    enter(0, "al@stage.example");
    press(*window, save);

    EXPECT_THAT(user.messages, ElementsAre("Problem saving the Spot information  : disk on fire"));
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(stored(), before);
}

TEST_F(SpotEmailGrid, ShowWithoutSpotsHasAHintThatCannotBeEdited)
{
    loadSampleShow({.spots = 0});
    open();
    // The hint takes row 0 as a spot would, yet a click there must not open an editor.
    clickCell(grid(), 0, 1);
    EXPECT_EQ(grid().textAt(0, 1), "No Spots have been found - create a New Spot");
    EXPECT_FALSE(editor());
}

} // namespace
