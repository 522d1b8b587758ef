#pragma once

#include "platform/Database.h"

#include <memory>

/// The main database and the show export files.
namespace DataBaseModule {

inline const QString MyDBFileName = QStringLiteral("LVNdb");

/// Opens the main database, making its folder, file and schema as needed; false when that cannot be done.
/// An export file in its place is opened as it is, for the caller to refuse.
bool OpenLVNDB();
void CloseLVNDB();
bool isOpen();

/// The main database, which must be open.
Database& MyDB();

/// True when `path` leads to the main database's file, by whatever way.
bool isMainDatabase(const QString& path);

/// Opens any database file with the site's key. Unless it is opened read-only, its schema is made or
/// brought up to date. Throws an SqlError.
std::unique_ptr<Database> OpenImpExpDB(const QString& path, Database::Access access);

void markAsExportFile(Database& db);
/// Changes nothing, and copes with any schema. Throws an SqlError.
bool isExportFile(Database& db);

} // namespace DataBaseModule
