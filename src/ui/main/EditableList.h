#pragma once

#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "ui/common/RecordList.h"

#include <optional>

/// A list whose records are made and changed in a modal editor.
template <class Record, bool (Record::*read)(RowId, Database&)>
class EditableList : public RecordList
{
protected:
    using RecordList::RecordList;

    virtual void rebuild() = 0;
    virtual void showEditor(Record& record) = 0;

    /// The selected row's record, read afresh. Nothing for no row, the hint row and a record that is gone.
    std::optional<Record> pick() const
    {
        Record record;
        if (selectedId() <= 0 || !(record.*read)(selectedId(), DataBaseModule::MyDB()))
            return std::nullopt;
        return record;
    }

    void editNew(Record record)
    {
        showEditor(record);
        if (record.ID != 0)
            rebuild();
    }

    /// Gives the record that the editor was opened for, saved or not.
    std::optional<Record> editSelected()
    {
        const int row = selectedRow();
        std::optional<Record> record = pick();
        if (record) {
            showEditor(*record);
            rebuild();
            selectRow(row);
        }
        return record;
    }

    /// `warning` stands in for the plain one when there is more to lose than the record.
    static bool confirmRemoval(const QString& warning = {})
    {
        return Dialogs::confirm((warning.isEmpty() ? "Removal cannot be undone." : warning)
                                + "\nAre you sure you want to continue?");
    }
};
