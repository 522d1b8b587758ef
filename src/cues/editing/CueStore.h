#pragma once

#include "cues/editing/UndoHistory.h"

/// The one way by which the cues on screen reach the database.
class CueStore
{
public:
    CueStore(CueModel& model, UndoHistory& history, Database& db);
    Q_DISABLE_COPY_MOVE(CueStore)

    /// In one transaction: writes every cue in the order of the rows, removes the deleted ones, and stamps
    /// Globals::CurrentShow. Then clears the history and Globals::Cueschanged.
    ///
    /// A write that fails rolls back and throws a Problem that says so: the cues stay on screen as they
    /// were, unstored, and a later store writes them all. False, with nothing done, while a store is
    /// running and once the program is ending.
    bool SaveCues(Progress progress = {});

private:
    /// Gives the number of cues. Notes the id of each record that it inserts.
    qint64 writeRows(Progress& progress, std::vector<RowId*>& inserted);
    void removeDeletedRows(Progress& progress);

    CueModel& m_model;
    UndoHistory& m_history;
    Database& m_db;
    bool m_storing = false;
};
