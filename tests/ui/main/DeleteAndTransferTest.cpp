/*
 * Works the main window's Delete, Copy, Export and Import commands and checks their questions,
 * their notices and the database afterwards. A test opens a sample show, queues the user's answers
 * or file paths, selects a row and chooses a menu entry. Questions and errors arrive in `user`,
 * while the notices that something is complete are separate windows read by `takeNotice`. Failures
 * are set up in the database itself, to show that a command is undone as a whole.
 */
#include "MainTest.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "state/Globals.h"
#include "ui/common/MessageTimeout.h"
#include "ui/common/RecordList.h"

#include <QFileInfo>
#include <QTabWidget>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString sure = "\nAre you sure you want to continue?";
const QString plainQuestion = "Removal cannot be undone." + sure;

class Deleting : public MainTest
{
protected:
    /// Gives what the user was asked or told.
    QString remove(const QString& button, int row, bool yes)
    {
        // The answer is queued before the command, as the question is asked while `choose` runs.
        // Several messages come back joined by a bar; an empty result means that nothing was
        // asked.
        user.answers = {yes ? Dialogs::Answer::Action : Dialogs::Answer::Cancel};
        clickCell(list(), row, 0);
        choose(button, "Delete");
        return user.takeMessages().join('|');
    }
};

using Transferring = MainTest;

} // namespace

TEST_F(Deleting, ASpotRenumbersTheRestAndNeverTakesTheLast)
{
    openShow({.spots = 3});
    // Leaves the third spot without cues, so that the test meets both wordings of the question.
    db().execute("DELETE FROM CueDetail WHERE SpotID = 3");
    clickTab(Tab::Spots);
    EXPECT_EQ(remove("Spot", 0, false),
              "This spot is being referenced by existing cues. Removal cannot be undone.\n"
              "ALL associated cue infomation will be removed."
                  + sure);
    EXPECT_EQ(list().rowCount(), 3);

    remove("Spot", 0, true);
    // The spots left close the gap: operators 2 and 3 now carry numbers 1 and 2.
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("1", "2"));
    EXPECT_THAT(columnOf(list(), 3), ElementsAre("Operator 2", "Operator 3"));
    choose("Spot", "Delete"); // with no row selected
    EXPECT_THAT(user.messages, IsEmpty());
    // Row 1 is now Operator 3, whose cue details were removed above, so the plain question is
    // asked.
    EXPECT_EQ(remove("Spot", 1, true), plainQuestion);

    // The last one is refused before the selection is looked at.
    ASSERT_LT(list().selectedRow(), 0);
    choose("Spot", "Delete");
    EXPECT_THAT(user.takeMessages(), ElementsAre("You cannot delete the last spot"));
    EXPECT_EQ(remove("Spot", 0, true), "You cannot delete the last spot");
    EXPECT_THAT(columnOf(list(), 3), ElementsAre("Operator 2"));
}

TEST_F(Deleting, ASpotIsUndoneWhenTheRenumberingFails)
{
    const Shows show = openShow();
    const std::vector<Spot> before = Globals::GetSpotsCommon(show.ID, db());
    // Hits the renumbering that follows the removal of spot 1. The spot and its cues must both be
    // back afterwards.
    failAt("UPDATE ON Spots");
    clickTab(Tab::Spots);
    remove("Spot", 0, true);

    EXPECT_TRUE(programEnded);
    EXPECT_TRUE(Globals::GetSpotsCommon(show.ID, db()) == before);
    EXPECT_TRUE(DataBaseModule::FindCuesBySpot(before.front(), db()));
}

TEST_F(Deleting, ACharacterWarnsOfItsCues)
{
    openShow();
    clickTab(Tab::Characters);
    EXPECT_EQ(remove("Character", 0, false), plainQuestion);
    // Unlike a scene, a character with cues may go once the user agrees.
    EXPECT_EQ(remove("Character", 1, true),
              "This Character is being referenced by existing cues. Removal cannot be undone." + sure);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("Character 1", "Character 3"));
}

TEST_F(Deleting, ASceneIsRefusedWhileItHasCuesOrMayHave)
{
    openShow({.cues = 2, .scenes = 3});
    // Frees one scene of its cues. It stands in row 0; the other two must be refused.
    db().execute("DELETE FROM CueDetail WHERE SceneID = 3");
    clickTab(Tab::Scenes);
    for (const int row : {1, 2})
        EXPECT_EQ(remove("Scene", row, true),
                  "This Scene is being referenced by existing cues.\nRemove cues first");
    EXPECT_EQ(remove("Scene", 0, false), plainQuestion);

    // Now the search for cues fails. Even with a yes, the scene stays, since it cannot be known to
    // be free.
    db().execute("DROP TABLE CueDetail");
    EXPECT_TRUE(remove("Scene", 0, true).contains("no such table"));
    EXPECT_EQ(DataBaseModule::FindScenesByShow(Globals::CurrentShow->ID, db()).size(), 3);
}

TEST_F(Deleting, AShowUnloadsItOnlyWhenItIsTheLoadedOne)
{
    const QString question =
        "Are you sure you want to permanently delete this show and all its cues, spots etc?";
    // Stored but not loaded, so it can be deleted while the loaded show stays as it is.
    storeSampleShow(db(), {.title = "Other"});
    const Shows show = openShow();
    remove("Show", 1, false);
    EXPECT_EQ(takeNotice(), "");
    EXPECT_EQ(remove("Show", 1, true), "Deleting Show : Other\n\n" + question);
    EXPECT_EQ(takeNotice(), "   Show Delete complete    ");
    EXPECT_TRUE(Globals::CurrentShow == show);

    EXPECT_EQ(remove("Show", 0, true),
              "Deleting Show : Sample\n\nThis is the currently loaded show!\n" + question);
    EXPECT_FALSE(Globals::CurrentShow);
    EXPECT_THAT(labelsOf(*window), Contains("A show has not been selected"));
    // The show list keeps one row although both shows are gone. That row is no record: choosing
    // Delete on it asks nothing.
    for (const RecordList* other : window->findChildren<RecordList*>())
        EXPECT_EQ(other->rowCount(), other == &list() ? 1 : 0);
    // Deleting a show leaves its folder of PDF files on disk.
    EXPECT_TRUE(QFileInfo::exists(PdfFiles::OurPDFShowBaseDir(show.ID)));
    EXPECT_EQ(remove("Show", 0, true), "");
}

TEST_F(Transferring, CopiesExportsAndImportsTheSelectedShowAndKeepsTheLoadedOne)
{
    // Five scenes against the two of the loaded show, so that the count at the end would betray a
    // change of the loaded one.
    storeSampleShow(db(), {.scenes = 5, .title = "Hamlet"});
    const Shows loaded = openShow();

    clickCell(list(), 1, 0);
    choose("Show", "Copy");
    EXPECT_THAT(list().textAt(0, 0).toStdString(), testing::MatchesRegex("Hamlet_[0-9]{14}"));
    ASSERT_TRUE(findWindow<MessageTimeout>());
    EXPECT_EQ(findWindow<MessageTimeout>()->geometry().topLeft(),
              window->findChild<QTabWidget*>()->mapToGlobal(QPoint(400, 30)));
    EXPECT_EQ(takeNotice(), "   Show copy complete    ");

    // The copy went in at the top and pushed Hamlet from row 1 to row 2.
    clickCell(list(), 2, 0);
    // One path for the export and the same for the import, which reads back the file just written.
    user.paths = {scratch("show"), scratch("show")};
    shortcut("Ctrl+Shift+E");
    EXPECT_EQ(user.lastPathRequest.proposal, "LVNShowExport");
    EXPECT_EQ(takeNotice(), "   Show export complete    ");
    shortcut("Ctrl+Shift+I");
    EXPECT_EQ(takeNotice(), "   Show import complete    ");
    EXPECT_EQ(list().textAt(0, 0), "Hamlet_Imported");

    EXPECT_TRUE(Globals::CurrentShow == loaded);
    EXPECT_EQ(Globals::CurrentScenes.size(), 2);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Transferring, SaysCompleteOnlyWhenItIs)
{
    openShow();
    // No paths are queued, so both file requests end without a choice: no message and no notice.
    choose("Show", "Export LVN File");
    choose("Show", "Import LVN File");
    EXPECT_THAT(user.messages, IsEmpty());

    user.paths = {db().path(), db().path()};
    // The open database serves as the file, which makes export and import fail. The copy then
    // fails on its cue details.
    choose("Show", "Export LVN File");
    choose("Show", "Import LVN File");
    failAt("INSERT ON CueDetail");
    choose("Show", "Copy");

    EXPECT_EQ(user.messages.size(), 3);
    EXPECT_EQ(takeNotice(), "");
    // Neither the import nor the copy has left part of a show behind.
    EXPECT_EQ(DataBaseModule::FindAllShows(db()).size(), 1);
}
