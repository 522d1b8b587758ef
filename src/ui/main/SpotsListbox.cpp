/*
 * Shows the loaded show's spots and keeps them in CurrentMainSpots, which CreateSpotsList refills
 * along with the rows. The limits on adding and deleting are tested against that member, not the
 * database, so it has to be refilled after a change. Deleting closes the gap in the numbers within
 * the same database change.
 */
#include "ui/main/SpotsListbox.h"

#include "data/Finders.h"
#include "data/Schema.h"
#include "state/Globals.h"
#include "state/ValueLists.h"
#include "transfer/ProcessFullShow.h"
#include "ui/editors/SpotInfo.h"

#include <algorithm>

using DataBaseModule::MyDB;

namespace {

std::vector<RecordList::Column> spotColumns()
{
    // The widths add up to 100: 65 for these four and 8 times 4.375, which is 35, for the rest.
    std::vector<RecordList::Column> columns{{"Spot", 5}, {"Location", 20}, {"Fixture", 20}, {"Operator", 20}};
    for (const char* heading : {"F1", "F2", "F3", "F4", "F5", "F6", "Ord", "IF"})
        columns.push_back({heading, 4.375});
    return columns;
}

RecordList::Row rowOf(const Spot& spot)
{
    // The cells must come in the order of the headings in spotColumns.
    QStringList cells{QString::number(spot.SpotNum), spot.Location, spot.Fixture, spot.Operator};
    for (const auto frame : Spot::colourFrames)
        cells << spot.*frame;
    cells << Globals::spotdict::Orders.name(spot.Order) << Globals::spotdict::IFrosts.name(spot.IFrostOpt);
    return {spot.ID, cells};
}

void deleteAndRenumber(const Spot& spot, Database& db)
{
    // Removal and renumbering form one change, so a failure cannot leave the numbers half done.
    // The spots are read after the deletion: of 1, 2 and 3 without 2, the old 3 becomes 2.
    Schema::spots.change("removing", db, [&] {
        ProcessFullShow::deleteSpot(spot, db);
        for (qint64 number = 0; Spot & other : Globals::GetSpotsCommon(spot.ShowID, db)) {
            other.SpotNum = ++number;
            other.UpdateSpotDB(db);
        }
    });
}

} // namespace

SpotsListbox::SpotsListbox()
    : EditableList(spotColumns(), {.textSize = 14, .rowHeight = 67, .gridLines = true})
{
}

void SpotsListbox::CreateSpotsList()
{
    if (!Globals::CurrentShow) {
        // Makes hasSpots() false as well, so that no spot of an earlier show lingers.
        CurrentMainSpots.clear();
        setRows({}, {});
        return;
    }
    CurrentMainSpots = Globals::GetSpotsCommon(Globals::CurrentShow->ID, MyDB());
    setRows(rowsOf(CurrentMainSpots, rowOf), {"No Spots have been found - create a New Spot", 1});
}

void SpotsListbox::NewSpot()
{
    const qint64 count = std::ssize(CurrentMainSpots);
    if (count >= Globals::MaxSpots)
        throw Problem(QString("The maximum spots (%1) have already been defined").arg(Globals::MaxSpots));

    // It must sort last even where an imported show has gaps, or it would take another spot's column of cues.
    const qint64 highest = hasSpots() ? CurrentMainSpots.back().SpotNum : 0;
    // Spots numbered 1, 2 and 5 give a count of 3 but a highest number of 5, so the new one gets
    // 6.
    editNew({.ShowID = Globals::CurrentShow->ID, .SpotNum = std::max(count, highest) + 1});
}

void SpotsListbox::DeleteASpot()
{
    // Whatever row is selected, if any: a show always keeps one spot.
    if (CurrentMainSpots.size() < 2)
        throw Problem("You cannot delete the last spot");
    const std::optional<Spot> spot = GetSpotFromList();
    if (!spot)
        return;

    // The longer warning appears only if a cue uses the spot; unlike a scene in use, such a spot
    // can still be removed.
    if (confirmRemoval(DataBaseModule::FindCuesBySpot(*spot, MyDB())
                           ? "This spot is being referenced by existing cues. Removal cannot be undone.\n"
                             "ALL associated cue infomation will be removed."
                           : ""))
        deleteAndRenumber(*spot, MyDB());
    CreateSpotsList();
}

void SpotsListbox::showEditor(Spot& spot)
{
    // The editor gets a pointer into CurrentMainSpots, which must not be refilled while the editor
    // is open.
    SpotInfo(spot, hasSpots() ? &CurrentMainSpots.front() : nullptr).showModal();
}
