#pragma once

#include "data/Records.h"

#include <QStringList>

/// Every row of every table but the settings, with all its columns: a line for each.
QStringList allRows(Database& db);

/// The same for what belongs to one show, with each id replaced by the name of what it stands for, so that
/// a show and its copy read alike.
QStringList rowsOfShow(RowId showID, Database& db);
