#pragma once

#include "data/Records.h"
#include "platform/Database.h"

#include <QStringList>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// What a table looks like in the file, and the statements that follow from that.
class TableShape
{
public:
    struct Definition
    {
        std::string name;
        std::string key;
        /// For a table whose ids live on elsewhere, in a folder's name or in leftover rows.
        bool neverReuseIds = false;
        const char* noun;        ///< As in "Problem saving the Show information  : ".
        const char* readProblem; ///< What precedes the database's message when a query fails.
    };

    struct Column
    {
        std::string name;
        const char* type;
    };

    TableShape(Definition definition, std::vector<Column> columns);

    /// Creates the table, or adds the columns that it lacks.
    void bringUpToDate(Database& db) const;
    /// Whether the table is there with every column. Changes nothing. Throws an SqlError.
    bool isComplete(Database& db) const;

    void remove(RowId id, Database& db) const;

    /// Runs `write` in a transaction, and words a failure as a WriteProblem of this table.
    template <class Write>
    void change(const char* verb, Database& db, Write&& write) const
    {
        try {
            Transaction transaction(db);
            write();
            verb = "committing";
            transaction.commit();
        } catch (const SqlError& error) {
            failToChange(verb, error);
        }
    }

protected:
    Definition m_definition;
    std::string m_select;
    std::string m_insert;
    std::string m_update;

private:
    [[noreturn]] void failToChange(const char* verb, const SqlError& error) const;
    QStringList presentColumns(Database& db) const;

    std::vector<Column> m_columns;
    std::string m_delete;
};

/// A column and the way between it and a field of `Record`.
template <class Record>
struct Field
{
    TableShape::Column column;
    void (*read)(Record& record, const Statement& row, int column);
    void (*bind)(const Record& record, Statement& statement);
};

template <class Member>
struct MemberOf;

template <class R, class V>
struct MemberOf<V R::*>
{
    using Record = R;
    using Value = V;
};

/// The field `member` stored in the column `name`, whose type follows from the field's.
template <auto member>
auto field(const char* name)
{
    using Record = typename MemberOf<decltype(member)>::Record;
    using Value = typename MemberOf<decltype(member)>::Value;
    constexpr bool isText = std::is_same_v<Value, QString>;
    constexpr bool isBytes = std::is_same_v<Value, QByteArray>;

    const auto read = [](Record& record, const Statement& row, int column) {
        if constexpr (isText)
            record.*member = row.text(column);
        else if constexpr (isBytes)
            record.*member = row.bytes(column);
        else
            record.*member = Value(row.integer(column));
    };
    const auto bind = [](const Record& record, Statement& statement) {
        if constexpr (isText || isBytes)
            statement.bind(record.*member);
        else
            statement.bind(qint64(record.*member));
    };
    return Field<Record>{{name, isText ? "TEXT" : (isBytes ? "BLOB" : "INTEGER")}, read, bind};
}

/// The one mechanism behind all records: reads and writes whole rows by a list of fields.
template <class Record>
class Table : public TableShape
{
public:
    Table(Definition definition, std::vector<Field<Record>> fields)
        : TableShape(std::move(definition), columnsOf(fields))
        , m_fields(std::move(fields))
    {
    }

    /// Hands `take` each row that `clauses` ("WHERE ... ORDER BY ...") selects. Throws a Problem.
    template <class Take, class... Values>
    void forEach(Database& db, const Take& take, const std::string& clauses, const Values&... values) const
    {
        explainSqlError<Problem>(m_definition.readProblem, [&] {
            for (Statement row = db.query(m_select + clauses, values...); row.next();) {
                Record record;
                record.ID = row.integer(0);
                for (int column = 0; const Field<Record>& field : m_fields)
                    field.read(record, row, ++column);
                take(std::move(record));
            }
        });
    }

    template <class... Values>
    std::vector<Record> select(Database& db, const std::string& clauses, const Values&... values) const
    {
        std::vector<Record> records;
        forEach(
            db, [&](Record&& record) { records.push_back(std::move(record)); }, clauses, values...);
        return records;
    }

    template <class... Values>
    std::optional<Record> selectFirst(Database& db, const std::string& clauses, const Values&... values) const
    {
        std::vector<Record> records = select(db, clauses + " LIMIT 1", values...);
        return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
    }

    template <class... Values>
    bool has(Database& db, const std::string& clauses, const Values&... values) const
    {
        return selectFirst(db, clauses, values...).has_value();
    }

    std::optional<Record> find(RowId id, Database& db) const
    {
        return selectFirst(db, "WHERE " + m_definition.key + " = ?", id);
    }

    void store(Record& record, Database& db) const
    {
        RowId id = record.ID;
        change("saving", db, [&] {
            Statement statement = db.query(id == 0 ? m_insert : m_update);
            for (const Field<Record>& field : m_fields)
                field.bind(record, statement);
            if (id != 0)
                statement.bind(id);
            statement.next();
            if (id == 0)
                id = db.lastRowId();
        });
        record.ID = id;
    }

private:
    static std::vector<Column> columnsOf(const std::vector<Field<Record>>& fields)
    {
        std::vector<Column> columns;
        columns.reserve(fields.size());
        for (const Field<Record>& field : fields)
            columns.push_back(field.column);
        return columns;
    }

    std::vector<Field<Record>> m_fields;
};
