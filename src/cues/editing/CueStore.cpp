/*
 * Writes the cues of the model to the database in one transaction. SaveCues() first writes the
 * rows in grid order, then removes the deleted cues, and last updates the show with the new cue
 * count. Only after the commit does it change the shared show, the changed flag, the deleted rows
 * and the history, so a failed write leaves these ready for another try.
 */
#include "cues/editing/CueStore.h"

#include "data/Finders.h"
#include "platform/Database.h"
#include "platform/Text.h"
#include "state/Globals.h"

#include <QScopeGuard>

CueStore::CueStore(CueModel& model, UndoHistory& history, Database& db)
    : m_model(model)
    , m_history(history)
    , m_db(db)
{
}

bool CueStore::SaveCues(Progress progress)
{
    if (m_storing || Globals::ForceQuit)
        return false;
    m_storing = true;
    // Lowers the flag on every way out, exceptions included; otherwise one failed store would
    // block all later ones.
    const auto finished = qScopeGuard([this] { m_storing = false; });

    // Points at the ids inside the model's records, which never move. It lives outside the try
    // block so that the handler can reset them.
    std::vector<RowId*> inserted;
    try {
        Transaction batch = explainSqlError<WriteProblem>("Problem Initiating the DB Save   : ",
                                                          [this] { return Transaction(m_db); });
        // The count and the date go into a copy. Globals::CurrentShow takes them only after the
        // commit, so a failed store does not alter it.
        Shows show = Globals::CurrentShow.value();
        show.CueCount = writeRows(progress, inserted);
        removeDeletedRows(progress);
        show.SaveDate = Text::timeStamp();
        show.UpdateShowDB(m_db);
        explainSqlError<WriteProblem>("Problem saving the Show information  : ", [&] { batch.commit(); });

        *Globals::CurrentShow = show;
    } catch (const WriteProblem& problem) {
        // The rows that this store inserted are rolled back, so their records are new again: the next
        // store must insert them, not rewrite rows that are not there.
        for (RowId* id : inserted)
            *id = 0;
        throw Problem(problem.text()
                      + "\n\nThe cues were NOT stored. Every change is still on screen, "
                        "and Store Cues can be tried again.");
    }

    Globals::Cueschanged = false;
    // The history must go along with the deleted rows: undoing a deletion takes its cue from them,
    // and after the store the cue's database rows are removed as well.
    m_model.forgetDeletedRows();
    m_history.clear();
    return true;
}

qint64 CueStore::writeRows(Progress& progress, std::vector<RowId*>& inserted)
{
    RowId sceneID = 0;
    qint64 cueCount = 0;
    // `number` counts every row for the progress text, while `cueCount` counts cues through the
    // whole show. For the rows scene, cue, cue, scene, cue the cues are rows 2, 3 and 5 and get
    // the order numbers 1, 2 and 3.
    for (int number = 0; const CanvasRow& row : m_model.rows()) {
        ++number;
        if (!row.isCue()) {
            sceneID = m_model.scene(row).ID;
            progress.report("Found Scene (%1)", number);
            continue;
        }
        // A cue takes its scene from the last scene row above it, so it cannot be written before a
        // scene with an id has been met.
        if (sceneID == 0)
            throw FatalProblem("We cannot continue with store due to error 97");

        auto& header = m_model.GetIDdict<CueHeader>(row.id);
        header.SceneID = sceneID;
        header.CueNumOrder = ++cueCount;
        // Noted before the write, while an id of 0 still tells that the record is new.
        if (header.ID == 0)
            inserted.push_back(&header.ID);
        header.UpdateCueHeaderDB(m_db);
        progress.report("Saving Cue Header (%1)", number);

        // From left to right, because the order of the new rows' ids gives them their columns when loaded.
        for (int column = 0; column < std::min(row.detailCount, Globals::MaxSpots); ++column) {
            auto& detail = m_model.GetIDdict<CueDetail>(row.detailId(column));
            // The header is written before its details because they carry its id, which a new cue
            // does not have until then.
            detail.CueID = header.ID;
            detail.SceneID = sceneID;
            if (detail.ID == 0)
                inserted.push_back(&detail.ID);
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
        // Goes through all the details of the row, surplus ones too, without the limit of
        // Globals::MaxSpots that writing has.
        for (int column = 0; column < row.detailCount; ++column) {
            m_model.detail(row, column).RemoveCueDetailDB(m_db);
            progress.report("Deleting Cue Detail (%1:%2)", index, column + 1);
        }
        ++index;
    }
}
