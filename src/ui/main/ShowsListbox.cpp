/*
 * Lists the shows of the database and carries out the commands on whole shows. A command on a
 * selected show takes a copy of it from the list and does nothing if there is none. Deleting,
 * copying and importing rebuild the list before they announce completion. Globals::CurrentShow is
 * only read here; when the loaded show was edited or deleted, a signal leaves the consequences to
 * the receiver.
 */
#include "ui/main/ShowsListbox.h"

#include "data/Finders.h"
#include "platform/Images.h"
#include "platform/Text.h"
#include "state/Globals.h"
#include "transfer/ProcessFullShow.h"
#include "transfer/ShowFiles.h"
#include "ui/editors/ShowInfo.h"

#include <QMouseEvent>

#include <algorithm>

using DataBaseModule::MyDB;

namespace {

// Compared by ID, since the list hands out separate copies. False while no show is loaded.
bool isLoaded(const Shows& show)
{
    return Globals::CurrentShow && Globals::CurrentShow->ID == show.ID;
}

} // namespace

ShowsListbox::ShowsListbox()
    : EditableList({{"Title"}}, {})
{
}

void ShowsListbox::CreateShowsList()
{
    const auto rowOf = [](const Shows& show) { return Row{show.ID, {show.Title}}; };
    std::vector<Row> rows = rowsOf(DataBaseModule::FindAllShows(MyDB()), rowOf);
    // The finder returns the oldest first.
    std::reverse(rows.begin(), rows.end());
    setRows(rows, {"No Shows have been found - create a New show"});
}

void ShowsListbox::NewShow()
{
    const QByteArray placeholder = Png::encode(Globals::DummyPicture());
    editNew({.ImageSquare = placeholder, .ImageLandscape = placeholder});
}

void ShowsListbox::EditAShow()
{
    // Nothing is emitted when no show comes back from editing, or when it is not the loaded one.
    if (const std::optional<Shows> show = editSelected(); show && isLoaded(*show))
        emit loadedShowEdited();
}

void ShowsListbox::DeleteAShow()
{
    const std::optional<Shows> show = GetShowFromList();
    if (!show
        || !Dialogs::confirm(
            "Deleting Show : " + show->Title + "\n\n"
            + (isLoaded(*show) ? "This is the currently loaded show!\n" : "")
            + "Are you sure you want to permanently delete this show and all its cues, spots etc?"))
        return;

    ProcessFullShow::deleteShow(*show, MyDB());
    // The copy keeps its ID after the record has gone, so it can still be compared.
    if (isLoaded(*show))
        emit loadedShowDeleted();
    CreateShowsList();
    emit completed("   Show Delete complete    ");
}

void ShowsListbox::CopyAShow()
{
    std::optional<Shows> show = GetShowFromList();
    if (!show)
        return;
    // Retitles only the copy in memory, so the original keeps its title: "Gala" is copied as
    // "Gala_" and the time stamp. Source and destination are the same database.
    show->Title += u'_' + Text::timeStamp();
    ProcessFullShow::copy(*show, MyDB(), MyDB());
    CreateShowsList();
    emit completed("   Show copy complete    ");
}

void ShowsListbox::ExportAShow()
{
    const std::optional<Shows> show = GetShowFromList();
    if (!show)
        return;
    const QString path =
        Dialogs::choosePath({.kind = Dialogs::PathKind::SaveFile, .proposal = "LVNShowExport"});
    if (path.isEmpty())
        return;
    exportShow(*show, path);
    emit completed("   Show export complete    ");
}

void ShowsListbox::ImportAShow()
{
    const QString path = Dialogs::choosePath({.kind = Dialogs::PathKind::OpenFile});
    if (path.isEmpty())
        return;
    importShow(path);
    CreateShowsList();
    emit completed("   Show import complete    ");
}

void ShowsListbox::showEditor(Shows& show)
{
    ShowInfo(show).showModal();
}

void ShowsListbox::mousePressEvent(QMouseEvent* event)
{
    // The base class does not see a right click. Below the last row there is no valid index, and
    // the click does nothing. attempt() keeps an exception from a receiver out of Qt's event
    // handling.
    if (event->button() != Qt::RightButton)
        EditableList::mousePressEvent(event);
    else if (indexAt(event->pos()).isValid())
        attempt([this] { emit loadWanted(); });
}
