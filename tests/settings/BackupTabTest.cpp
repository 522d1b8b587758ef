/*
 * Tests the backup from the settings window and the copier beneath it: a finished backup opens as
 * a working database, an unusable target or an unfinished copy leaves existing files as they were,
 * and writes made during the copy end up in it only if committed. Tests that go through the window
 * call startBackup() and then wait, since the copy goes on after Save has returned. The others
 * call step() themselves, which lets them place a write between two steps.
 */
#include "SettingsFixture.h"
#include "platform/DatabaseBackup.h"
#include "platform/SiteSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Large enough for several steps.
constexpr ShowShape bigShow{.spots = 20, .cues = 500, .title = "Big"};

class BackupTabTest : public SettingsFixture
{
protected:
    void startBackup(const QString& path)
    {
        openTab("Backup");
        user.paths = {path};
        // Save gives no notice on this tab. The result comes later as a message, which outcome()
        // waits for.
        EXPECT_EQ(save(), "");
    }

    QStringList outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return !user.messages.isEmpty(); }));
        return user.takeMessages();
    }

    // Gives the integrity result, the show titles and the number of cue details as one flat list,
    // so that a copy can be compared with the live database.
    static QStringList contentOf(Database& database)
    {
        QStringList content;
        for (const char* sql :
             {"PRAGMA integrity_check", "SELECT Title FROM Shows", "SELECT count(*) FROM CueDetail"}) {
            for (Statement rows = database.query(sql); rows.next();)
                content << rows.text(0);
        }
        return content;
    }

    QStringList filesBeside() const { return QFileInfo(target).dir().entryList(QDir::Files); }

    const QString target = scratch("copy.bak");
    const QString key = SiteSettings::read().databaseKey;
};

} // namespace

TEST_F(BackupTabTest, ABackupInThePlaceOfTheDatabaseHasEveryShow)
{
    storeSampleShow(db());
    storeSampleShow(db(), bigShow);
    writeFile(target, "an earlier backup");

    // Looks at the bar while the message is still open, because it is hidden again afterwards.
    user.whileReading = [] {
        EXPECT_TRUE(only<QProgressBar>().isVisible() && only<QProgressBar>().value() == 100);
    };
    startBackup(target);
    EXPECT_TRUE(user.lastPathRequest.proposal.contains(QRegularExpression(R"(^LVNdb\d{14}\.bak$)")));
    EXPECT_THAT(outcome(), ElementsAre("Backup Complete."));
    EXPECT_FALSE(only<QProgressBar>().isVisible());

    EXPECT_THAT(filesBeside(), ElementsAre("copy.bak"));
    // The operator names are stored with the spots, so finding one as plain text would mean that
    // the copy is not encrypted.
    EXPECT_FALSE(readFile(target).contains("Operator 1"));
    EXPECT_FALSE(QFile::permissions(target).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    const QString live = db().path();
    // The connection has to be closed before the file is replaced, or it would go on working with
    // the old one.
    DataBaseModule::CloseLVNDB();
    ASSERT_TRUE(QFile::remove(live) && QFile::copy(target, live));
    ASSERT_TRUE(DataBaseModule::OpenLVNDB());
    EXPECT_FALSE(DataBaseModule::isExportFile(db()));
    // There is one detail for each cue and spot: 6 × 2 from the sample and 500 × 20 from the big
    // show make 10012.
    EXPECT_THAT(contentOf(db()), ElementsAre("ok", "Sample", "Big", "10012"));
}

TEST_F(BackupTabTest, TheProgramOutlivesItsLastWindowToFinishTheBackup)
{
    storeSampleShow(db(), bigShow);
    // Queued so that it runs inside exec(), where the window closes while the copy is still under
    // way.
    QTimer::singleShot(0, [this] {
        startBackup(target);
        window().close();
    });
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QGuiApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Nothing waits for the message here: it must have been given by the time exec() returns.
    ASSERT_THAT(user.messages, ElementsAre("Backup Complete."));

    Database copy(target, key, Database::Access::ReadOnly);
    EXPECT_EQ(contentOf(copy), contentOf(db()));
}

TEST_F(BackupTabTest, ATargetThatCannotBeUsedGivesAnErrorAndHarmsNothing)
{
    storeSampleShow(db());
    const QString link = scratch("link");
    ASSERT_TRUE(QFile::link(db().path(), link));
    ASSERT_TRUE(QDir().mkdir(scratch("folder")));

    startBackup("");
    EXPECT_THAT(user.messages, IsEmpty());
    // The codes are SQLite's: 21 for misuse and 14 for a file that cannot be opened. The link gets
    // 21 like the live database, because it leads there.
    for (const auto& [path, code] : {std::pair{db().path(), "21"},
                                     {link, "21"},
                                     {scratch("missing/copy.bak"), "14"},
                                     {scratch("folder"), "14"}}) {
        startBackup(path);
        EXPECT_THAT(outcome(), ElementsAre(QString("There was an error during the backup: ") + code));
    }
    EXPECT_THAT(filesBeside(), ElementsAre("link"));
    EXPECT_THAT(QFileInfo(db().path()).dir().entryList(QDir::Files), ElementsAre("LVNdb"));
    EXPECT_THAT(contentOf(db()), ElementsAre("ok", "Sample", "12"));
}

TEST_F(BackupTabTest, ACopyThatStopsHalfWayLeavesTheEarlierBackupWhole)
{
    storeSampleShow(db(), bigShow);
    writeFile(target, "an earlier backup");
    // The backup object lives for this statement only, so it is destroyed after one step with the
    // copy unfinished.
    EXPECT_FALSE(DatabaseBackup(db(), target, key).step());

    EXPECT_EQ(readFile(target), "an earlier backup");
    EXPECT_THAT(filesBeside(), ElementsAre("copy.bak"));
}

TEST_F(BackupTabTest, TheCopyTakesInWhatIsStoredMeanwhileButNothingThatIsRolledBack)
{
    storeSampleShow(db(), bigShow);
    DatabaseBackup backup(db(), target, key);
    ASSERT_FALSE(backup.step());

    Transaction ours(db());
    storeSampleShow(db());
    EXPECT_FALSE(backup.step());
    ours.commit();

    {
        // A cache this small makes the store reach the file, and so the copy, before it is rolled back.
        db().execute("PRAGMA cache_size = 10");
        const Transaction failed(db());
        // The rollback at the end of the block brings these details back, which is why the count
        // below is still 10012.
        db().execute("DELETE FROM CueDetail WHERE SpotID > 1");
        EXPECT_FALSE(backup.step());
    }

    ASSERT_TRUE(waitUntil([&] { return backup.step(); }));
    Database copy(target, key, Database::Access::ReadOnly);
    EXPECT_THAT(contentOf(copy), ElementsAre("ok", "Big", "Sample", "10012"));
}

// Apart from the test above, because another connection's write makes the copy start again.
TEST_F(BackupTabTest, TheCopyWaitsWhileAnotherProgramHoldsTheDatabase)
{
    storeSampleShow(db(), bigShow);
    DatabaseBackup backup(db(), target, key);
    ASSERT_FALSE(backup.step());
    const double done = backup.fractionDone();

    Database other(db().path(), key, Database::Access::ReadWrite);
    other.execute("BEGIN EXCLUSIVE");
    other.execute("UPDATE Shows SET Title = 'Renamed' WHERE Title = 'Big'");
    EXPECT_FALSE(backup.step());
    other.execute("COMMIT");
    // The step that met the lock must not have moved the copy on.
    EXPECT_EQ(backup.fractionDone(), done);

    ASSERT_TRUE(waitUntil([&] { return backup.step(); }));
    Database copy(target, key, Database::Access::ReadOnly);
    // The rename was committed before the copy was finished, so the copy has the new title.
    EXPECT_THAT(contentOf(copy), ElementsAre("ok", "Renamed", "10000"));
}
