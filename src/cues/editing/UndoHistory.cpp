/*
 * Keeps the edits as a stack and rolls them back from the newest to a chosen one.
 */
#include "cues/editing/UndoHistory.h"

UndoHistory::UndoHistory(CueModel& model)
    : m_model(model)
{
}

void UndoHistory::add(const QString& Info, Change change)
{
    m_entries.push_back({Info, std::move(change)});
}

QStringList UndoHistory::UndoTasks() const
{
    QStringList names;
    for (const Entry& entry : m_entries)
        names.prepend(entry.Info);
    return names;
}

bool UndoHistory::DoUndo(int oldest)
{
    if (oldest < 1 || oldest > Count())
        return false;

    // An entry that finds nothing to undo stays until an older one takes it along.
    const auto undo = [this](const auto& change) { return change.undo(m_model); };
    // With five entries and oldest 3, the indexes run 4, 3, 2. If index 3 finds nothing to undo it
    // stays, and the success of index 2 erases both. If index 2 itself fails, three entries remain
    // and the result is false.
    for (int index = Count() - 1; index >= oldest - 1; --index) {
        if (std::visit(undo, m_entries[index].change))
            m_entries.erase(m_entries.begin() + index, m_entries.end());
    }

    const bool complete = Count() < oldest;
    emit rolledBack();
    return complete;
}
