#pragma once

#include "platform/Failure.h"
#include "platform/TextPool.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

/// The database's own message and result code. Whoever knows what was being done words it for the user.
class SqlError : public Failure
{
public:
    SqlError(const QString& text, int code)
        : Failure(text)
        , m_code(code)
    {
    }

    int code() const { return m_code; }

private:
    int m_code;
};

/// Runs `work`, turning an SqlError into a `Kind` (a Problem or a FatalProblem) whose text begins with
/// `prefix`.
template <class Kind, class Work>
auto explainSqlError(const char* prefix, Work&& work)
{
    try {
        return work();
    } catch (const SqlError& error) {
        throw Kind(prefix + error.text());
    }
}

/// One run of a prepared statement. It must not outlive its database.
class Statement
{
public:
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    /// Each call fills the next "?". An empty text is stored as '', empty bytes as NULL.
    void bind(qint64 value);
    void bind(const QString& value);
    void bind(const QByteArray& value);

    /// Steps to the next row; false after the last. A failure throws, and is never "no rows".
    bool next();

    int columnCount() const;
    /// Columns count from 0. NULL reads as 0 or as empty.
    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;

private:
    friend class Database;
    Statement(sqlite3_stmt* statement, sqlite3_stmt*& shelf, TextPool& texts);
    void check(int result) const;

    sqlite3_stmt* m_statement;
    sqlite3_stmt** m_shelf; // Where the statement waits for its next run.
    TextPool* m_texts;
    int m_parameter = 0;
};

/// A connection to an encrypted database file. Every failure throws an SqlError.
class Database
{
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    /// Fails on a wrong key, and on a file that is no database, without changing it.
    /// With Access::Create a missing file is made, readable by its owner only.
    Database(const QString& path, const QString& key, Access access);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// The statement, prepared once for each connection, with `values` bound to its first parameters.
    template <class... Values>
    Statement query(const std::string& sql, const Values&... values)
    {
        Statement statement = prepare(sql);
        (statement.bind(values), ...);
        return statement;
    }

    template <class... Values>
    void execute(const std::string& sql, const Values&... values)
    {
        query(sql, values...).next();
    }

    qint64 lastRowId() const;
    const QString& path() const { return m_path; }

    /// True while a Transaction is open, which record writes then join.
    bool MultiTransaction() const { return m_inTransaction; }

    /// Whether a call that meets another connection's lock waits a few seconds, as usual, or fails at once.
    void setWaitForLocks(bool wait);

    /// For the calls of the C interface that this class does not wrap.
    sqlite3* handle() const { return m_connection.get(); }

private:
    friend class Transaction;
    Statement prepare(const std::string& sql);

    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
    TextPool m_texts;
    bool m_inTransaction = false;
};

/// A transaction as a scope: leaving it without commit() rolls back. One that is opened inside
/// another joins it, and leaves the outcome to the outer one.
class Transaction
{
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& m_db;
    bool m_owner;
};
