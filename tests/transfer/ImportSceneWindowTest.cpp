/*
 * Runs the import window against a sample show in a database, from choosing the file to the rows
 * it leaves. Each test writes a file, presses the button and waits, then checks the status label,
 * the messages shown to the user and the stored scenes and cues. For imports that fail or are
 * closed, a snapshot of all rows taken beforehand must match the one afterwards.
 */
#include "transfer/ImportSceneWindow.h"

#include "DeskSamples.h"
#include "ShowRows.h"
#include "data/Finders.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Refusals.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QProgressBar>
#include <QRegularExpression>

#include <span>

using namespace DataBaseModule;
using testing::ElementsAre;

namespace {

// The members are built in the order of their declaration: the show is loaded and the refusal
// counter exists before the window, whose thread starter keeps a reference to that counter. The
// window is also destroyed first.
class DeskImport : public AppTest
{
protected:
    DeskImport() { window.show(); }

    // Format is the index in the combo box: 0 reads CSV, 1 reads XML. Returns without waiting for
    // the import to end.
    void start(const QByteArray& content, int format = 0)
    {
        writeFile(scratch("cues"), content);
        user.paths = {scratch("cues")};
        window.findChild<QComboBox*>()->setCurrentIndex(format);
        press(window, select);
    }

    void run(const QByteArray& content, int format = 0)
    {
        start(content, format);
        // Cancel can be pressed again once the import is over, whether it succeeded or not.
        ASSERT_TRUE(waitUntil([&] { return buttonOf(window, "Cancel").isEnabled(); }));
    }

    QString status() const { return labelsOf(window).last(); }
    bool isReady() { return buttonOf(window, select).isEnabled(); }

    // "order:text" of each scene and cue after the show's own three scenes.
    QString imported() const
    {
        QStringList entries;
        const std::vector<Scenes> scenes = FindScenesByShow(show.ID, db());
        // Skips the show's own scenes, so it needs at least the three that the fixture loads,
        // ahead of the imported ones.
        for (const Scenes& scene : std::span(scenes).subspan(3)) {
            entries << QString("%1:%2").arg(scene.Order).arg(scene.Name);
            for (const CueHeader& header : FindUniqueCuesforScene(scene, db()))
                entries << QString("%1:%2").arg(header.CueNumOrder).arg(header.UserNumber);
        }
        // The twelve digits in the name of the import's own scene are cut, so that the expected
        // strings can be constant.
        return entries.join(u' ').replace(QRegularExpression("LVN Import scenes and cues \\d{12}"), "Import");
    }

    const QString select = "Select Import File";
    const Shows& show = loadSampleShow({.scenes = 3});
    int threadsRefused = 0; ///< So many starts find the machine without a thread to give.
    ImportSceneWindow window{startingUnless(threadsRefused)};
};

TEST_F(DeskImport, CsvBecomesScenesAndCuesWithOneEmptyDetailAndTheWindowCloses)
{
    run(deskCsv);
    EXPECT_EQ(status(), "Import complete ...");
    EXPECT_FALSE(isReady() || db().MultiTransaction());
    // Scenes and cues share one run of order numbers. The Import scene comes first and takes cue
    // 0.5, which the file lists before any scene.
    EXPECT_EQ(imported(), "101:Import 102:0.5 103:Prologue 104:1 105:2 106:Café 107:10");

    const Scenes last = FindScenesByShow(show.ID, db()).back();
    const CueHeader header = FindUniqueCuesforScene(last, db()).at(0);
    const std::vector<CueDetail> details = FindCueDetailsByCueheader(header.ID, db());
    // The ID is taken over from the stored row, since the database chose it; all the other fields
    // must equal the defaults.
    CueDetail expected{.ID = details.at(0).ID};
    expected.SetDefault(header.ID, last.ID, show.ID, Globals::CurrentSpots[0].ID, false, true);
    EXPECT_THAT(details, ElementsAre(expected));
    EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
}

TEST_F(DeskImport, RefusedFilesLeaveItReadyAndTheNextGoesAboveTheHighestScene)
{
    Globals::CurrentScenes[0].Order = 500;
    Globals::CurrentScenes[0].UpdateSceneDB(db());

    press(window, select);
    EXPECT_EQ(status(), "No Cue data found. Select a new file.");
    // CSV is chosen for an XML file here, which gives the first of the two messages. The cut XML
    // gives the second, and the well-formed file without cues gives none, just the status.
    run(deskXml, 0);
    run(deskXml.chopped(5), 1);
    run("<NoCues/>", 1);
    EXPECT_EQ(status(), "Select a new file.");
    EXPECT_THAT(user.messages, ElementsAre("Invalid file format - no START_TARGET", "Invalid XML file"));

    run(deskXml, 1);
    EXPECT_EQ(imported(), "501:Import 502:5 503:12.5 504:7");
}

TEST_F(DeskImport, TakesTheListThatTheDeskLinkFollows)
{
    const QStringList before = allRows(db());
    Globals::OSCConfig.CueListID = "3";
    run(fullDeskCsv);
    EXPECT_TRUE(isReady());
    EXPECT_THAT(user.messages,
                ElementsAre("This file has no cue list 3 for the desk link to follow. Its cue lists: 1, 2"));
    EXPECT_EQ(allRows(db()), before);

    Globals::OSCConfig.CueListID = "2";
    run(fullDeskCsv);
    // The Import scene is made even when the file opens with a scene and leaves it without cues.
    EXPECT_EQ(imported(), "101:Import 102:Backstage 103:1 104:7");
}

// Cue 10 is the last entry of the sample, so everything before it has been written when the
// trigger fails. The check inside whileReading runs while the message is up, and so catches a
// rollback that comes too late.
TEST_F(DeskImport, FailedWriteRollsBackBeforeItsMessage)
{
    const QStringList before = allRows(db());
    failAt("INSERT ON CueHeader", "NEW.UserNumber = '10'");
    user.whileReading = [&] { EXPECT_EQ(allRows(db()), before); };
    run(deskCsv);
    EXPECT_THAT(user.messages, ElementsAre("Problem saving the CueHeader information  : disk on fire"));
    EXPECT_TRUE(programEnded);
}

TEST_F(DeskImport, FailedCommitRollsBackAndIsNoSuccess)
{
    const QStringList before = allRows(db());
    // A deferred constraint fails only at the commit.
    for (const char* sql :
         {"PRAGMA foreign_keys = ON", "CREATE TABLE Trap (id REFERENCES Shows DEFERRABLE INITIALLY DEFERRED)",
          "CREATE TRIGGER spring AFTER INSERT ON Scenes BEGIN INSERT INTO Trap VALUES (-1); END"})
        db().execute(sql);

    run(deskCsv);
    EXPECT_EQ(status(), "Problem updating cues to db  : FOREIGN KEY constraint failed");
    EXPECT_TRUE(isReady());
    EXPECT_EQ(allRows(db()), before);
}

TEST_F(DeskImport, ClosingHalfWayRollsBack)
{
    const QStringList before = allRows(db());
    // Queued, so that the window closes between two slices as it would for a user.
    QObject::connect(
        window.findChild<QProgressBar*>(), &QProgressBar::valueChanged, &window,
        [&](int written) {
            // Zero is no progress yet, and a queued call may still arrive after the window has
            // closed.
            if (written == 0 || !window.isVisible())
                return;
            // The sample's 6 entries and the 5000 added cues. So many keep the import from
            // finishing before the window is closed.
            EXPECT_EQ(status(), "Entries to import : 5006");
            EXPECT_TRUE(db().MultiTransaction());
            window.close();
        },
        Qt::QueuedConnection);

    // Uses start() instead of run(), because the end to wait for here is the window's closing.
    start(QByteArray(deskCsv).replace("END_TARGETS",
                                      QByteArray("1,Cue,1,99,,\n").repeated(5000) + "END_TARGETS"));
    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }));
    EXPECT_FALSE(db().MultiTransaction());
    EXPECT_EQ(allRows(db()), before);
}

TEST_F(DeskImport, NoThreadToReadTheFileRefusesTheImportAndTheNextTryCanWork)
{
    const QStringList before = allRows(db());
    // The starter counts this down to 0 at the first try, so the second run gets its thread.
    threadsRefused = 1;
    run(deskCsv);
    EXPECT_EQ(status(), "No thread could be started to read the file.");
    EXPECT_TRUE(isReady());
    EXPECT_FALSE(db().MultiTransaction());
    EXPECT_EQ(allRows(db()), before);

    run(deskCsv);
    EXPECT_EQ(status(), "Import complete ...");
    EXPECT_EQ(imported(), "101:Import 102:0.5 103:Prologue 104:1 105:2 106:Café 107:10");
}

TEST_F(DeskImport, ShowWithoutSpotsIsTurnedAway)
{
    // The window is already showing by now, so the check for spots has to happen at the press.
    db().execute("DELETE FROM Spots");
    press(window, select);
    EXPECT_THAT(user.messages, ElementsAre("Define a spot before importing cues"));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
