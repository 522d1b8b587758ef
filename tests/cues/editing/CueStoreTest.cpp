/*
 * Checks that storing the edited cues writes exactly what is on screen, or nothing at all when a
 * statement, the commit or the whole process fails. The fixture edits a model, stores it and reads
 * the database back through a fresh model to compare the two. Such a read also clears
 * Globals::Cueschanged, so that flag has to be checked before it.
 */
#include "EditingTest.h"
#include "data/DataBaseModule.h"
#include "data/Schema.h"
#include "state/Globals.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CueStoreTest : public EditingTest
{
protected:
    static qint64 count(const std::string& rows)
    {
        // The text goes into the statement as it is, so it can be a table name or one followed by
        // a WHERE clause. The -1 matches no real count.
        Statement result = db().query("SELECT count(*) FROM " + rows);
        return result.next() ? result.integer(0) : -1;
    }

    /// The show's stamp and cues, as the database has them.
    static QStringList storedShow()
    {
        const Shows show = Schema::shows.find(Globals::CurrentShow->ID, db()).value();
        return contentOf(CueModel(show.ID, db()))
               << QString("%1 cues, %2").arg(show.CueCount).arg(show.SaveDate.isEmpty() ? "new" : "stored");
    }

    /// Gives the store rows to insert, to rewrite and to remove.
    void editThroughout()
    {
        // The swap changes details in existing cues, the delete removes one cue and the loop adds
        // twenty, a net gain of 19 cues.
        editor->CopySpot(0, 1);
        editor->DeleteCue(idAt(2));
        for (int cue = 0; cue < 20; ++cue)
            editor->NewCue(idAt(1));
    }

    /// Stores in a process of its own, which is killed at its first write beyond that offset of any file.
    /// True when it was killed.
    bool storeUntilKilled(qint64 offset)
    {
        // An SQLite connection must not be carried across a fork, so parent and child each open
        // their own. The database is still closed on return and the caller has to open it again.
        DataBaseModule::CloseLVNDB();
        const pid_t child = fork();
        if (child == 0) {
            DataBaseModule::OpenLVNDB();
            // A write beyond the file size limit raises SIGXFSZ. Turning it into SIGKILL ends the
            // process on the spot, with no rollback or clean-up, and gives the parent one signal
            // to look for.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{rlim_t(offset), rlim_t(offset)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // A store is built here on the connection the child has just opened. _exit keeps the
            // child from running the test program's own exit handlers.
            _exit(attempt([this] { CueStore(*model, editor->history(), db()).SaveCues(); }) ? 0 : 1);
        }

        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        // Catches exit code 1, a store that failed without being killed, which the return value
        // below would otherwise report as a kill.
        EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
        return status != 0;
    }
};

TEST_F(CueStoreTest, ARandomRunStoredAndReloadedIsWhatWasOnScreen)
{
    open();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        for (int step = 1; step <= 200; ++step) {
            editAtRandom(random, true);
            // Undoes one to five entries: the count itself names the newest, the count less 4 the
            // fifth newest. The result is ignored, as a short history may not hold that many.
            if (step % 15 == 0)
                editor->history().DoUndo(editor->history().Count() - int(random() % 5));
            // Step 200 is a multiple of 50, so the last store takes in every edit before the
            // reload. The next seed goes on from that stored show.
            if (step % 50 == 0) {
                ASSERT_TRUE(store->SaveCues());
            }
        }
        const QStringList onScreen = contentOf(*model);
        reload();
        ASSERT_EQ(contentOf(*model), onScreen);

        qint64 cues = 0;
        RowId sceneID = 0;
        for (const CanvasRow& row : model->rows()) {
            if (!row.isCue()) {
                sceneID = model->scene(row).ID;
                continue;
            }
            // The order runs on through the scenes without a gap and does not restart at each one.
            EXPECT_EQ(model->header(row).CueNumOrder, ++cues);
            for (int column = 0; column < model->spotCount(); ++column) {
                EXPECT_EQ(model->detail(row, column).SpotID, model->spots()[column].ID);
                EXPECT_EQ(model->detail(row, column).SceneID, sceneID);
            }
        }
        EXPECT_EQ(Globals::CurrentShow->CueCount, cues);
        // The sample show is the only one in the database, so a row left behind by a deleted cue
        // would raise these counts.
        EXPECT_EQ(count("CueHeader"), cues);
        EXPECT_EQ(count("CueDetail"), cues * model->spotCount());
    }
}

TEST_F(CueStoreTest, StampsTheShowAndLeavesNothingToUndoOrToSave)
{
    open();
    editor->DeleteCue(idAt(1));

    QStringList captions;
    EXPECT_TRUE(store->SaveCues({[&](const QString& caption) {
        captions << caption;
        // Asking for a store from within the running one must be refused, not nested.
        EXPECT_FALSE(store->SaveCues());
    }}));

    EXPECT_EQ(captions.value(0), "Found Scene (1)");
    // Six cues less the one deleted.
    EXPECT_EQ(Globals::CurrentShow->CueCount, 5);
    EXPECT_EQ(Globals::CurrentShow->SaveDate.size(), 14);
    EXPECT_TRUE(Schema::shows.find(Globals::CurrentShow->ID, db()) == Globals::CurrentShow);
    EXPECT_THAT(editor->history().UndoTasks(), IsEmpty());
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(CueStoreTest, ANewCueSurvivesTakingTheRowIdsOfADeletedOne)
{
    open();
    // The last cue has the highest row ids, so once they are freed SQLite gives them to the next
    // cue inserted.
    const RowId freed = model->header(model->row(7)).ID;
    editor->DeleteCue(idAt(7));
    store->SaveCues();
    editor->NewCue(idAt(0));
    store->SaveCues();
    ASSERT_EQ(model->header(model->row(1)).ID, freed);
    // If the store still remembered the ids of the deleted cue, this run would remove the new cue
    // that now has them.
    store->SaveCues();

    reload();
    EXPECT_THAT(model->cueNumbers(), ElementsAre("-", "1", "2", "3", "4", "5"));
    EXPECT_EQ(count("CueDetail"), 24);
}

TEST_F(CueStoreTest, AFailureAnywhereRollsBackSaysSoAndKeepsEveryEditForTheNextStore)
{
    const auto failAtCommit = [] {
        db().execute("PRAGMA foreign_keys = ON");
        // The trigger adds a debt to show 0, which does not exist. As the constraint is deferred,
        // the update of the show succeeds and the error comes only at the commit.
        db().execute("CREATE TABLE IF NOT EXISTS Debt (show REFERENCES Shows DEFERRABLE INITIALLY DEFERRED)");
        db().execute("CREATE TEMP TRIGGER debt AFTER UPDATE ON Shows BEGIN INSERT INTO Debt VALUES (0); END");
    };
    const std::pair<std::function<void()>, const char*> failures[]{
        {[] { db().execute("PRAGMA query_only = ON"); },
         "Problem Initiating the DB Save   : attempt to write a readonly database"},
        {[] { failAt("UPDATE ON CueHeader", "NEW.UserNumber = '5'"); },
         "Problem saving the CueHeader information  : disk on fire"},
        // By then a new cue's header has its row id, which the rollback takes back.
        {[] { failAt("INSERT ON CueDetail"); }, "Problem saving the CueDetail information  : disk on fire"},
        {[] { failAt("DELETE ON CueDetail"); }, "Problem removing the CueDetail information  : disk on fire"},
        {[] { failAt("UPDATE ON Shows"); }, "Problem saving the Show information  : disk on fire"},
        {failAtCommit, "Problem saving the Show information  : FOREIGN KEY constraint failed"},
    };
    const auto putRight = [] {
        db().execute("PRAGMA query_only = OFF");
        db().execute("PRAGMA foreign_keys = OFF");
        stopFailing();
    };

    loadSampleShow();
    // The rollback must come before the message, or the database would stay locked for as long as
    // the user reads.
    user.whileReading = [] { EXPECT_FALSE(db().MultiTransaction()); };
    for (const auto& [prepare, message] : failures) {
        SCOPED_TRACE(message);
        reload();
        const Shows show = *Globals::CurrentShow;
        const QStringList before = storedShow();
        editThroughout();
        const QStringList onScreen = contentOf(*model);
        const int undoSteps = editor->history().Count();
        prepare();

        EXPECT_FALSE(attempt([this] { store->SaveCues(); }));
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(QString(message)
                                + "\n\nThe cues were NOT stored. Every change is still on "
                                  "screen, and Store Cues can be tried again."));
        EXPECT_FALSE(programEnded || Globals::ForceQuit);
        // Has to come before storedShow below, which loads a model and so clears the flag.
        EXPECT_TRUE(Globals::Cueschanged);
        EXPECT_EQ(editor->history().Count(), undoSteps);
        EXPECT_TRUE(Globals::CurrentShow == show);
        EXPECT_EQ(contentOf(*model), onScreen);
        EXPECT_EQ(storedShow(), before);

        putRight();
        ASSERT_TRUE(store->SaveCues());
        // Counted from the rows because each round builds on the one before: 6 cues become 25,
        // then 44.
        const auto cues = std::ranges::count_if(model->rows(), &CanvasRow::isCue);
        EXPECT_EQ(storedShow(), QStringList(onScreen) << QString("%1 cues, stored").arg(cues));
        EXPECT_EQ(count("CueDetail"), cues * model->spotCount());
    }
}

TEST_F(CueStoreTest, AProcessKilledDuringAStoreLeavesTheOldShowOrTheNew)
{
    // A show that the store leaves alone makes the file longer than the journal.
    open({.spots = 4, .cues = 60});
    storeSampleShow(db(), {.spots = 4, .cues = 60});
    const QStringList oldShow = storedShow();
    editThroughout();
    // 60 cues less one, plus twenty.
    const QStringList newShow = contentOf(*model) << "79 cues, stored";

    const QString path = db().path();
    const qint64 stride = QFileInfo(path).size() / 6;
    int halfWritten = 0;
    // Allows the store a sixth of the file more each round, until the limit lies beyond all it
    // writes. The edits remain in the parent's model, because the child stores from its own copy
    // of the memory.
    for (qint64 offset = stride;; offset += stride) {
        SCOPED_TRACE(offset);
        const QByteArray untouched = readFile(path);
        const bool killed = storeUntilKilled(offset);
        // Counts the kills that came after the database file itself had been changed. Without one
        // of them, no round would have tested the recovery from the journal.
        halfWritten += killed && readFile(path) != untouched;

        ASSERT_TRUE(DataBaseModule::OpenLVNDB());
        Statement check = db().query("PRAGMA integrity_check");
        ASSERT_TRUE(check.next());
        ASSERT_EQ(check.text(0), "ok");
        // Opening and reading the database is what makes SQLite roll back an interrupted store, so
        // there is no separate repair step.
        ASSERT_EQ(storedShow(), killed ? oldShow : newShow);
        if (!killed)
            break;
    }
    EXPECT_GT(halfWritten, 0);
}

} // namespace
