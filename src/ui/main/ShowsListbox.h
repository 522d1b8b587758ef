#pragma once

#include "ui/main/EditableList.h"

/// Every show of the database, newest first, and the commands on whole shows.
class ShowsListbox : public EditableList<Shows, &Shows::ReadShowByID>
{
    Q_OBJECT

public:
    ShowsListbox();

    void CreateShowsList();
    std::optional<Shows> GetShowFromList() const { return pick(); }

    void NewShow();
    void EditAShow();
    void DeleteAShow();

    void CopyAShow();
    void ExportAShow();
    void ImportAShow();

signals:
    /// A right click on any row. It leaves the selection alone.
    void loadWanted();
    void loadedShowEdited();
    void loadedShowDeleted();
    void completed(const QString& notice);

private:
    void rebuild() override { CreateShowsList(); }
    void showEditor(Shows& show) override;
    void mousePressEvent(QMouseEvent* event) override;
};
