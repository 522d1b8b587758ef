#include "platform/Database.h"

#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <sqlite3.h>

#include <utility>

namespace {

constexpr int lockWaitMilliseconds = 4000;

// What a write needs at the least beside the file: a journal of a few pages.
constexpr qint64 journalRoom = 16 * 1024;

// SQLite says "database or disk is full" where a write found no room, and "unable to open database file" or
// "disk I/O error" where its journal found none, in bytes or in files. A full disk is named as the other
// writes name it.
QString reasonOf(sqlite3* connection)
{
    const QString text = QString::fromUtf8(sqlite3_errmsg(connection));
    const int code = sqlite3_errcode(connection) & 0xff;
    if (code == SQLITE_FULL)
        return WholeFile::diskFull;
    if (code != SQLITE_CANTOPEN && code != SQLITE_IOERR)
        return text;
    const char* file = sqlite3_db_filename(connection, "main");
    if (file && *file)
        return WholeFile::reason(QFileInfo(QFile::decodeName(file)).absolutePath(), journalRoom, text);
    return text;
}

[[noreturn]] void fail(sqlite3* connection)
{
    throw SqlError(reasonOf(connection), sqlite3_errcode(connection));
}

void run(sqlite3* connection, const char* sql)
{
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection);
}

} // namespace

Statement::Statement(sqlite3_stmt* statement, sqlite3_stmt*& shelf, TextPool& texts)
    : m_statement(statement)
    , m_shelf(&shelf)
    , m_texts(&texts)
{
}

Statement::Statement(Statement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_shelf(other.m_shelf)
    , m_texts(other.m_texts)
    , m_parameter(other.m_parameter)
{
}

Statement::~Statement()
{
    if (!m_statement)
        return;
    sqlite3_reset(m_statement);
    // The shelf is taken when the same SQL ran nested inside this run.
    sqlite3_finalize(std::exchange(*m_shelf, m_statement));
}

void Statement::bind(qint64 value)
{
    check(sqlite3_bind_int64(m_statement, ++m_parameter, value));
}

void Statement::bind(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    check(
        sqlite3_bind_text(m_statement, ++m_parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

void Statement::bind(const QByteArray& value)
{
    const char* data = value.isEmpty() ? nullptr : value.constData();
    check(sqlite3_bind_blob(m_statement, ++m_parameter, data, int(value.size()), SQLITE_TRANSIENT));
}

bool Statement::next()
{
    const int result = sqlite3_step(m_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(sqlite3_db_handle(m_statement));
    return result == SQLITE_ROW;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString Statement::text(int column) const
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return m_texts->decode({utf8, std::size_t(sqlite3_column_bytes(m_statement, column))});
}

QByteArray Statement::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return {data, sqlite3_column_bytes(m_statement, column)};
}

void Statement::check(int result) const
{
    if (result != SQLITE_OK)
        fail(sqlite3_db_handle(m_statement));
}

Database::Database(const QString& path, const QString& key, Access access)
    : m_path(path)
    , m_connection(nullptr, &sqlite3_close_v2)
{
    // SQLite would give a temporary database for the one, and a plain file for the other.
    if (path.isEmpty() || key.isEmpty())
        throw SqlError("a database needs a file name and a key", SQLITE_MISUSE);

    // SQLite takes a file of one byte for an empty one, and would write over it.
    if (QFile(path).size() == 1)
        throw SqlError(sqlite3_errstr(SQLITE_NOTADB), SQLITE_NOTADB);

    // Made here, because SQLite would let everybody read it. A failure shows when it is opened.
    if (access == Access::Create)
        QFile(path).open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    // A connection belongs to one thread, so it needs no lock around every call.
    const int flags =
        SQLITE_OPEN_NOMUTEX | (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &connection, flags, nullptr);
    m_connection.reset(connection);
    const QByteArray secret = key.toUtf8();
    if (result != SQLITE_OK || sqlite3_key(connection, secret.constData(), int(secret.size())) != SQLITE_OK)
        fail(connection);

    setWaitForLocks(true);
    // Show files travel between machines: SQLCipher 4 keeps to the format of 3, which ignores this.
    run(connection, "PRAGMA cipher_compatibility = 3");
    // A wrong key shows only at the first query.
    run(connection, "SELECT count(*) FROM sqlite_master");
    run(connection, "PRAGMA cache_size = -32768");
}

Database::~Database()
{
    for (const auto& [sql, statement] : m_prepared)
        sqlite3_finalize(statement);
}

qint64 Database::lastRowId() const
{
    return sqlite3_last_insert_rowid(handle());
}

void Database::setWaitForLocks(bool wait)
{
    sqlite3_busy_timeout(handle(), wait ? lockWaitMilliseconds : 0);
}

Statement Database::prepare(const std::string& sql)
{
    sqlite3_stmt*& shelf = m_prepared[sql];
    sqlite3_stmt* statement = std::exchange(shelf, nullptr);
    if (!statement && sqlite3_prepare_v2(handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail(handle());
    return {statement, shelf, m_texts};
}

Transaction::Transaction(Database& db)
    : m_db(db)
    , m_owner(!db.m_inTransaction)
{
    if (!m_owner)
        return;
    // Immediate, so that a lock is waited for here and not met half way.
    db.execute("BEGIN IMMEDIATE");
    db.m_inTransaction = true;
}

Transaction::~Transaction()
{
    if (!m_owner)
        return;
    // Fails harmlessly where the error that brought us here has rolled back already.
    sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_db.m_inTransaction = false;
}

void Transaction::commit()
{
    if (!m_owner)
        return;
    m_db.execute("COMMIT");
    m_db.m_inTransaction = m_owner = false;
}
