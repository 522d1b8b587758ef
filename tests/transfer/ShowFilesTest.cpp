/*
 * Exports a show to a file of its own and imports it again, then does the same with targets that
 * cannot be written and files that are foreign, older, cut off or damaged. The fixture keeps two
 * shows in the database and a folder for the exports. Both directions must be all or nothing:
 * refusalOf checks that a refused import leaves the database and the offered file as they were,
 * and the export tests check that an older file or the live database survives a failure.
 */
#include "transfer/ShowFiles.h"

#include "ShowRows.h"
#include "data/DataBaseModule.h"
#include "data/Schema.h"
#include "state/Globals.h"
#include "support/AppTest.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>

using DataBaseModule::OpenImpExpDB;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class ShowFile : public AppTest
{
protected:
    ShowFile()
    {
        QDir().mkpath(folder);
        // Long enough to fill pages of its own.
        show.ImageLandscape = QByteArray(3000, 'p');
        show.UpdateShowDB(db());
    }

    void change(const std::vector<const char*>& statements) const
    {
        const auto file = OpenImpExpDB(path, Database::Access::ReadWrite);
        for (const char* sql : statements)
            file->execute(sql);
    }

    // Hidden files are counted too, so that a temporary file left behind shows up even if its name
    // starts with a dot.
    QStringList filesInFolder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    // The message with which the import is refused. Neither side may have changed.
    QString refusalOf(const QString& offered)
    {
        const QStringList rows = allRows(db());
        // The bytes are read before the import, as opening a database file can be enough to change
        // it.
        const QByteArray bytes = readFile(offered);
        EXPECT_FALSE(attempt([&] { importShow(offered); }));
        EXPECT_EQ(allRows(db()), rows);
        EXPECT_TRUE(readFile(offered) == bytes);
        EXPECT_FALSE(programEnded);
        return user.takeMessages().join(u'\n');
    }

    const QString folder = scratch("exports");
    // The name has a letter outside ASCII and no extension, so the file and database calls must
    // both take it as it stands.
    const QString path = folder + "/Sommernachtsträum";
    const QString notValid = "This is not a valid LVN Import file";
    // This show is stored first, so the exported one has a later id here and must be renumbered to
    // get the id 1 that the export test expects in the file.
    Shows neighbour = storeSampleShow(db());
    Shows show = storeSampleShow(db(), {.spots = 3, .title = "Hamlet"});
};

TEST_F(ShowFile, ExportReplacesTheFileAndImportBringsTheShowBack)
{
    // This content is no database, so the export must replace the file and cannot just open it and
    // add to it.
    writeFile(path, "an older export");
    exportShow(show, path);
    EXPECT_THAT(filesInFolder(), SizeIs(1));
    {
        const auto file = OpenImpExpDB(path, Database::Access::ReadOnly);
        EXPECT_THAT(Schema::shows.select(*file, ""), ElementsAre(testing::Field(&Shows::ID, 1)));
        EXPECT_THAT(Schema::configs.select(*file, ""),
                    ElementsAre(testing::Field(&Configs::Value, "EXPORT")));
    }

    const Shows imported = importShow(path);
    // The title is checked by itself because rowsOfShow leaves it out; otherwise "Hamlet" and
    // "Hamlet_Imported" could never compare equal.
    EXPECT_EQ(Schema::shows.find(imported.ID, db())->Title, "Hamlet_Imported");
    EXPECT_EQ(rowsOfShow(imported.ID, db()), rowsOfShow(show.ID, db()));
}

TEST_F(ShowFile, ExportThatCannotTakeItsPlaceSaysSoAndHarmsNothing)
{
    const QString cannotRemove = "Unable to remove existing file, possible file access or open error : ";
    const QStringList before = allRows(db());
    QFile::link(db().path(), scratch("link"));

    // The targets are the database in use, a link to it, a folder, and a path whose folder does
    // not exist.
    const std::pair<QString, QString> cases[]{
        {db().path(), cannotRemove},
        {scratch("link"), cannotRemove},
        {folder, cannotRemove},
        {scratch("missing/show"), "Unable to open or create database."},
    };
    for (const auto& [target, message] : cases) {
        EXPECT_FALSE(attempt([&] { exportShow(show, target); }));
        EXPECT_THAT(user.takeMessages().join("").toStdString(), testing::StartsWith(message.toStdString()));
    }
    // Opening by name again proves that the file is still in its place. A connection held open
    // could go on reading a file that had already been removed.
    ASSERT_TRUE(DataBaseModule::OpenLVNDB());
    EXPECT_EQ(allRows(db()), before);
}

TEST_F(ShowFile, FullDiskKeepsTheOlderExportAndQuitsInTheOrdinaryWay)
{
    // Ten spots and 300 cues make an export larger than the limit of 100,000 bytes set below.
    const Shows large = storeSampleShow(db(), {.spots = 10, .cues = 300});
    writeFile(path, "an older export");
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard limit stays, since a process without privileges
        // could not raise it again afterwards.
        const rlimit small{100'000, usual.rlim_max};
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
        // passes the limit returns an error instead, much as on a full disk.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        attempt([&] { exportShow(large, path); });
        // The limit holds for the whole process, so it is lifted before the checks and the tests
        // that follow.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

    EXPECT_THAT(user.messages, SizeIs(1));
    EXPECT_TRUE(programQuit);
    EXPECT_FALSE(Globals::ForceQuit);
    // The old content can survive only if the new export is not written over it before it is
    // complete, and the single file left shows that the unfinished one was cleared away.
    EXPECT_EQ(readFile(path), "an older export");
    EXPECT_THAT(filesInFolder(), SizeIs(1));
}

TEST_F(ShowFile, OlderFileIsReadThroughACopyAndItsNumbersAsIntegers)
{
    exportShow(show, path);
    // The mark is accepted in another case, '6 cues' has to be read as 6 and 2.7 as 2. If they
    // were not, the rows compared below would differ in CueCount and Type.
    change({"UPDATE Config SET Value = 'Export'", "UPDATE Shows SET CueCount = '6 cues'",
            "UPDATE Scenes SET Type = 2.7"});
    // This has to follow change(), which needs write access. From here on the import cannot alter
    // the file even if it tries.
    QFile::setPermissions(path, QFile::ReadOwner);
    const QByteArray before = readFile(path);

    EXPECT_EQ(rowsOfShow(importShow(path).ID, db()), rowsOfShow(show.ID, db()));
    EXPECT_TRUE(readFile(path) == before);
}

TEST_F(ShowFile, ForeignFilesAreRefused)
{
    EXPECT_EQ(refusalOf(db().path()), notValid);
    // SQLite opens an empty file as a new, empty database, so that one must be refused for what it
    // lacks and not because opening it fails.
    for (const QByteArray& content : {QByteArray(), QByteArray(5000, 'x')}) {
        writeFile(path, content);
        EXPECT_EQ(refusalOf(path), notValid);
    }
    // A file that has lost a table or a column has lost rows with it.
    const std::vector<const char*> spoils[]{
        {"DELETE FROM Config"},
        {"UPDATE Shows SET Shows_id = 2"},
        {"DROP TABLE CueDetail"},
        {"DROP TABLE PDFLists"},
        {"ALTER TABLE CueHeader RENAME TO Old",
         "CREATE TABLE CueHeader (cueheader_id INTEGER PRIMARY KEY, CueNumOrder, cueheader_sceneid, "
         "UserNumber)",
         "INSERT INTO CueHeader SELECT cueheader_id, CueNumOrder, cueheader_sceneid, UserNumber FROM Old",
         "DROP TABLE Old"},
    };
    for (const std::vector<const char*>& spoil : spoils) {
        // A fresh export for each case means that the file has one fault only, and the refusal
        // must be due to that one.
        exportShow(show, path);
        change(spoil);
        EXPECT_EQ(refusalOf(path), notValid) << spoil.front();
    }

    exportShow(show, path);
    // The export above was made under the key in force before. With a different key in the
    // settings, the same file must no longer be accepted.
    writeSiteSettings("[database]\nkey=another crew\n");
    EXPECT_EQ(refusalOf(path), notValid);
}

TEST_F(ShowFile, CutOffOrDamagedFileGivesTheWholeShowOrNothing)
{
    exportShow(show, path);
    const QByteArray sound = readFile(path);
    // The cuts are at half the file, at exactly one page of 1024 bytes before the end, and inside
    // the last page. Any message will do, as refusalOf checks the rest.
    for (const qsizetype length : {sound.size() / 2, sound.size() - 1024, sound.size() - 100}) {
        writeFile(path, sound.first(length));
        EXPECT_NE(refusalOf(path), "") << length;
    }

    // A page that no query reads may be damaged without harm.
    constexpr qsizetype pageSize = 1024;
    // The places are 200, 1224, 2248 and so on: one byte in each page.
    for (qsizetype place = 200; place < sound.size(); place += pageSize) {
        QByteArray damaged = sound;
        damaged[place] = char(~damaged[place]);
        writeFile(path, damaged);

        // Read anew in each round, since an import that succeeds adds a show to the database.
        const QStringList before = allRows(db());
        Shows imported;
        if (attempt([&] { imported = importShow(path); }))
            EXPECT_EQ(rowsOfShow(imported.ID, db()), rowsOfShow(show.ID, db())) << place;
        else
            EXPECT_EQ(allRows(db()), before) << place;
        EXPECT_TRUE(readFile(path) == damaged);
    }
    EXPECT_FALSE(programEnded || programQuit);
}

} // namespace
