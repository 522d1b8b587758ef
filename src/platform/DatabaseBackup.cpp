/*
 * Copies a database through SQLite's backup interface into a pending file that takes the target's
 * place at the end. The constructor opens the copy and starts the backup; the caller repeats
 * step() until it answers true, and must then stop, as finish() has released the backup.
 */
#include "platform/DatabaseBackup.h"

#include "platform/Paths.h"

#include <sqlite3.h>

namespace {

constexpr int pagesPerStep = 400;

[[noreturn]] void fail(int code)
{
    throw SqlError(QString::fromUtf8(sqlite3_errstr(code)), code);
}

} // namespace

DatabaseBackup::DatabaseBackup(Database& source, const QString& target, const QString& key)
    : m_source(source)
    , m_file(target)
    , m_backup(nullptr, &sqlite3_backup_finish)
{
    if (Paths::sameFile(source.path(), target))
        fail(SQLITE_MISUSE);
    if (m_file.path().isEmpty())
        fail(SQLITE_CANTOPEN);

    m_copy.emplace(m_file.path(), key, Database::Access::ReadWrite);
    m_backup.reset(sqlite3_backup_init(m_copy->handle(), "main", source.handle(), "main"));
    if (!m_backup)
        fail(sqlite3_errcode(m_copy->handle()));
}

bool DatabaseBackup::step()
{
    // Our caller comes again soon, and has windows to serve meanwhile.
    m_source.setWaitForLocks(false);
    const int result = sqlite3_backup_step(m_backup.get(), pagesPerStep);
    m_source.setWaitForLocks(true);

    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return false;
    if (result != SQLITE_OK && result != SQLITE_DONE)
        fail(result);

    // At least 1, so an empty source does not divide by zero. With 600 of 1,000 pages remaining,
    // the fraction is 0.4.
    const int pages = std::max(sqlite3_backup_pagecount(m_backup.get()), 1);
    m_fractionDone = 1 - double(sqlite3_backup_remaining(m_backup.get())) / pages;
    if (result == SQLITE_DONE)
        finish();
    return result == SQLITE_DONE;
}

void DatabaseBackup::finish()
{
    // Released first, so the destructor does not finish it twice.
    if (const int result = sqlite3_backup_finish(m_backup.release()); result != SQLITE_OK)
        fail(result);
    m_copy.reset();
    if (m_file.commit())
        fail(SQLITE_CANTOPEN);
}
