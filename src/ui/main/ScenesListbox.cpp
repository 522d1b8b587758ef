/*
 * Shows the loaded show's scenes as table rows and stores the order of the rows as the scenes'
 * Order values. An arrow press and a drop from the drag helper both end in moveScene, which
 * rearranges the table first and then has ReOrderScenes save the places and reload
 * Globals::CurrentScenes. Deleting works the other way round: the database changes first and the
 * table is rebuilt from it. NewScene and ReOrderScenes expect a show to be loaded.
 */
#include "ui/main/ScenesListbox.h"

#include "data/Finders.h"
#include "data/Schema.h"
#include "state/Globals.h"
#include "state/ValueLists.h"
#include "ui/editors/SceneInfo.h"
#include "ui/main/RowDrag.h"

#include <QHash>
#include <QPainter>

using DataBaseModule::MyDB;

namespace {

// Indexes into the column list that the constructor passes to EditableList, so they must change
// together with it.
constexpr int upColumn = 2;
constexpr int downColumn = 3;

// The name of a type is looked up only after has() has confirmed it; a scene whose type is not in
// the list still gets a row.
RecordList::Row rowOf(const Scenes& scene)
{
    const ValueList& types = Globals::SceneTypes;
    return {scene.ID, {scene.Name, types.has(scene.Type) ? types.name(scene.Type) : "Unknown"}};
}

} // namespace

ScenesListbox::ScenesListbox()
    : EditableList({{"Name", 85}, {"Type", 9}, {"Up", 3, Kind::Button}, {"Dn", 3, Kind::Button}}, {})
{
    // Above their arrows, which lie at the right edge.
    for (const int column : {upColumn, downColumn})
        horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(new RowDrag(*this), &RowDrag::dropped, this, &ScenesListbox::moveScene);
}

void ScenesListbox::CreateScenesList()
{
    if (!Globals::CurrentShow) {
        setRows({}, {});
        return;
    }
    Globals::GetCurrentScenes(Globals::CurrentShow->ID, MyDB());
    setRows(rowsOf(Globals::CurrentScenes, rowOf), {"No Scenes have been found - create a New Scene"});
}

void ScenesListbox::NewScene()
{
    // Deleting leaves gaps, so the number of scenes may be an order that is taken.
    const std::vector<Scenes>& scenes = Globals::CurrentScenes;
    // With orders 1 and 3 left after a deletion, counting would give 3 again, while this gives 4.
    // It relies on CurrentScenes being sorted, so that the last scene has the highest order.
    editNew({.ShowID = Globals::CurrentShow->ID, .Order = scenes.empty() ? 1 : scenes.back().Order + 1});
}

void ScenesListbox::DeleteAScene()
{
    const std::optional<Scenes> scene = GetSceneFromList();
    if (!scene)
        return;
    // Tested before the question, so that nobody is asked to confirm a removal that is then
    // refused.
    if (DataBaseModule::FindCuedetailsByScene(*scene, MyDB())
        || !DataBaseModule::FindUniqueCuesforScene(*scene, MyDB()).empty())
        throw Problem("This Scene is being referenced by existing cues.\nRemove cues first");
    if (!confirmRemoval())
        return;
    scene->RemoveSceneDB(MyDB());
    CreateScenesList();
}

void ScenesListbox::ReOrderScenes()
{
    // Maps each scene's ID to its place, counted from 1: the scene in row 0 gets order 1.
    QHash<RowId, int> orders;
    for (int row = 0; row < rowCount(); ++row)
        orders.insert(idAt(row), row + 1);

    const RowId showID = Globals::CurrentShow->ID;
    Schema::scenes.change("saving", MyDB(), [&] {
        // The scenes are read afresh, so that only Order differs from what is stored.
        for (Scenes& scene : DataBaseModule::FindScenesByShow(showID, MyDB())) {
            scene.Order = orders.value(scene.ID);
            scene.UpdateSceneDB(MyDB());
        }
    });
    // The global list must follow the new order too, since NewScene takes its last element for the
    // highest.
    Globals::GetCurrentScenes(showID, MyDB());
}

void ScenesListbox::showEditor(Scenes& scene)
{
    SceneInfo(scene).showModal();
}

void ScenesListbox::paintButton(QPainter& painter, const QRect& cell, int column) const
{
    // Heights from the top of the cell. The up arrow has its base at 10 and its tip at 1, the down
    // arrow the reverse.
    const int base = column == upColumn ? 10 : 1;
    const int tip = column == upColumn ? 1 : 10;
    const QPolygonF arrow(QList<QPointF>{QPointF(-10, base), QPointF(0, base), QPointF(-5, tip)});

    // The origin moves to the cell's top right corner, which is why the arrow's x values are
    // negative: in a cell from 200 to 230 it covers 220 to 230.
    painter.translate(cell.x() + cell.width(), cell.y());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    // Black alone is lost on the dark rows.
    painter.setPen(Appearance::isDark() ? QPen(palette().color(QPalette::Text)) : QPen(Qt::NoPen));
    painter.drawPolygon(arrow);
}

void ScenesListbox::pressButton(int row, int column)
{
    // Up in the first row gives -1 and down in the last gives rowCount(). moveScene accepts both
    // and merely selects the row.
    moveScene(row, column == upColumn ? row - 1 : row + 1);
}

void ScenesListbox::moveScene(int row, int target)
{
    if (target == row || target < 0 || target >= rowCount()) {
        selectRow(row);
        return;
    }

    // The rows change places where they are: a rebuild would scroll the list away under the pointer.
    for (const int step = target > row ? 1 : -1; row != target; row += step) {
        // Each step swaps two neighbours, so moving B in A B C D to row 3 gives A C B D, then A C
        // D B. Both items are taken out before either is put back, because setItem deletes an item
        // that is still in the cell.
        for (int column = 0; column < columnCount(); ++column) {
            QTableWidgetItem* moving = takeItem(row, column);
            setItem(row, column, takeItem(row + step, column));
            setItem(row + step, column, moving);
        }
    }
    selectRow(target);
    ReOrderScenes();
}
