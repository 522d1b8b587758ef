#include "transfer/CueListWriter.h"

#include "data/Finders.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

Transaction begin(Database& db)
{
    return explainSqlError<Problem>("Problem Initiating the cue import to db  : ",
                                    [&] { return Transaction(db); });
}

qint64 firstOrder(const std::vector<Scenes>& scenes)
{
    const qint64 usual = std::ssize(scenes) + 98;
    return scenes.empty() ? usual : std::max(usual, scenes.back().Order + 1);
}

} // namespace

CueListWriter::CueListWriter(const Spot& firstSpot, Database& db)
    : m_db(db)
    , m_transaction(begin(db))
    , m_showID(firstSpot.ShowID)
    , m_spotID(firstSpot.ID)
    , sceneorder(firstOrder(DataBaseModule::FindScenesByShow(m_showID, db)))
{
    const QString toTheMinute = Text::timeStamp().chopped(2);
    write({DeskEntry::Kind::Scene, "LVN Import scenes and cues " + toTheMinute});
}

void CueListWriter::write(const DeskEntry& entry)
{
    if (entry.kind == DeskEntry::Kind::Scene) {
        Scenes scene{.ShowID = m_showID, .Name = entry.text, .Order = sceneorder++};
        scene.UpdateSceneDB(m_db);
        m_sceneID = scene.ID;
        return;
    }

    CueHeader header{.SceneID = m_sceneID, .CueNumOrder = sceneorder++, .UserNumber = entry.text};
    header.UpdateCueHeaderDB(m_db);
    CueDetail detail;
    detail.SetDefault(header.ID, m_sceneID, m_showID, m_spotID, true, true);
    detail.UpdateCueDetailDB(m_db);
}

void CueListWriter::commit()
{
    explainSqlError<Problem>("Problem updating cues to db  : ", [this] { m_transaction.commit(); });
}
