/*
 * Checks the main window from outside, by what its menus, toolbar, labels and lists show and which
 * windows its commands open. Most tests store a sample show, load it through the user interface
 * and compare whole texts, so that a command too many fails as surely as one that is gone. Several
 * change the database directly while the window is open, to tell what is read again from what is
 * merely remembered. Refusals are told by two things together: no modal window appears, and the
 * message recorded in `user` is the expected one.
 */
#include "MainTest.h"
#include "cues/screen/CallerInfo.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/SiteSettings.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "ui/common/Aboutpage.h"
#include "ui/common/RecordList.h"
#include "ui/common/Toolbars.h"
#include "ui/main/SpotsListbox.h"

#include <QFileInfo>
#include <QMenu>

using enum MenuItem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

const QString guardMessage = "Close the Cue window before making changes on this screen";

QString enabledIn(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator())
            texts << action->text();
    }
    return texts.join(',');
}

class MainWindow : public MainTest
{
protected:
    /// What the four record menus offer.
    QString menus()
    {
        // Skips the first menu of the bar and takes the next four. Their texts are joined without
        // a separator, so two menus with enabled entries at once would run together and fail the
        // comparison. On the PDFs tab the four yield an empty text.
        QString offered;
        for (const QAction* menu : window->menu().actions().sliced(1, 4))
            offered += enabledIn(*menu->menu());
        return offered;
    }

    /// The enabled buttons, each with what its drop-down menu offers.
    QString toolbar()
    {
        QStringList offered;
        // Disabled buttons are left out. Brackets appear just where a menu is attached, so "Show
        // Spot(New,Edit,Delete)" also says that the Show button has no menu on the Spots tab.
        for (const ToolButton* button : window->findChildren<ToolButton*>()) {
            if (button->isEnabled())
                offered << button->text() + (button->menu() ? '(' + enabledIn(*button->menu()) + ')' : "");
        }
        return offered.join(' ');
    }

    // Gives the class of the modal window that the command opens, or an empty text if none opens.
    // Comparing with "" is thus how the tests say that a command did nothing visible.
    QString classOfModal(const std::function<void()>& command)
    {
        QString name;
        (void)withModal(command, [&](QWidget& modal) { name = modal.metaObject()->className(); });
        return name;
    }

    const QTableWidget& details() { return *window->findChild<QTableWidget*>("ShowInfoListbox"); }
};

} // namespace

TEST_F(MainWindow, OffersItsCommandsByTabAndLoadedShow)
{
    // Run twice, on a fresh window and again after the loaded show has gone, so that both states
    // must look the same. Messages are cleared first, because the comparison takes in the whole
    // list.
    const auto expectNoShowState = [this] {
        EXPECT_EQ(menus(), "New Show,Edit Show,Delete Show,Load Show,Copy Show,Import LVN File");
        EXPECT_EQ(toolbar(), "Show(New,Edit,Delete,Load,Copy,Import LVN File) Settings");
        EXPECT_FALSE(window->menu().action(EditUndo).isEnabled());
        user.messages.clear();
        clickTab(Tab::Scenes);
        EXPECT_THAT(user.messages,
                    ElementsAre("You must load a Show before attempting to update Spots, Scenes etc"));
        EXPECT_EQ(tab(), Tab::Shows);
    };
    expectNoShowState();

    openShow();
    EXPECT_EQ(classOfModal([&] { shortcut("Ctrl+Alt+A"); }), "");
    const struct
    {
        Tab tab;
        QString menus;
        QString toolbar;
    } states[]{
        {Tab::Spots, "New Spot,Edit Spot,Delete Spot", "Show Spot(New,Edit,Delete) Character Scene"},
        {Tab::Characters, "New Character,Edit Character,Delete Character,Refresh List,Create PDF",
         "Show Spot Character(New,Edit,Delete,Refresh,Create PDF) Scene"},
        {Tab::Scenes, "New Scene,Edit Scene,Delete Scene,Create PDF",
         "Show Spot Character Scene(New,Edit,Delete,Create PDF)"},
        {Tab::PDFs, "", "Show Spot Character Scene"},
        {Tab::Shows,
         "New Show,Edit Show,Delete Show,Load Show,Copy Show,Import Desk File,Import LVN File,"
         "Export LVN File,PDF Export",
         "Show(New,Edit,Delete,Load,Copy,Import LVN File,Export LVN File,Import Desk File,PDF Export) "
         "Spot Character Scene"},
    };
    // The Shows tab comes last in the table, so the loop leaves the window there for the shortcut
    // that follows. The answer has to be queued before that shortcut, as it is used up while the
    // command runs.
    for (const auto& state : states) {
        clickTab(state.tab);
        EXPECT_EQ(menus(), state.menus);
        EXPECT_EQ(toolbar(), state.toolbar + " Manage Cues Settings");
    }

    answerYes();
    shortcut("Ctrl+Alt+E");
    expectNoShowState();
}

TEST_F(MainWindow, LoadingAShowLeavesNoTraceOfTheLast)
{
    // Stored before the sample show, it lands in row 1, below the sample in row 0. The fields set
    // on the sample afterwards reach just the database, so the labels can show them only if the
    // show is read again.
    Shows bare{.Title = "Bare"};
    bare.UpdateShowDB(db());
    Shows show = openShow({.cues = 42});
    show.CueVersion = 7;
    show.Producer = "Pia";
    show.ProductionLX = "Lex";
    show.AssociateLD = "Ash";
    show.AssistantLD = "Asa";
    show.Programmer = "Pru";
    show.UpdateShowDB(db());

    // A right click loads the selected row, not the one under the pointer.
    clickCell(list(), 1, 0, Qt::RightButton);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_THAT(labelsOf(*window), IsSupersetOf({"Sample", "2", "7", "42"}));
    EXPECT_THAT(columnOf(details(), 1), ElementsAre("The Lyric", "Pia", "Leeds", "Lex"));
    EXPECT_THAT(columnOf(details(), 3), ElementsAre("Ada Lamp", "Ash", "Asa", "Pru"));

    doubleClickCell(list(), 1, 0);
    EXPECT_THAT(labelsOf(*window), IsSupersetOf({"Bare", "1", "No PDF created", " - "}));
    EXPECT_EQ((columnOf(details(), 1) + columnOf(details(), 3)).join(""), "");
    // A tab with nothing to list still has one row, with the id 0. A double click there must not
    // open an editor for a record that does not exist.
    for (const Tab other : {Tab::Spots, Tab::Characters, Tab::Scenes, Tab::PDFs}) {
        clickTab(other);
        EXPECT_EQ(list().rowCount(), 1);
        EXPECT_EQ(list().idAt(0), 0);
        EXPECT_EQ(classOfModal([&] { doubleClickCell(list(), 0, 1); }), "");
    }
    EXPECT_TRUE(QFileInfo(PdfFiles::OurPDFShowBaseDir(bare.ID)).isDir());
    EXPECT_FALSE(findWindow<CallerInfo>());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(MainWindow, ShowThatCannotBeReadIsNeverHalfLoaded)
{
    const Shows gone = storeSampleShow(db(), {.title = "Gone"});
    const Shows show = openShow();
    // Removes the show behind the window's back, so that row 1 is stale when it is clicked. A show
    // that cannot be found leaves the loaded one in place.
    gone.RemoveShowDB(db());
    doubleClickCell(list(), 1, 0);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Unable to find Show, setting a default"));
    EXPECT_TRUE(Globals::CurrentShow == show);
    EXPECT_FALSE(findWindow<CallerInfo>());

    // Here the show's row can still be read but its scenes cannot. The window then has to end up
    // with no show at all, rather than with the new show beside the old lists.
    db().execute("DROP TABLE Scenes");
    doubleClickCell(list(), 0, 0);
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_FALSE(Globals::CurrentShow);
    EXPECT_EQ(window->findChild<SpotsListbox*>()->rowCount(), 0);
    EXPECT_FALSE(buttonOf(*window, "Manage Cues").isEnabled());
}

TEST_F(MainWindow, ManageCuesSaysWhatIsMissing)
{
    // This show lacks spots and scenes alike, and the message about the spot has to come first.
    // The second show has spots but no scenes.
    openShow({.spots = 0, .cues = 0, .scenes = 0});
    press(*window, "Manage Cues");
    EXPECT_EQ(classOfModal([&] { choose("Show", "Import Desk File"); }), "");
    openShow({.cues = 0, .scenes = 0});
    press(*window, "Manage Cues");
    doubleClickCell(list(), 0, 0);

    EXPECT_THAT(user.messages, ElementsAre("Setup a Spot before trying to setup cues",
                                           "Setup a Scene before trying to setup cues"));
    EXPECT_FALSE(findWindow<CallerInfo>());
}

TEST_F(MainWindow, RefusesChangesWhileTheCueScreenIsOpen)
{
    openShow();
    doubleClickCell(list(), 0, 0);
    ASSERT_TRUE(findWindow<CallerInfo>());
    // Takes the messages after each command, so that every refusal must give exactly one, and none
    // is left over to hide a silent command further on.
    const auto expectRefused = [this](const std::function<void()>& command) {
        EXPECT_EQ(classOfModal(command), "");
        EXPECT_THAT(user.takeMessages(), ElementsAre(guardMessage));
    };

    const struct
    {
        Tab tab;
        const char* button;
        std::vector<MenuItem> guarded;
    } tabs[]{
        {Tab::Spots, "Spot", {SpotsNewSpot, SpotsEdit, SpotsDelete}},
        {Tab::Characters,
         "Character",
         {CharactersNewCharacter, CharactersEditCharacter, CharactersDeleteCharacter}},
        {Tab::Scenes, "Scene", {ScenesNewScene, ScenesEditScene, ScenesDeleteScene}},
        {Tab::Shows, "Show", {ShowNewShow, ShowEDIT, ShowDelete, ShowLoad, ShowImport}},
    };
    for (const auto& page : tabs) {
        SCOPED_TRACE(page.button);
        clickTab(page.tab);
        expectRefused([&] { doubleClickCell(list(), 0, 0); });
        for (const MenuItem item : page.guarded)
            expectRefused([&] { choose(item); });
        // From the toolbar each entry of the page's menu is refused, Copy included. The menu bar
        // is tried with the listed items, and its own copy command goes through below and adds a
        // second row.
        for (const QAction* entry :
             static_cast<ToolButton&>(buttonOf(*window, page.button)).menu()->actions())
            expectRefused([&] { choose(page.button, entry->text()); });
    }
    expectRefused([&] { clickCell(list(), 0, 0, Qt::RightButton); });

    choose(ShowCopy);
    EXPECT_EQ(list().rowCount(), 2);

    EXPECT_FALSE(window->close());
    EXPECT_THAT(user.messages, ElementsAre("You must close the Cue Information window first"));
    // Overrides the refusal just seen, so that the window can close with the cue screen still
    // open.
    Globals::ForceQuit = true;
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindow, FollowsWhatTheCueScreenStores)
{
    const Shows show = openShow({.cues = 17});
    // Puts the stored count wrong, so that the 17 expected after Store Cues tests the storing and
    // not this old value.
    db().execute("UPDATE Shows SET CueCount = 0");
    doubleClickCell(list(), 0, 0);
    CallerInfo* screen = findWindow<CallerInfo>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return screen->model(); }));

    // Kept to compare after the trip to the main window and back: the same pointer means that the
    // open screen was brought forward and its cues were not loaded anew.
    const CueModel* model = screen->model();
    press(*screen, "Main Screen ");
    EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    press(*window, "Manage Cues");
    EXPECT_TRUE(waitUntil([&] { return screen->isActiveWindow(); }));
    EXPECT_EQ(screen->model(), model);

    press(*screen, "Backup");
    EXPECT_EQ(list().rowCount(), 2);
    // A version made on the cue screen shows at once, as the main window stays in view beside it.
    Globals::CurrentShow->CueVersion = 3;
    emit screen->pdfsChanged();
    EXPECT_THAT(labelsOf(*window), Contains("3"));
    press(*screen, "Store Cues");
    Character{.ShowID = show.ID, .Name = "Added in a cue"}.UpdateCharacterDB(db());
    ASSERT_TRUE(screen->close());

    EXPECT_THAT(labelsOf(*window), Contains("17"));
    clickTab(Tab::Characters);
    EXPECT_EQ(list().textAt(0, 0), "Added in a cue");
}

TEST_F(MainWindow, OpensTheOtherWindows)
{
    EXPECT_EQ(classOfModal([&] { choose(SpotEmailList); }), "");
    const Shows show = openShow();
    EXPECT_EQ(classOfModal([&] { choose(SpotEmailList); }), "SpotEmailWindow");

    press(*window, "Character");
    EXPECT_EQ(classOfModal([&] { choose("Character", "Create PDF"); }), "CreateCharacterPDFWin");
    // Written straight to the database, so the open list does not know of it until the shortcut
    // refreshes it.
    Character{.ShowID = show.ID, .Name = "Late"}.UpdateCharacterDB(db());
    shortcut("Ctrl+Alt+B");
    EXPECT_THAT(columnOf(list(), 0), Contains("Late"));
    press(*window, "Scene");
    EXPECT_EQ(classOfModal([&] { choose(ScenesCreatePDF); }), "CreateScenePDFWin");

    press(*window, "Settings");
    ASSERT_TRUE(findWindow<SettingsWin>());
    // Closed first, so that the window found after the shortcut is one that the shortcut opened.
    findWindow<SettingsWin>()->close();
    shortcut("Ctrl+Shift+S");
    EXPECT_TRUE(findWindow<SettingsWin>());
    choose(HelpAbout);
    EXPECT_TRUE(findWindow<Aboutpage>());
    choose(HelpWebsite);
    EXPECT_THAT(user.opened, ElementsAre(QUrl(SiteSettings::read().website)));
}

TEST_F(MainWindow, DeskImportIsFollowedByRenumberingTheScenes)
{
    const Shows show = openShow();
    ASSERT_TRUE(withModal([&] { shortcut("Ctrl+Alt+Shift+D"); },
                          [&](QWidget& import) {
                              EXPECT_STREQ(import.metaObject()->className(), "ImportSceneWindow");
                              // Stands in for what an import stores while its window is open. The
                              // sample has two scenes, so the order 500 must have become 3 once
                              // the window has closed.
                              Scenes{.ShowID = show.ID, .Name = "Desk", .Order = 500}.UpdateSceneDB(db());
                          }));
    clickTab(Tab::Scenes);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("Scene 1", "Scene 2", "Desk"));
    EXPECT_EQ(DataBaseModule::FindScenesByShow(show.ID, db()).back().Order, 3);
}
