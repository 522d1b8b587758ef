/*
 * Fills the cue model from the database and then builds the list of display rows, in which each
 * scene stands above its own cues. Spots are read first, because the cues reserve room for one
 * detail per spot. Scenes come next, because readCues() follows their order. A show without spots
 * or without scenes ends the construction with a Problem.
 */
#include "cues/model/CueModel.h"
#include "data/Schema.h"
#include "state/Globals.h"

#include <unordered_map>

CueModel::CueModel(RowId showID, Database& db, Progress progress)
    : m_showID(showID)
{
    InitSpotHeaderDisplayData(db, progress);
    InitCueDisplayData(db, progress);
    Globals::Cueschanged = false;
}

void CueModel::InitSpotHeaderDisplayData(Database& db, Progress& progress)
{
    Globals::GetCurrentSpots(m_showID, db);
    if (Globals::CurrentSpots.empty())
        throw Problem("No Spots defined for this show, cue updates cannot proceed");

    // Copies, because the shared list may be read again while the cue screen is open.
    for (const Spot& spot : Globals::CurrentSpots) {
        m_spots.push_back(spot);
        progress.report("Initialising Spot Data for Spot %1", spotCount());
    }
}

void CueModel::InitCueDisplayData(Database& db, Progress& progress)
{
    Globals::GetCurrentScenes(m_showID, db);
    Globals::GetCurrentCharacters(m_showID, db);
    Globals::setCharacterDict(Globals::CurrentCharacters);
    if (Globals::CurrentScenes.empty())
        throw Problem("No Scenes defined for this show, cue updates cannot proceed");

    m_scenes = Globals::CurrentScenes;
    readCues(db, progress);

    // Room for one entry per scene, and per cue one plus one per spot: 5 scenes, 40 cues and 4
    // spots reserve 5 + 40 * 5 = 205.
    m_IDdict.reserve(m_scenes.size() + m_cues.size() * (1 + m_spots.size()));
    auto cue = m_cues.begin();
    for (Scenes& scene : m_scenes) {
        m_rows.push_back({RowKind::Scene, AddIDdict(&scene)});
        // The iterator never goes back, so this relies on readCues() having sorted the cues by
        // scene. A cue whose scene had already passed would keep itself and those after it from
        // getting a row.
        for (; cue != m_cues.end() && cue->header.SceneID == scene.ID; ++cue)
            m_rows.push_back(enrol(*cue));
    }
}

// Fills m_cues in display order.
void CueModel::readCues(Database& db, Progress& progress)
{
    const std::string ofTheShow = "WHERE cueheader_sceneid IN (SELECT Scene_id FROM Scenes WHERE ShowID = ?)";

    std::unordered_map<RowId, std::vector<CueHeader>> headersOfScene;
    Schema::cueHeaders.forEach(
        db, [&](CueHeader&& header) { headersOfScene[header.SceneID].push_back(std::move(header)); },
        ofTheShow + " ORDER BY CueNumOrder, cueheader_id", m_showID);

    // Holds addresses of elements taken while m_cues is still growing, so that container must not
    // move its elements when it grows.
    std::unordered_map<RowId, Cue*> cueOfHeader;
    for (const Scenes& scene : m_scenes) {
        for (CueHeader& header : headersOfScene[scene.ID]) {
            Cue& cue = m_cues.emplace_back(Cue{std::move(header), {}});
            cue.details.reserve(m_spots.size());
            cueOfHeader[cue.header.ID] = &cue;
        }
    }

    // Details take their columns in the order they were first stored, whatever spot they name.
    int cuesRead = 0;
    const auto place = [&](CueDetail&& detail) {
        // A detail whose header was not placed under a scene makes at() throw.
        std::vector<CueDetail>& details = cueOfHeader.at(detail.CueID)->details;
        if (details.empty())
            progress.report("Initialising Scene and Cue Data (%1)", ++cuesRead);
        details.push_back(std::move(detail));
    };
    Schema::cueDetails.forEach(db, place,
                               "WHERE CueID IN (SELECT cueheader_id FROM CueHeader " + ofTheShow
                                   + ") ORDER BY CueID, Cuedetail_id",
                               m_showID);
}
