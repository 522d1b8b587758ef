#include "data/Table.h"

#include <QStringList>

#include <algorithm>

namespace {

// Quoted, because "Action" is a keyword. In brackets a name that no column has is an error, where in
// double quotes it would be taken for a text.
std::string quoted(const TableShape::Column& column)
{
    return '[' + column.name + ']';
}

} // namespace

TableShape::TableShape(Definition definition, std::vector<Column> columns)
    : m_definition(std::move(definition))
    , m_columns(std::move(columns))
{
    std::string names;
    std::string marks;
    std::string assignments;
    for (const Column& column : m_columns) {
        const std::string comma = names.empty() ? "" : ", ";
        names += comma + quoted(column);
        marks += comma + '?';
        assignments += comma + quoted(column) + " = ?";
    }

    const std::string& table = m_definition.name;
    const std::string byKey = " WHERE " + m_definition.key + " = ?";
    m_select = "SELECT " + m_definition.key + ", " + names + " FROM " + table + ' ';
    m_insert = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ')';
    m_update = "UPDATE " + table + " SET " + assignments + byKey;
    m_delete = "DELETE FROM " + table + byKey;
}

QStringList TableShape::presentColumns(Database& db) const
{
    QStringList present;
    for (Statement row = db.query("PRAGMA table_info(" + m_definition.name + ')'); row.next();)
        present << row.text(1);
    return present;
}

bool TableShape::isComplete(Database& db) const
{
    const QStringList present = presentColumns(db);
    return present.contains(QString::fromStdString(m_definition.key), Qt::CaseInsensitive)
           && std::ranges::all_of(m_columns, [&](const Column& column) {
                  return present.contains(QString::fromStdString(column.name), Qt::CaseInsensitive);
              });
}

void TableShape::bringUpToDate(Database& db) const
{
    const std::string& table = m_definition.name;
    db.execute("CREATE TABLE IF NOT EXISTS " + table + " (" + m_definition.key + " INTEGER PRIMARY KEY"
               + (m_definition.neverReuseIds ? " AUTOINCREMENT)" : ")"));

    const QStringList present = presentColumns(db);
    for (const Column& column : m_columns) {
        if (!present.contains(QString::fromStdString(column.name), Qt::CaseInsensitive))
            db.execute("ALTER TABLE " + table + " ADD COLUMN " + quoted(column) + ' ' + column.type);
    }
}

void TableShape::remove(RowId id, Database& db) const
{
    change("removing", db, [&] { db.execute(m_delete, id); });
}

void TableShape::failToChange(const char* verb, const SqlError& error) const
{
    throw WriteProblem(
        QString("Problem %1 the %2 information  : %3").arg(verb, m_definition.noun, error.text()));
}
