#pragma once

#include "cues/editing/Changes.h"

#include <QObject>

/// The edits since the last store, numbered from 1 in the order they were made. It has no limit and no redo.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    explicit UndoHistory(CueModel& model);

    /// `Info` is what the undo menu calls the change.
    void add(const QString& Info, Change change);
    void clear() { m_entries.clear(); }

    /// Also the number of the newest entry.
    int Count() const { return int(m_entries.size()); }
    /// What each entry is called, newest first: element i is entry Count() - i.
    QStringList UndoTasks() const;

    /// Undoes the entries from the newest down to number `oldest`, and forgets them.
    /// False when that entry does not exist or could not be undone.
    bool DoUndo(int oldest);

signals:
    /// Once for each roll-back, which may have changed any record and any row.
    void rolledBack();

private:
    struct Entry
    {
        QString Info;
        Change change;
    };

    CueModel& m_model;
    std::vector<Entry> m_entries;
};
