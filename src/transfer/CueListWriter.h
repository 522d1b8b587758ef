#pragma once

#include "data/Records.h"
#include "platform/Database.h"
#include "transfer/DeskFiles.h"

/// Adds a desk's entries to the end of a show, one at a time and all in one transaction. A writer that is
/// destroyed before commit() leaves nothing behind.
class CueListWriter
{
public:
    /// Begins with a scene of its own, for the cues that come before the file's first scene. Each cue will
    /// get one empty detail, that of `firstSpot`. Throws a Problem when the transaction cannot be opened.
    CueListWriter(const Spot& firstSpot, Database& db);

    void write(const DeskEntry& entry);

    /// Throws a Problem.
    void commit();

private:
    Database& m_db;
    Transaction m_transaction;
    RowId m_showID;
    RowId m_spotID;
    RowId m_sceneID = 0;
    qint64 sceneorder; ///< The next order number; scenes and cues draw on it alike.
};
