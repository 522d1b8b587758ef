/*
 * Drives the cue editor over a loaded sample show and compares the grid, the undo history and the
 * signals with what each edit has to leave behind. Rows are addressed by position and turned into
 * screen ids at the moment of the call, so a row number means whatever stands there after the
 * edits before it. Undo entries are listed newest first. Nothing here stores cues, so a reload
 * returns to the sample show.
 */
#include "EditingTest.h"
#include "state/Globals.h"

#include <QSet>
#include <QSignalSpy>

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Unless a test asks for another show: Scene 1, the cues 1 to 3, Scene 2, the cues 4 to 6, for four spots.
class CueEditorTest : public EditingTest
{
protected:
    CueEditorTest() { open(); }

    QStringList entries() { return editor->history().UndoTasks(); }
    // DoUndo takes the number of an entry, counted from 1 at the oldest, and undoes it with
    // everything newer. The current count therefore takes back just the newest entry.
    bool undo() { return editor->history().DoUndo(editor->history().Count()); }

    QStringList settingsAt(int row) const
    {
        QStringList settings;
        for (int column = 0; column < model->spotCount(); ++column)
            settings << settingsOf(detailAt(row, column));
        return settings;
    }
};

TEST_F(CueEditorTest, ARandomRunRolledBackPassesThroughEveryEarlierState)
{
    QSet<QString> kindsSeen;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        reload();
        const std::vector<CanvasRow> startingRows = model->rows();
        UndoHistory& history = editor->history();

        std::mt19937 random(seed);
        // Keyed by the number of undo entries, highest first, so that walking the map is walking
        // back in time. A mirror can add several entries in one step, and the counts it jumps over
        // have no content here.
        std::map<int, QStringList, std::greater<>> contentAtCount{{0, contentOf(*model)}};
        for (int step = 0; step < 200; ++step) {
            // Moves stay out because they make no undo entry: the content would change at an
            // unchanged count and fail the check below.
            editAtRandom(random, false);
            // An edit that made no entry must have changed nothing.
            const QStringList content = contentOf(*model);
            ASSERT_EQ(contentAtCount.try_emplace(history.Count(), content).first->second, content);
        }
        for (const QString& kind : entries())
            kindsSeen << kind;

        for (const auto& [count, content] : contentAtCount) {
            // Several entries at once, as the undo menu does it.
            if (count == history.Count() || (count > 0 && random() % 2 == 0))
                continue;
            ASSERT_TRUE(history.DoUndo(count + 1));
            ASSERT_EQ(history.Count(), count);
            ASSERT_EQ(contentOf(*model), content) << count;
        }
        // The rows hold the screen ids, which contentOf leaves out, so undo must bring back the
        // same records and not just equal ones.
        EXPECT_EQ(model->rows(), startingRows);
        // Undoing everything does not take back the mark that the cues have changed.
        EXPECT_TRUE(Globals::Cueschanged);
    }

    // Guards the test itself: if the random edits no longer produced one of these kinds, its undo
    // would go untested without notice.
    EXPECT_THAT(kindsSeen, testing::UnorderedElementsAre(
                               "New Cue", "Paste Cue", "Delete Cue", "Swap Spot", "Paste Vererov",
                               "Mirror Vererov", "Cue Time", "Cue Action", "Cue Notes", "Cue Location",
                               "Cue Frame", "Cue Size", "Cue Intensity", "Cue Character",
                               "Cue to Continuation", "Cue to NotActive", "Cue Off", "Cue Number"));
}

TEST_F(CueEditorTest, WhatChangesNothingLeavesNoTrace)
{
    const QStringList before = contentOf(*model);
    QSignalSpy changed(&*editor, &CueEditor::changed);

    // The number is compared after trimming, so " 1 " is still the "1" that the cue has.
    editor->setCueNumber(idAt(1), " 1 ");
    editor->editDetail(DetailField::Notes, detailAt(1, 0));
    // Neither a scene's id nor a detail's id names a cue, so both deletes do nothing.
    editor->DeleteCue(idAt(0));
    editor->DeleteCue(detailAt(1, 0).SCID);
    EXPECT_FALSE(editor->pasteDetail(detailAt(1, 0).SCID));
    // A column with itself, a column below the range, and column 4 where the last of four is 3.
    for (const auto& [a, b] : {std::pair{1, 1}, {-1, 2}, {0, 4}})
        editor->CopySpot(a, b);
    // Rows 1 and 5 are the first cues of their scenes and rows 3 and 7 the last, so a move would
    // leave the scene. Row 4 is a scene.
    for (const auto& [row, direction] : {std::pair{1, Direction::Up},
                                         {3, Direction::Down},
                                         {5, Direction::Up},
                                         {7, Direction::Down},
                                         {4, Direction::Down}})
        EXPECT_EQ(editor->SwapCueRow(idAt(row), direction), std::nullopt) << row;
    EXPECT_FALSE(editor->history().DoUndo(0));
    EXPECT_FALSE(editor->history().DoUndo(1));
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    QSignalSpy outOfStep(&*editor, &CueEditor::outOfStep);
    // Unlike the refusals above, these three tell the user. Only two of them also raise outOfStep.
    EXPECT_FALSE(editor->PasteCue(idAt(1)));
    EXPECT_FALSE(editor->NewCue(999));
    editor->copyCue(idAt(1));
    EXPECT_FALSE(editor->PasteCue(999));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("No cue selected for copy", "Internal error 33, unable to continue",
                            "Internal error 33, unable to continue"));
    EXPECT_EQ(outOfStep.count(), 2);

    EXPECT_EQ(contentOf(*model), before);
    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(CueEditorTest, AChangeOfLetterCaseIsAnEdit)
{
    QSignalSpy changed(&*editor, &CueEditor::changed);
    CueDetail edited = detailAt(1, 0);
    edited.Notes = edited.Notes.toUpper();
    editor->editDetail(DetailField::Notes, edited);
    EXPECT_TRUE(Globals::Cueschanged);
    editor->setCueNumber(idAt(1), "1a");
    // Trimmed to "1A", this differs from "1a" in case alone and still counts as an edit.
    editor->setCueNumber(idAt(1), " 1A ");

    EXPECT_EQ(detailAt(1, 0).Notes, "NOTE C1 S1");
    EXPECT_EQ(model->header(model->row(1)).UserNumber, "1A");
    EXPECT_THAT(entries(), ElementsAre("Cue Number", "Cue Number", "Cue Notes"));
    EXPECT_TRUE(editor->history().DoUndo(1));
    // Three edits make three signals, and undoing all three in one call adds just one.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(CueEditorTest, OnlyTheLiveCellResetsADetailAndUndoBringsItBack)
{
    // A copy, because detailAt returns a reference to the live record, which the edits below
    // change.
    const CueDetail before = detailAt(1, 0);
    const ScreenId id = before.SCID;
    const auto expectThenUndo = [&](const char* settings) {
        EXPECT_EQ(settingsOf(detailAt(1, 0)), settings);
        EXPECT_TRUE(undo());
        EXPECT_TRUE(detailAt(1, 0) == before);
    };
    ASSERT_EQ(settingsOf(before), "3|3|FOLLOW|80%|H+S|3|3|USC|Note c1 s1");

    // In the grid a delete touches only the first setting, the cue type: 3 becomes 0. Off then
    // sets the type back to 3 and the action to OFF, and undoing that shows the delete's result
    // again.
    editor->k_CueDel(id, PressedIn::Grid);
    editor->k_CueOff(id);
    EXPECT_EQ(settingsOf(detailAt(1, 0)), "3|3|OFF|80%|H+S|3|3|USC|Note c1 s1");
    undo();
    expectThenUndo("0|3|FOLLOW|80%|H+S|3|3|USC|Note c1 s1");
    editor->k_CueContinue(id, PressedIn::Grid);
    expectThenUndo("6|3|FOLLOW|80%|H+S|3|3|USC|Note c1 s1");
    // From the live cell the character, intensity, size, time, frame and location are reset too.
    // Action and notes survive.
    editor->k_CueDel(id, PressedIn::LiveCell);
    expectThenUndo("0|0|FOLLOW|OFF|OFF|0|1||Note c1 s1");
    editor->k_CueContinue(id, PressedIn::LiveCell);
    expectThenUndo("6|0|FOLLOW|OFF|OFF|0|1||Note c1 s1");
}

TEST_F(CueEditorTest, APasteTakesWhatTheCopiedRecordHoldsByThen)
{
    editor->copyCue(idAt(1));
    editor->copyDetail(detailAt(1, 0).SCID);
    // Changed after both copies were taken, so the pastes below show whether the copy holds the
    // settings or refers to the record.
    editor->k_CueOff(detailAt(1, 0).SCID);

    EXPECT_TRUE(editor->PasteCue(idAt(5)));
    EXPECT_THAT(model->cueNumbers(), ElementsAre("1", "2", "3", "4", "-", "5", "6"));
    EXPECT_EQ(settingsAt(6), settingsAt(1));
    EXPECT_TRUE(editor->pasteDetail(detailAt(2, 3).SCID));
    EXPECT_EQ(settingsOf(detailAt(2, 3)), settingsOf(detailAt(1, 0)));
    EXPECT_THAT(entries(), ElementsAre("Paste Vererov", "Paste Cue", "Cue Off"));

    // With the copied cue gone there is nothing to read. The detail paste is refused, while the
    // cue paste still adds a cue, with default settings. Both tell the user.
    editor->DeleteCue(idAt(1));
    EXPECT_FALSE(editor->pasteDetail(detailAt(1, 1).SCID));
    EXPECT_TRUE(editor->PasteCue(idAt(1)));
    EXPECT_THAT(settingsAt(2), testing::Each("0|0||OFF|OFF|0|1||"));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Unable to start the copy, please refresh the cue screen and retry",
                            "Unable to start the cue copy, please refresh the cue screen and retry"));
}

TEST_F(CueEditorTest, AMirrorReachesTheOtherTickedSpotsWithAnEntryEach)
{
    const QStringList before = settingsAt(3);
    // The source column 1 is ticked as well but gets no entry, which leaves one each for columns 0
    // and 2.
    editor->mirrorDetail(detailAt(3, 1).SCID, {true, true, true});

    EXPECT_THAT(settingsAt(3), ElementsAre(before[1], before[1], before[1], before[3]));
    EXPECT_THAT(entries(), ElementsAre("Mirror Vererov", "Mirror Vererov"));
    // Takes back column 2 alone, as the entry for column 0 is the older one.
    undo();
    EXPECT_THAT(settingsAt(3), ElementsAre(before[1], before[1], before[2], before[3]));
}

TEST_F(CueEditorTest, ASwapExchangesTwoColumnsInEveryScene)
{
    const QStringList first = settingsAt(1);
    const QStringList last = settingsAt(7);
    editor->CopySpot(3, 1);

    EXPECT_THAT(settingsAt(1), ElementsAre(first[0], first[3], first[2], first[1]));
    EXPECT_THAT(settingsAt(7), ElementsAre(last[0], last[3], last[2], last[1]));
    EXPECT_THAT(entries(), ElementsAre("Swap Spot"));
}

TEST_F(CueEditorTest, AMoveIsNotUndoneAndADeletedCueReturnsToItsOldPlace)
{
    EXPECT_EQ(editor->SwapCueRow(idAt(6), Direction::Up), 5);
    EXPECT_TRUE(Globals::Cueschanged);
    EXPECT_THAT(entries(), IsEmpty());

    editor->DeleteCue(idAt(2));
    editor->NewCue(idAt(0));
    // Cue 1 stood in row 2 below the new cue and trades places with cue 3, which changes the
    // neighbours that the deleted cue 2 had.
    EXPECT_EQ(editor->SwapCueRow(idAt(2), Direction::Down), 3);
    EXPECT_THAT(model->cueNumbers(), ElementsAre("-", "3", "1", "5", "4", "6"));

    // Removes the new cue and then puts cue 2 back in row 2, the row number it was deleted from,
    // although it now stands between 3 and 1.
    EXPECT_TRUE(editor->history().DoUndo(1));
    EXPECT_THAT(model->cueNumbers(), ElementsAre("3", "2", "1", "5", "4", "6"));
}

} // namespace
