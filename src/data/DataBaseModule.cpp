/*
 * Holds the one connection to the main database, and opens other database files with the same key.
 * OpenLVNDB() must have succeeded before MyDB() is called, which throws otherwise. A row in the
 * Config table marks an export file, and is looked for before the schema is touched.
 */
#include "data/DataBaseModule.h"

#include "data/Schema.h"
#include "platform/Paths.h"
#include "platform/SiteSettings.h"
#include "platform/Text.h"

#include <QDir>

namespace DataBaseModule {
namespace {

std::unique_ptr<Database> mainDatabase;

QString mainPath()
{
    return Paths::inProgramFolder(MyDBFileName);
}

} // namespace

bool OpenLVNDB()
{
    // The old connection goes first, so after a failure no database is open, not even the former
    // one.
    CloseLVNDB();
    if (mainPath().isEmpty() || !QDir().mkpath(Paths::programFolder()))
        return false;

    try {
        auto db = std::make_unique<Database>(mainPath(), SiteSettings::read().databaseKey,
                                             Database::Access::Create);
        if (!isExportFile(*db)) {
            Schema::bringUpToDate(*db);
            // It holds the mail password, and may have been copied here with looser rights.
            QFile::setPermissions(mainPath(), QFile::ReadOwner | QFile::WriteOwner);
        }
        // Handed over only after every step has succeeded; if the schema update throws, the local
        // pointer closes the file and isOpen() stays false.
        mainDatabase = std::move(db);
        return true;
    } catch (const SqlError&) {
        // Other kinds of exception pass through to the caller.
        return false;
    }
}

void CloseLVNDB()
{
    mainDatabase.reset();
}

bool isOpen()
{
    return mainDatabase != nullptr;
}

Database& MyDB()
{
    if (!mainDatabase)
        throw std::logic_error("the main database is not open");
    return *mainDatabase;
}

bool isMainDatabase(const QString& path)
{
    return Paths::sameFile(path, mainPath());
}

std::unique_ptr<Database> OpenImpExpDB(const QString& path, Database::Access access)
{
    auto db = std::make_unique<Database>(path, SiteSettings::read().databaseKey, access);
    if (access != Database::Access::ReadOnly)
        Schema::bringUpToDate(*db);
    return db;
}

void markAsExportFile(Database& db)
{
    Configs{.Type = "DBCFG", .Name = "DBTYPE", .Value = "EXPORT"}.UpdateConfigDB(db);
}

bool isExportFile(Database& db)
{
    // For a missing table this gives no rows, whereas the SELECT below would fail.
    if (!db.query("PRAGMA table_info(Config)").next())
        return false;
    Statement marker = db.query("SELECT Value FROM Config WHERE Name = 'DBTYPE' AND Type = 'DBCFG'");
    return marker.next() && Text::same(marker.text(0), u"EXPORT");
}

} // namespace DataBaseModule
