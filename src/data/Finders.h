#pragma once

#include "data/Records.h"

#include <vector>

namespace Globals {

constexpr int MaxSpots = 99;

/// The show's spots by their numbers, at most MaxSpots of them.
std::vector<Spot> GetSpotsCommon(RowId showID, Database& db);

} // namespace Globals

/// Each finder reads whole rows in one query. A query that fails throws a Problem, and is never "no rows".
namespace DataBaseModule {

/// Oldest first.
std::vector<Shows> FindAllShows(Database& db);
/// In scene order.
std::vector<Scenes> FindScenesByShow(RowId showID, Database& db);
/// By name, byte by byte: capitals come first.
std::vector<Character> FindCharactersByShow(RowId showID, Database& db);
/// Newest version first.
std::vector<PDFLists> FindPDFListsByShow(RowId showID, Database& db);
std::vector<Configs> FindAllConfigsByType(const QString& type, Database& db);

/// In cue order.
std::vector<CueHeader> FindUniqueCuesforScene(const Scenes& scene, Database& db);
/// In the order they were first stored, which gives them their columns.
std::vector<CueDetail> FindCueDetailsByCueheader(RowId headerID, Database& db);

/// Whether any cue detail refers to the record.
bool FindCuesBySpot(const Spot& spot, Database& db);
bool FindCuesByCharacter(const Character& character, Database& db);
bool FindCuedetailsByScene(const Scenes& scene, Database& db);

} // namespace DataBaseModule
