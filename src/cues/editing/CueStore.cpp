#include "cues/editing/CueStore.h"

#include "data/Finders.h"
#include "platform/Database.h"
#include "platform/Text.h"
#include "state/Globals.h"

CueStore::CueStore(CueModel& model, UndoHistory& history, Database& db)
    : m_model(model)
    , m_history(history)
    , m_db(db)
{
}

bool CueStore::SaveCues(Progress progress)
{
    if (m_unfinished || Globals::ForceQuit)
        return false;

    // A failure leaves this set: new records then hold the ids of rows that were rolled back.
    m_unfinished = true;

    Transaction batch = explainSqlError<FatalProblem>("Problem Initiating the DB Save   : ",
                                                      [this] { return Transaction(m_db); });
    Shows show = Globals::CurrentShow.value();
    show.CueCount = writeRows(progress);
    removeDeletedRows(progress);
    show.SaveDate = Text::timeStamp();
    show.UpdateShowDB(m_db);
    explainSqlError<FatalProblem>("Problem saving the Show information  : ", [&] { batch.commit(); });

    *Globals::CurrentShow = show;
    Globals::Cueschanged = false;
    m_model.forgetDeletedRows();
    m_history.clear();
    m_unfinished = false;
    return true;
}

qint64 CueStore::writeRows(Progress& progress)
{
    RowId sceneID = 0;
    qint64 cueCount = 0;
    for (int number = 0; const CanvasRow& row : m_model.rows()) {
        ++number;
        if (!row.isCue()) {
            sceneID = m_model.scene(row).ID;
            progress.report("Found Scene (%1)", number);
            continue;
        }
        if (sceneID == 0)
            throw FatalProblem("We cannot continue with store due to error 97");

        auto& header = m_model.GetIDdict<CueHeader>(row.id);
        header.SceneID = sceneID;
        header.CueNumOrder = ++cueCount;
        header.UpdateCueHeaderDB(m_db);
        progress.report("Saving Cue Header (%1)", number);

        // From left to right, because the order of the new rows' ids gives them their columns when loaded.
        for (int column = 0; column < std::min(row.detailCount, Globals::MaxSpots); ++column) {
            auto& detail = m_model.GetIDdict<CueDetail>(row.detailId(column));
            detail.CueID = header.ID;
            detail.SceneID = sceneID;
            detail.UpdateCueDetailDB(m_db);
            progress.report("Saving Cue Detail (%1:%2)", number, column + 1);
        }
    }
    return cueCount;
}

void CueStore::removeDeletedRows(Progress& progress)
{
    for (int index = 0; const CanvasRow& row : m_model.deletedRows()) {
        m_model.header(row).RemoveCueHeaderDB(m_db);
        progress.report("Deleting Cue Header (%1)", index);
        for (int column = 0; column < row.detailCount; ++column) {
            m_model.detail(row, column).RemoveCueDetailDB(m_db);
            progress.report("Deleting Cue Detail (%1:%2)", index, column + 1);
        }
        ++index;
    }
}
