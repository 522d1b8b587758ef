/*
 * Copies a show row by row under new IDs, or deletes a show, spot or character along with the
 * references to it. Each operation runs inside inTransaction() and reaches the cues through
 * forEachCue(), which goes from the show to its scenes, their cue headers and the details of
 * those. For a copy, Copier first stores the spots, scenes and characters and notes which new ID
 * replaces which old one. The cues come after that, because their references are translated with
 * those maps.
 */
#include "transfer/ProcessFullShow.h"

#include "data/Finders.h"
#include "data/Schema.h"

#include <QHash>

#include <algorithm>

using namespace DataBaseModule;

namespace {

constexpr auto cannotBeginCopy = "Problem Initiating the DB copy  : ";
constexpr auto cannotBeginDelete = "Problem Initiating the DB delete   : ";
constexpr auto cannotCommit = "Problem removing the Show information  : ";

// An exception from `run` skips the commit, and the transaction is destroyed uncommitted. Only
// opening and committing get their wording here; errors of `run` pass through as they are.
template <class Run>
void inTransaction(Database& db, const char* cannotBegin, const Run& run)
{
    Transaction transaction = explainSqlError<WriteProblem>(cannotBegin, [&] { return Transaction(db); });
    run();
    explainSqlError<WriteProblem>(cannotCommit, [&] { transaction.commit(); });
}

// Scene by scene, in cue order.
template <class Visit>
void forEachCue(RowId showID, Database& db, const Visit& visit)
{
    for (const Scenes& scene : FindScenesByShow(showID, db)) {
        for (CueHeader& header : FindUniqueCuesforScene(scene, db)) {
            // Read before the visit, so that a visitor may remove the header and still have its
            // details.
            std::vector<CueDetail> details = FindCueDetailsByCueheader(header.ID, db);
            visit(header, details);
        }
    }
}

// The visitor may change the detail it is given, but must store it itself, as this is only a copy
// of the row.
template <class Visit>
void forEachDetail(RowId showID, Database& db, const Visit& visit)
{
    forEachCue(showID, db, [&](const CueHeader&, std::vector<CueDetail>& details) {
        std::ranges::for_each(details, visit);
    });
}

template <class Record>
void removeAll(const std::vector<Record>& records, const Table<Record>& table, Database& db)
{
    for (const Record& record : records)
        table.remove(record.ID, db);
}

// Writes the rows of one show under a new one, and translates their references.
class Copier
{
public:
    Copier(RowId newShowID, Database& destination)
        : m_showID(newShowID)
        , m_destination(destination)
    {
    }

    // Must run before the first copyCue(), which looks up its references in the maps filled here.
    void copyRecords(RowId showID, Database& source)
    {
        m_spots = copyAll(Globals::GetSpotsCommon(showID, source), &Spot::UpdateSpotDB);
        m_scenes = copyAll(FindScenesByShow(showID, source), &Scenes::UpdateSceneDB);
        m_characters = copyAll(FindCharactersByShow(showID, source), &Character::UpdateCharacterDB);

        // Oldest first, so that of two rows with one version number the newer stays the newer.
        std::vector<PDFLists> versions = FindPDFListsByShow(showID, source);
        std::ranges::reverse(versions);
        // No copied row is translated by way of a PDF list, so this map is dropped.
        copyAll(std::move(versions), &PDFLists::UpdatePDFListDB);
    }

    void copyCue(CueHeader& header, std::vector<CueDetail>& details) const
    {
        // Checked first, because looking up an unknown scene below would quietly give 0.
        if (!m_scenes.contains(header.SceneID))
            giveUp("Scene record for header(scene)", QString("%1(%2)").arg(header.ID).arg(header.SceneID));
        // An ID of 0 has the header stored as a new row. Storing it sets the new ID, which the
        // details then take as their cue.
        header.ID = 0;
        header.SceneID = m_scenes[header.SceneID];
        header.UpdateCueHeaderDB(m_destination);

        // Details take their columns in the order they were stored, so that order is kept.
        for (CueDetail& detail : details)
            copyDetail(detail, header.ID);
    }

private:
    using IdMap = QHash<RowId, RowId>; // From a row to its copy.

    // Returns the map from old to new IDs. A spot with ID 7 is set to 0, stored, say, as 31, and
    // noted as 7 to 31.
    template <class Record>
    IdMap copyAll(std::vector<Record> records, void (Record::*store)(Database&)) const
    {
        IdMap copies;
        for (Record& record : records) {
            const RowId sourceID = std::exchange(record.ID, 0);
            record.ShowID = m_showID;
            (record.*store)(m_destination);
            copies.insert(sourceID, record.ID);
        }
        return copies;
    }

    void copyDetail(CueDetail& detail, RowId cueID) const
    {
        // The old ID is kept for the messages, since the detail itself no longer has it.
        const RowId sourceID = std::exchange(detail.ID, 0);
        // 0 stands for nobody and is copied as it is. Any other character must have a copy, or the
        // whole copy ends.
        if (detail.CharID != 0) {
            detail.CharID = m_characters.value(detail.CharID);
            if (detail.CharID == 0)
                giveUp("char id for cue", QString::number(sourceID));
        }

        detail.ShowID = m_showID;
        detail.CueID = cueID;
        detail.SpotID = m_spots.value(detail.SpotID);
        detail.SceneID = m_scenes.value(detail.SceneID);
        // Unlike the character, spot and scene are required: a reference that is 0 or unknown
        // comes out of the maps as 0.
        if (detail.SpotID == 0 || detail.SceneID == 0)
            giveUp("record ids for cue", QString::number(sourceID));
        detail.UpdateCueDetailDB(m_destination);
    }

    [[noreturn]] static void giveUp(const char* missing, const QString& row)
    {
        throw QuitProblem(QString("Error finding new %1 : %2 - Quit!").arg(missing, row));
    }

    RowId m_showID;
    Database& m_destination;
    IdMap m_spots;
    IdMap m_scenes;
    IdMap m_characters;
};

} // namespace

Shows ProcessFullShow::copy(const Shows& show, Database& source, Database& destination)
{
    Shows newShow = show.clone(true);
    newShow.ID = 0;
    inTransaction(destination, cannotBeginCopy, [&] {
        // The show goes first, as the rows copied next carry its new ID.
        newShow.UpdateShowDB(destination);
        Copier copier(newShow.ID, destination);
        copier.copyRecords(show.ID, source);
        // Within one database, the new scenes belong to the new show, so this walk over the old
        // one does not meet them.
        forEachCue(show.ID, source, std::bind_front(&Copier::copyCue, &copier));
    });
    return newShow;
}

void ProcessFullShow::deleteShow(const Shows& show, Database& db)
{
    inTransaction(db, cannotBeginDelete, [&] {
        // The cues go before the scenes, since they can only be found by way of the scenes.
        forEachCue(show.ID, db, [&](const CueHeader& header, const std::vector<CueDetail>& details) {
            header.RemoveCueHeaderDB(db);
            removeAll(details, Schema::cueDetails, db);
        });
        show.RemoveShowDB(db);
        removeAll(Globals::GetSpotsCommon(show.ID, db), Schema::spots, db);
        removeAll(FindScenesByShow(show.ID, db), Schema::scenes, db);
        removeAll(FindCharactersByShow(show.ID, db), Schema::characters, db);
        removeAll(FindPDFListsByShow(show.ID, db), Schema::pdfLists, db);
    });
}

void ProcessFullShow::deleteSpot(const Spot& spot, Database& db)
{
    inTransaction(db, cannotBeginDelete, [&] {
        // Details are found through the show's cues, so this reads every detail of the show and
        // picks out those of the spot.
        forEachDetail(spot.ShowID, db, [&](const CueDetail& detail) {
            if (detail.SpotID == spot.ID)
                detail.RemoveCueDetailDB(db);
        });
        spot.RemoveSpotDB(db);
    });
}

void ProcessFullShow::deleteCharacter(const Character& character, Database& db)
{
    inTransaction(db, cannotBeginDelete, [&] {
        forEachDetail(character.ShowID, db, [&](CueDetail& detail) {
            if (detail.CharID != character.ID)
                return;
            // Clearing the reference keeps the cue detail, and 0 is what copyDetail() accepts as
            // nobody.
            detail.CharID = 0;
            detail.UpdateCueDetailDB(db);
        });
        character.RemoveCharacterDB(db);
    });
}
