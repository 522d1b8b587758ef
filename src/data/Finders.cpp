/*
 * Reads records through the table descriptions in Schema, to which each function gives the
 * condition, the order and the values for the question marks, from left to right. Where a list is
 * sorted by another column, the id comes second, so that equal entries keep a fixed order.
 */
#include "data/Finders.h"

#include "data/Schema.h"

std::vector<Spot> Globals::GetSpotsCommon(RowId showID, Database& db)
{
    // The limit applies after the sorting, so a show with more than MaxSpots spots loses those
    // with the highest numbers.
    return Schema::spots.select(db, "WHERE ShowID = ? ORDER BY SpotNum, Spots_id LIMIT ?", showID, MaxSpots);
}

namespace DataBaseModule {

std::vector<Shows> FindAllShows(Database& db)
{
    return Schema::shows.select(db, "ORDER BY Shows_id");
}

std::vector<Scenes> FindScenesByShow(RowId showID, Database& db)
{
    return Schema::scenes.select(db, "WHERE ShowID = ? ORDER BY SceneOrder, Scene_id", showID);
}

std::vector<Character> FindCharactersByShow(RowId showID, Database& db)
{
    return Schema::characters.select(db, "WHERE ShowID = ? ORDER BY Name, Character_id", showID);
}

std::vector<PDFLists> FindPDFListsByShow(RowId showID, Database& db)
{
    // The highest version comes first.
    return Schema::pdfLists.select(db, "WHERE ShowID = ? ORDER BY CueVersion DESC, PDFList_id DESC", showID);
}

std::vector<Configs> FindAllConfigsByType(const QString& type, Database& db)
{
    // No order is asked for, so callers must not rely on one.
    return Schema::configs.select(db, "WHERE Type = ?", type);
}

std::vector<CueHeader> FindUniqueCuesforScene(const Scenes& scene, Database& db)
{
    return Schema::cueHeaders.select(db, "WHERE cueheader_sceneid = ? ORDER BY CueNumOrder, cueheader_id",
                                     scene.ID);
}

std::vector<CueDetail> FindCueDetailsByCueheader(RowId headerID, Database& db)
{
    return Schema::cueDetails.select(db, "WHERE CueID = ? ORDER BY Cuedetail_id", headerID);
}

bool FindCuesBySpot(const Spot& spot, Database& db)
{
    // True as soon as one detail of the same show refers to the spot. The two checks below work
    // alike.
    return Schema::cueDetails.has(db, "WHERE ShowID = ? AND SpotID = ?", spot.ShowID, spot.ID);
}

bool FindCuesByCharacter(const Character& character, Database& db)
{
    return Schema::cueDetails.has(db, "WHERE ShowID = ? AND CharID = ?", character.ShowID, character.ID);
}

bool FindCuedetailsByScene(const Scenes& scene, Database& db)
{
    return Schema::cueDetails.has(db, "WHERE ShowID = ? AND SceneID = ?", scene.ShowID, scene.ID);
}

} // namespace DataBaseModule
