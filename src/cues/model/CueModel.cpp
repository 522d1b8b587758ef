/*
 * Finds, adds, deletes and reorders the rows of the cue grid. Rows are small values that name
 * their records by screen id, so moving or deleting a row leaves the records alone. Deleted rows
 * wait in m_deletedRows, from where restoreRow() can bring them back. New cues go through enrol(),
 * which hands out the ids that the lookups rely on.
 */
#include "cues/model/CueModel.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

// Gives the topmost match, so among cues with equal numbers the one highest in the grid is found.
template <class Matches>
std::optional<int> firstRow(const std::vector<CanvasRow>& rows, const Matches& matches)
{
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? std::nullopt : std::optional(int(found - rows.begin()));
}

} // namespace

std::optional<int> CueModel::rowShowing(ScreenId id) const
{
    return firstRow(m_rows, [id](const CanvasRow& row) { return row.shows(id); });
}

std::optional<int> CueModel::rowOfCue(ScreenId header) const
{
    return firstRow(m_rows, [header](const CanvasRow& row) { return row.isCue() && row.id == header; });
}

std::optional<int> CueModel::findCue(const QString& number) const
{
    const QStringView wanted = QStringView(number).trimmed();
    return firstRow(m_rows, [&](const CanvasRow& row) {
        return row.isCue() && Text::sameNumber(QStringView(header(row).UserNumber).trimmed(), wanted);
    });
}

std::optional<int> CueModel::findScene(const QString& name) const
{
    return firstRow(m_rows,
                    [&](const CanvasRow& row) { return !row.isCue() && Text::same(scene(row).Name, name); });
}

QStringList CueModel::cueNumbers() const
{
    QStringList numbers;
    for (const CanvasRow& row : m_rows) {
        if (row.isCue())
            numbers << header(row).UserNumber.trimmed();
    }
    return numbers;
}

QStringList CueModel::sceneNames() const
{
    QStringList names;
    for (const Scenes& scene : m_scenes)
        names << scene.Name;
    return names;
}

std::optional<int> CueModel::AddNewDefaultCue(ScreenId afterId)
{
    const std::optional<int> above = rowShowing(afterId);
    if (!above)
        return std::nullopt;

    const CanvasRow neighbour = row(*above);
    Cue& cue = m_cues.emplace_back();
    // Set before enrol(), which passes the scene on to the new details. The cue goes into a deque,
    // where adding at the end leaves references to the other cues valid.
    cue.header.SceneID = neighbour.isCue() ? header(neighbour).SceneID : scene(neighbour).ID;

    const int index = *above + 1;
    m_rows.insert(m_rows.begin() + index, enrol(cue));
    return index;
}

void CueModel::deleteRow(int index)
{
    // The row is copied to the deleted ones before the erase, which would otherwise lose the cue's
    // ids.
    m_deletedRows.push_back(row(index));
    m_rows.erase(m_rows.begin() + index);
}

bool CueModel::restoreRow(ScreenId header, int index)
{
    const auto deleted = std::ranges::find(m_deletedRows, header, &CanvasRow::id);
    // Row 0 belongs to a scene, so a cue can return to row 1 at the earliest. An index equal to
    // rowCount() is allowed and puts it at the end.
    if (deleted == m_deletedRows.end() || index < 1 || index > rowCount())
        return false;

    m_rows.insert(m_rows.begin() + index, *deleted);
    m_deletedRows.erase(deleted);
    return true;
}

void CueModel::exchangeRows(int first, int second)
{
    std::swap(m_rows.at(first), m_rows.at(second));
}

ScreenId CueModel::AddIDdict(Entry record)
{
    m_IDdict.push_back(record);
    // The size after the addition is the id, so the first record gets 1 and GetIDdict() subtracts
    // 1 again.
    return ScreenId(m_IDdict.size());
}

CanvasRow CueModel::enrol(Cue& cue)
{
    // All details must exist before their addresses are entered below, because a growing vector
    // would move them and leave the entries pointing at nothing.
    cue.details.reserve(m_spots.size());
    for (std::size_t column = cue.details.size(); column < m_spots.size(); ++column)
        cue.details.emplace_back().SetDefault(0, cue.header.SceneID, m_showID, m_spots[column].ID, true,
                                              true);

    // The header comes first and the details follow in column order, as CanvasRow::detailId()
    // computes their ids. With ten records entered and three spots, the header gets 11 and the
    // details 12, 13 and 14.
    cue.header.SCID = AddIDdict(&cue.header);
    for (CueDetail& detail : cue.details)
        detail.SCID = AddIDdict(&detail);
    return {RowKind::Cue, cue.header.SCID, int(cue.details.size())};
}
