/*
 * Runs the commands that copy, back up or delete a show, or delete one of its spots or characters,
 * against a database with two shows in it. The fixture stores a filled show beside a loaded one,
 * so a command that reaches too far changes rows a test can see. Results are compared as lines of
 * text from allRows and rowsOfShow. Commands meant to fail go through failureOf, which also checks
 * the rollback. Writes are made to fail with failAt, references with an id of the other show,
 * reads with a temporary table.
 */
#include "transfer/ProcessFullShow.h"

#include "ShowRows.h"
#include "data/Finders.h"
#include "data/Schema.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "transfer/Backup.h"

namespace {

class WholeShow : public AppTest
{
protected:
    WholeShow()
    {
        // These fields get values that differ from empty, so that a copy which drops the image or
        // keeps the version can be told from a right one.
        show.ImageLandscape = "kept as bytes, whatever they are";
        show.CueVersion = 2;
        show.CueVersionDate = show.SaveDate = "20260305070809";
        show.CueVersionDesc = "Dress";
        show.UpdateShowDB(db());
        // Both lists have version 2 and differ only in description. rowsOfShow orders them by
        // version and then by id, so a copy that stored them the other way round would not match.
        for (const char* description : {"older", "newer"})
            PDFLists{.ShowID = show.ID, .CueVersion = 2, .Description = description}.UpdatePDFListDB(db());
    }

    // Runs a command that is meant to fail, and gives its message.
    QString failureOf(const std::function<void()>& command)
    {
        const QStringList before = allRows(db());
        // The flags are cleared for each command, as otherwise one case in a loop could pass on
        // what the case before it had set.
        Globals::ForceQuit = programEnded = programQuit = false;
        // The rollback has to come before the message: no transaction may stay open while the user
        // is still reading.
        user.whileReading = [&] { EXPECT_FALSE(db().MultiTransaction()); };
        EXPECT_FALSE(attempt(command));
        EXPECT_EQ(allRows(db()), before);
        return user.takeMessages().join(u'\n');
    }

    void copy() { ProcessFullShow::copy(show, db(), db()); }

    // Members are initialised in the order they are declared, so the loaded show is stored first.
    // The tests rely on that when they use 1 as the id of a row or show that is not this one's.
    Shows& neighbour = loadSampleShow({.title = "Loaded"});
    Shows show = storeSampleShow(db(), {.spots = 3, .cues = 7, .scenes = 3, .characters = 12});
};

TEST_F(WholeShow, CopyHasTheSameRowsAndOutlivesItsSource)
{
    const QStringList source = rowsOfShow(show.ID, db());
    const auto loadedScenes = Globals::CurrentScenes;
    const Shows copy = ProcessFullShow::copy(show, db(), db());
    EXPECT_EQ(rowsOfShow(show.ID, db()), source);

    // The source goes before the copy is read. A row of the copy that still pointed into the
    // source would now be missing or have lost its names.
    ProcessFullShow::deleteShow(show, db());
    EXPECT_EQ(rowsOfShow(copy.ID, db()), source);
    Shows expected = show;
    expected.ID = copy.ID;
    // The copy starts with no cue version: 2, "Dress" and both dates are not carried over, while
    // all other fields are.
    expected.CueVersion = 0;
    expected.CueVersionDate = expected.CueVersionDesc = expected.SaveDate = "";
    EXPECT_EQ(Schema::shows.find(copy.ID, db()), expected);
    EXPECT_EQ(Globals::CurrentScenes, loadedScenes);
}

TEST_F(WholeShow, BackupIsTitledWithItsMoment)
{
    const Shows backup = BackupShow(show, db());
    EXPECT_THAT(backup.Title.toStdString(), testing::MatchesRegex("BAK_Sample_[0-9]{14}"));
    EXPECT_EQ(rowsOfShow(backup.ID, db()), rowsOfShow(show.ID, db()));
}

TEST_F(WholeShow, DeleteTakesEveryRowOfTheShowAndNoOther)
{
    const QStringList before = allRows(db());
    ProcessFullShow::deleteShow(ProcessFullShow::copy(show, db(), db()), db());
    EXPECT_EQ(allRows(db()), before);
}

TEST_F(WholeShow, DeletedCharacterLeavesTheRestOfItsCues)
{
    // The assertion below makes sure that this character is used in cues; without it the test
    // could pass with nothing to clear.
    const Character gone = DataBaseModule::FindCharactersByShow(show.ID, db()).back();
    std::vector<CueDetail> expected = Schema::cueDetails.select(db(), "");
    ASSERT_TRUE(DataBaseModule::FindCuesByCharacter(gone, db()));
    // Worked out by hand before the delete: a cue detail that named the character now holds 0, and
    // nothing else in any detail changes.
    for (CueDetail& detail : expected)
        detail.CharID = detail.CharID == gone.ID ? 0 : detail.CharID;

    ProcessFullShow::deleteCharacter(gone, db());
    EXPECT_EQ(Schema::cueDetails.select(db(), ""), expected);
    EXPECT_FALSE(Schema::characters.find(gone.ID, db()));
}

TEST_F(WholeShow, ReferenceOutsideTheShowRollsBackAndQuitsInTheOrdinaryWay)
{
    const CueDetail last = Schema::cueDetails.select(db(), "").back();
    const std::pair<RowId CueDetail::*, QString> cases[]{
        {&CueDetail::CharID, "Error finding new char id for cue : %1 - Quit!"},
        {&CueDetail::SpotID, "Error finding new record ids for cue : %1 - Quit!"},
        {&CueDetail::SceneID, "Error finding new record ids for cue : %1 - Quit!"},
    };
    for (const auto& [reference, message] : cases) {
        // Starting from the unbroken row each time also repairs the reference spoiled by the case
        // before, so exactly one is wrong when the copy runs.
        CueDetail broken = last;
        broken.*reference = 1; // A row of the other show.
        broken.UpdateCueDetailDB(db());
        EXPECT_EQ(failureOf([&] { copy(); }), message.arg(last.ID));
        EXPECT_TRUE(programQuit);
        EXPECT_FALSE(Globals::ForceQuit);
    }
}

TEST_F(WholeShow, FailedWriteRollsBackAndEndsTheProgram)
{
    // This note belongs to cue 7 and spot 3, the highest of each in the sample. The copy has
    // written other rows by then, and these must be undone.
    failAt("INSERT ON CueDetail", "NEW.Notes = 'Note c7 s3'");
    failAt("DELETE ON PDFLists");
    // All four failures are set up at once. Limiting these two to show 1 keeps them out of the way
    // of deleteShow, which works on the other show and must stop at its PDFLists.
    failAt("DELETE ON Spots", "OLD.ShowID = 1");
    failAt("DELETE ON Characters", "OLD.ShowID = 1");

    const std::pair<std::function<void()>, QString> cases[]{
        {[&] { copy(); }, "saving the CueDetail"},
        {[&] { ProcessFullShow::deleteShow(show, db()); }, "removing the PDFLists"},
        {[&] { ProcessFullShow::deleteSpot(Globals::CurrentSpots[0], db()); }, "removing the Spot"},
        {[&] { ProcessFullShow::deleteCharacter(Globals::CurrentCharacters[1], db()); },
         "removing the Character"},
    };
    for (const auto& [command, what] : cases) {
        // The message is compared exactly, with both blanks before the colon.
        EXPECT_EQ(failureOf(command), "Problem " + what + " information  : disk on fire");
        EXPECT_TRUE(programEnded);
    }
}

TEST_F(WholeShow, FailedReadIsNeverTakenForNoRows)
{
    // Stands in front of the table, and lacks its columns.
    db().execute("CREATE TEMP TABLE CueDetail (Cuedetail_id)");
    EXPECT_TRUE(failureOf([&] { copy(); }).startsWith("Problem reading Cue Detail/ID : "));
    EXPECT_TRUE(failureOf([&] { ProcessFullShow::deleteShow(show, db()); }).startsWith("Problem reading"));
    // A failed read refuses the command but lets the program go on, unlike the failed writes
    // above, which end it.
    EXPECT_FALSE(programEnded || programQuit);
}

} // namespace
