#pragma once

#include "data/Table.h"

/// The tables of the main database, which a show export file has too.
namespace Schema {

extern const Table<Shows> shows;
extern const Table<Spot> spots;
extern const Table<Scenes> scenes;
extern const Table<Character> characters;
extern const Table<CueHeader> cueHeaders;
extern const Table<CueDetail> cueDetails;
extern const Table<PDFLists> pdfLists;
extern const Table<Configs> configs;

/// Adds the tables, columns and indexes that the file lacks, all or none. Throws an SqlError.
void bringUpToDate(Database& db);

/// Whether the file has every table and column. Changes nothing. Throws an SqlError.
bool isComplete(Database& db);

} // namespace Schema
