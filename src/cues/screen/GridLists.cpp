#include "cues/screen/GridLists.h"

#include "cues/cells/CallerFullSpotContainer.h"
#include "cues/cells/SceneRowCells.h"
#include "cues/model/CueModel.h"

SpotList::SpotList()
    : GridList({columnWidth, CallerFullSpotContainer::size.height()}, {margin, 0})
{
}

void SpotList::paintCell(QPainter& painter, QPoint corner, Cell cell) const
{
    CallerFullSpotContainer::DrawMeSmall(painter, corner, model().spots()[cell.column]);
}

HeadList::HeadList()
    : GridList({CallerCueNumContainer::size.width() + 2 * margin, rowHeight}, {margin, margin})
{
}

void HeadList::setOSCCueNum(const QString& number)
{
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

DetailList::DetailList()
    : GridList({columnWidth, rowHeight}, {margin, margin})
{
}

void DetailList::paintCell(QPainter& painter, QPoint corner, Cell cell) const
{
    CallerFullDetailContainer::DrawMeSmall(painter, corner,
                                           model().detail(model().row(cell.row), cell.column));
}

bool DetailList::paintWholeRow(QPainter& painter, int row) const
{
    if (model().row(row).isCue())
        return false;
    const QRect band(margin, CellPos({row, 0}).y(), width() - margin,
                     CallerFullDetailContainer::size.height());
    CallerFullSceneContainer::DrawMyInfo(painter, band, model().scene(model().row(row)));
    return true;
}
