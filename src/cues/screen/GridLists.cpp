/*
 * Each list finds the model's record for a cell, has the matching cell class paint it, and reports
 * in opaqueArea() the part that the picture covers completely. In the head and detail lists the
 * picture depends on isCue(), so painting and opaqueArea() must go by that same test, or an area
 * would be reported that was never painted.
 */
#include "cues/screen/GridLists.h"

#include "cues/cells/CallerFullSpotContainer.h"
#include "cues/cells/SceneRowCells.h"
#include "cues/model/CueModel.h"

// The cards share the column width of the details, so each spot can stand above its own column.
SpotList::SpotList()
    : GridList({columnWidth, CallerFullSpotContainer::size.height()}, {margin, 0})
{
}

void SpotList::paintCell(QPainter& painter, QPoint corner, Cell cell) const
{
    CallerFullSpotContainer::DrawMeSmall(painter, corner, model().spots()[cell.column]);
}

QRect SpotList::opaqueArea(Cell) const
{
    return {{}, CallerFullSpotContainer::size}; // A card is drawn on its face.
}

HeadList::HeadList()
    : GridList({CallerCueNumContainer::size.width() + 2 * margin, rowHeight}, {margin, margin})
{
}

void HeadList::setOSCCueNum(const QString& number)
{
    // The mark is decided while painting, so a repaint both takes it off the old cues and puts it
    // on the new ones.
    m_liveCue = number;
    update();
}

void HeadList::paintCell(QPainter& painter, QPoint corner, Cell cell) const
{
    const CanvasRow& row = model().row(cell.row);
    if (row.isCue())
        CallerCueNumContainer::DrawMeSmall(painter, corner, model().header(row), m_liveCue);
    else
        CallerCueNewContainer::DrawMeSmall(painter, corner + newCueTile);
}

// Both the number's face and the tile's are of an opaque grey or green.
QRect HeadList::opaqueArea(Cell cell) const
{
    if (model().row(cell.row).isCue())
        return {{}, CallerCueNumContainer::size};
    return {newCueTile, CallerCueNewContainer::size};
}

DetailList::DetailList()
    : GridList({columnWidth, rowHeight}, {margin, margin})
{
}

void DetailList::paintCell(QPainter& painter, QPoint corner, Cell cell) const
{
    // There is no test for a scene here: its row has no details to ask for, and must have been
    // dealt with by paintWholeRow().
    CallerFullDetailContainer::DrawMeSmall(painter, corner,
                                           model().detail(model().row(cell.row), cell.column));
}

bool DetailList::paintWholeRow(QPainter& painter, int row) const
{
    if (model().row(row).isCue())
        return false;
    // Only the height comes from CellPos(), so sideways scrolling leaves the band in place. In a
    // list 800 pixels wide it covers 2 to 799.
    const QRect band(margin, CellPos({row, 0}).y(), width() - margin,
                     CallerFullDetailContainer::size.height());
    CallerFullSceneContainer::DrawMyInfo(painter, band, model().scene(model().row(row)));
    return true;
}

// A cue's detail is drawn on a face of its state's colour, which a setting may have left translucent.
QRect DetailList::opaqueArea(Cell cell) const
{
    const CanvasRow& row = model().row(cell.row);
    // The row is tested first, because only a cue has a detail to take the colour from.
    if (!row.isCue()
        || CallerFullDetailContainer::stateColour(model().detail(row, cell.column).CueType).alpha() < 255)
        return {};
    return {{}, CallerFullDetailContainer::size};
}
