#pragma once

#include "data/Records.h"

// A show export file is a database like the main one, which holds one show and a marker.

/// Writes a show of the main database into a file. One that is there already stays until the new one is
/// complete. Throws a Problem when the file cannot be made or replaced, and a QuitProblem when it cannot
/// be written.
void exportShow(const Shows& show, const QString& path);

/// Adds the file's show to the main database, with "_Imported" after its title. The file is never changed.
/// Throws a Problem when it is no show export file.
Shows importShow(const QString& path);
