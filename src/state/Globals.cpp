#include "state/Globals.h"

#include "data/Finders.h"

namespace Globals {

void GetCurrentSpots(RowId showID, Database& db)
{
    CurrentSpots = GetSpotsCommon(showID, db);
}

void GetCurrentScenes(RowId showID, Database& db)
{
    CurrentScenes = DataBaseModule::FindScenesByShow(showID, db);
}

void GetCurrentCharacters(RowId showID, Database& db)
{
    CurrentCharacters = DataBaseModule::FindCharactersByShow(showID, db);
}

void GetCurrentPDFLists(RowId showID, Database& db)
{
    CurrentPDFs = DataBaseModule::FindPDFListsByShow(showID, db);
}

void setCharacterDict(const std::vector<Character>& characters)
{
    charDict = CharacterNames(characters);
}

} // namespace Globals
