#pragma once

#include "data/Records.h"

/// Runs over a whole show with every row that belongs to it.
///
/// A run is one transaction, or joins the open one. It reads lists of its own, leaves those of Globals
/// alone, and touches no PDF file. Whatever it throws, nothing of it stays in the database.
namespace ProcessFullShow {

/// Stores `show`, as the caller has titled it, as a new show of `destination` that has never been stored
/// or printed, and gives it a copy of every row that it has in `source`. The two may be one database.
/// A cue that refers to something outside the show throws a QuitProblem.
Shows copy(const Shows& show, Database& source, Database& destination);

void deleteShow(const Shows& show, Database& db);

/// Its cue details go with it. The other spots keep their numbers.
void deleteSpot(const Spot& spot, Database& db);

/// Its cue details stay, and follow nobody.
void deleteCharacter(const Character& character, Database& db);

} // namespace ProcessFullShow
