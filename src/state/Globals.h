#pragma once

#include "data/Records.h"
#include "data/Settings.h"
#include "state/CharacterNames.h"

#include <optional>
#include <vector>

/// What every window shares. It is used from the user-interface thread only.
namespace Globals {

// Read at start-up; the settings window changes them in place.
inline EC_Config EMailConfig;
inline INT_Config InterfaceConfig;
inline xSC_Config OSCConfig;

/// The show that is loaded in the main window.
inline std::optional<Shows> CurrentShow;

// Its records, as their loaders last read them.
inline std::vector<Spot> CurrentSpots;
inline std::vector<Scenes> CurrentScenes;
inline std::vector<Character> CurrentCharacters;
inline std::vector<PDFLists> CurrentPDFs;
inline CharacterNames charDict;

/// The cue screen is open and owns the show's cues, so the main window refuses changes.
inline bool CueWindowVisible = false;

/// The cue screen holds changes that are not stored yet.
inline bool Cueschanged = false;

// A loader that fails throws a Problem and leaves its list as it was.
void GetCurrentSpots(RowId showID, Database& db);
void GetCurrentScenes(RowId showID, Database& db);
void GetCurrentCharacters(RowId showID, Database& db);
void GetCurrentPDFLists(RowId showID, Database& db);

void setCharacterDict(const std::vector<Character>& characters);

} // namespace Globals
