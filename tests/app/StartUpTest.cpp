/*
 * Runs the front page against different database files and checks whether the main window takes
 * over or the start is refused. Each test prepares the file or the settings first and then calls
 * start(), directly or through expectRefusal, which also checks that the file has not changed by a
 * byte.
 */
#include "app/Frontpage.h"
#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/Paths.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "ui/main/Mainwindow.h"

#include <QFileInfo>

using namespace DataBaseModule;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StartUp : public AppTest
{
protected:
    // True when the main window has taken over.
    bool start()
    {
        // Closed first, so that the front page has to open the file itself.
        CloseLVNDB();
        showWindow<Frontpage>();
        // A successful start closes the front page, and a refused one ends the program with the
        // page still there. Either ends the wait.
        EXPECT_TRUE(waitUntil([this] { return programEnded || !findWindow<Frontpage>(); }));
        return findWindow<Mainwindow>() != nullptr;
    }

    void expectRefusal(const QString& message)
    {
        const QByteArray before = readFile(file);
        EXPECT_FALSE(start());
        findWindow<Frontpage>()->close();
        EXPECT_THAT(user.messages, ElementsAre(message));
        // Compared as a bool, so that a failure does not print the whole file.
        EXPECT_TRUE(readFile(file) == before);
    }

    static QString versionRow()
    {
        Configs row;
        row.ReadConfigByName("DBVersion", "DBCFG", db());
        return row.Value;
    }

    const QString file = Paths::inProgramFolder("LVNdb");
};

} // namespace

TEST_F(StartUp, AFirstStartMakesAnEncryptedDatabaseAndThePdfFolder)
{
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(start());

    EXPECT_EQ(versionRow(), "1.1.4");
    EXPECT_EQ(FindAllConfigsByType("EMAILCFG", db()).size(), 8U);
    EXPECT_THAT(FindAllConfigsByType("OSCCFG", db()), IsEmpty());
    // The name of a row that was just read back must not be found as plain text in the file.
    EXPECT_FALSE(readFile(file).contains("DBVersion"));
    EXPECT_FALSE(QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(QFileInfo(PdfFiles::OurPDFBaseDir()).isDir());
}

TEST_F(StartUp, ALaterStartLoadsTheSettingsAndKeepsTheVersionRow)
{
    // An older version is stored on purpose: a start that wrote the row anew would replace it.
    Configs{.Type = "DBCFG", .Name = "DBVersion", .Value = "1.0.0"}.UpdateConfigDB(db());
    EC_Config{.Server = "mail.example"}.WriteProps(db());
    INT_Config{.MaxPDFcount = 3}.WriteProps(db());
    xSC_Config{.CueListID = "7"}.WriteProps(db());
    ASSERT_TRUE(start());

    EXPECT_EQ(versionRow(), "1.0.0");
    EXPECT_EQ(Globals::EMailConfig.Server, "mail.example");
    EXPECT_EQ(Globals::InterfaceConfig.MaxPDFcount, 3);
    EXPECT_EQ(Globals::OSCConfig.CueListID, "7");
}

TEST_F(StartUp, JunkIsRefusedAndLeftAsItWas)
{
    writeFile(file, QByteArray(5000, 'j'));
    expectRefusal("Unable to open or create database.");

    // A file of a single byte must not be mistaken for a new, empty database and filled.
    writeFile(file, "j");
    EXPECT_FALSE(OpenLVNDB());
    EXPECT_EQ(readFile(file), "j");
}

TEST_F(StartUp, AWrongKeyIsRefusedAndTheFileLeftAsItWas)
{
    // The database was made under the key in force until now, so this one cannot decrypt it.
    writeSiteSettings("[database]\nkey = another crew's\n");
    expectRefusal("Unable to open or create database.");
}

TEST_F(StartUp, AnExportFileIsRefusedAndNotEvenUpgraded)
{
    Configs{.Type = "DBCFG", .Name = "DBTYPE", .Value = "Export"}.UpdateConfigDB(db());
    // An upgrade would create the missing table again and so change the file, which expectRefusal
    // would notice.
    db().execute("DROP TABLE PDFLists");
    expectRefusal("This is not a valid LVN database, contact support");
}
