/*
 * Works on the database file as a whole: reopening one whose schema lags behind, and reading one
 * with a separate program.
 */
#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "support/AppTest.h"

#include <QProcess>

using namespace DataBaseModule;

using DatabaseFile = AppTest;

TEST_F(DatabaseFile, AnOlderSchemaGainsWhatItLacksAndKeepsItsRows)
{
    // Order matters: Characters has to be dropped before it can be made again with fewer columns.
    for (const char* sql :
         {"DROP TABLE PDFLists", "DROP INDEX idx_cuedetail_cue", "DROP TABLE Characters",
          "CREATE TABLE Characters (Character_id INTEGER PRIMARY KEY, name TEXT, ShowID INTEGER)",
          "INSERT INTO Characters VALUES (4, 'Puck', 1)"})
        db().execute(sql);
    // Opening is what upgrades the schema, so the columns, table and index must be back from here
    // on.
    ASSERT_TRUE(OpenLVNDB());

    // The columns that were lacking read as the defaults of a new Character.
    EXPECT_TRUE(FindCharactersByShow(1, db()).at(0) == (Character{.ID = 4, .ShowID = 1, .Name = "Puck"}));
    EXPECT_TRUE(FindPDFListsByShow(1, db()).empty());
    EXPECT_TRUE(db().query("SELECT 1 FROM sqlite_master WHERE name = 'idx_cuedetail_cue'").next());
}

TEST_F(DatabaseFile, OpensInSqlCipherItselfWithTheDefaultKey)
{
    storeSampleShow(db());

    QProcess shell;
    shell.start("sqlcipher",
                {db().path(),
                 "PRAGMA key = 'lumivane-shared-show-01'; PRAGMA cipher_compatibility = 3;"
                 "SELECT UserNumber, Action FROM CueHeader JOIN CueDetail ON CueID = cueheader_id "
                 "ORDER BY Cuedetail_id LIMIT 1;"});
    // False as well when the program cannot be started, so the test fails without sqlcipher
    // installed.
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_THAT(shell.readAllStandardOutput().toStdString(), testing::EndsWith("1|FOLLOW\n"));
}
