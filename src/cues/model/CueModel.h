#pragma once

#include "cues/model/Progress.h"
#include "data/Records.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <variant>
#include <vector>

/// Names a scene, a cue header or a cue detail for as long as the model lives. They count from 1; 0 is none.
using ScreenId = int;

enum class RowKind { Scene, Cue };

/// One row of the grid. The ids of a cue's details follow its header's without a gap.
struct CanvasRow
{
    RowKind kind = RowKind::Scene;
    ScreenId id = 0;     ///< Of the scene, or of the cue's header.
    int detailCount = 0; ///< One for each spot; more when the database holds surplus details for the cue.

    bool isCue() const { return kind == RowKind::Cue; }
    ScreenId detailId(int column) const { return id + 1 + column; }
    bool shows(ScreenId other) const { return other >= id && other <= id + detailCount; }

    bool operator==(const CanvasRow&) const = default;
};

/// The cue screen's copy of a whole show: its records, their screen ids and the order of the grid's rows.
///
/// Rows and columns count from 0; column c belongs to spots()[c]. A record never moves and is never dropped,
/// not even with its row, so a reference to it is good for the life of the model.
class CueModel
{
public:
    /// Reads the show with one query a table, refreshes the shared lists of its spots, scenes and characters,
    /// and clears Globals::Cueschanged. Throws a Problem when a query fails, and when the show has no spot
    /// or no scene.
    CueModel(RowId showID, Database& db, Progress progress = {});
    Q_DISABLE_COPY_MOVE(CueModel)

    const std::vector<Spot>& spots() const { return m_spots; }
    int spotCount() const { return int(m_spots.size()); }

    /// In display order: each scene, then its cues.
    const std::vector<CanvasRow>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    const CanvasRow& row(int index) const { return m_rows.at(index); }

    /// The Scenes, CueHeader or CueDetail with that id. Any other id is a programming error, and throws.
    template <class Record>
    const Record& GetIDdict(ScreenId id) const
    {
        return *std::get<Record*>(m_IDdict.at(id - 1));
    }
    template <class Record>
    Record& GetIDdict(ScreenId id)
    {
        return *std::get<Record*>(m_IDdict.at(id - 1));
    }

    const Scenes& scene(const CanvasRow& row) const { return GetIDdict<Scenes>(row.id); }
    const CueHeader& header(const CanvasRow& row) const { return GetIDdict<CueHeader>(row.id); }
    const CueDetail& detail(const CanvasRow& row, int column) const
    {
        return GetIDdict<CueDetail>(row.detailId(column));
    }

    /// The row that shows that scene, header or detail; none once its cue is deleted.
    std::optional<int> rowShowing(ScreenId id) const;
    /// The row of the cue with that header.
    std::optional<int> rowOfCue(ScreenId header) const;
    /// The first cue with that number, whatever its letter case and outer blanks, and however many zeros a
    /// decimal number has: 2.5 is 2.50.
    std::optional<int> findCue(const QString& number) const;
    /// The first scene with that name, whatever its letter case.
    std::optional<int> findScene(const QString& name) const;

    /// In grid order, without outer blanks.
    QStringList cueNumbers() const;
    QStringList sceneNames() const;

    /// Puts an empty cue under the row that shows `afterId`, in that row's scene, and gives the new row.
    /// Makes nothing when no row shows that id.
    std::optional<int> AddNewDefaultCue(ScreenId afterId);

    /// Moves a cue's row to the deleted ones, whose records the next store removes from the database.
    void deleteRow(int index);
    /// Takes the cue with that header back from the deleted ones; false when it is not among them.
    bool restoreRow(ScreenId header, int index);
    void exchangeRows(int first, int second);

    const std::vector<CanvasRow>& deletedRows() const { return m_deletedRows; }
    void forgetDeletedRows() { m_deletedRows.clear(); }

    /// Everything the model holds, deleted cues too, as an indented tree for the debug window.
    QStringList dump() const;

private:
    struct Cue
    {
        CueHeader header;
        std::vector<CueDetail> details;
    };
    using Entry = std::variant<Scenes*, CueHeader*, CueDetail*>;

    void InitSpotHeaderDisplayData(Database& db, Progress& progress);
    void InitCueDisplayData(Database& db, Progress& progress);
    void readCues(Database& db, Progress& progress);

    ScreenId AddIDdict(Entry record);
    /// Gives the cue an empty detail for each spot that has none, and all its records their ids.
    CanvasRow enrol(Cue& cue);

    RowId m_showID;
    std::vector<Spot> m_spots;
    std::vector<Scenes> m_scenes;
    std::deque<Cue> m_cues;
    std::vector<Entry> m_IDdict;
    std::vector<CanvasRow> m_rows;
    std::vector<CanvasRow> m_deletedRows;
};
