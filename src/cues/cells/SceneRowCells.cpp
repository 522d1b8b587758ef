/*
 * Paints a scene's band and the tile for a new cue, and tells whether a point hits that tile.
 */
#include "cues/cells/SceneRowCells.h"

#include "cues/cells/CellCanvas.h"
#include "ui/common/Pictures.h"

#include <QPainter>

void CallerFullSceneContainer::DrawMyInfo(QPainter& painter, const QRect& area, const Scenes& scene)
{
    CellCanvas canvas(painter, area);

    // The band runs off to the right, so it has no edge there.
    constexpr int edge = 2;
    // Counts from the area's corner, where the canvas has put the origin. An area 80 high gives a
    // band from 20 to 60.
    const QRect band(0, area.height() / 4, area.width(), area.height() / 2);
    painter.fillRect(band, Qt::black);
    painter.fillRect(band.adjusted(edge, edge, 0, -edge), QColor(168, 168, 168));

    canvas.setText(Qt::black, 21);
    canvas.text(scene.Name, {20, 0.38 * area.height()});
}

void CallerCueNewContainer::DrawMeSmall(QPainter& painter, QPoint corner)
{
    CellCanvas(painter, {corner, size}).face(cellGrey.current(), Pictures::lb_CueNew);
}

bool CallerCueNewContainer::ClickedUs(QPoint point)
{
    // For 85 by 42 this accepts x from 0 to 84 and y from 0 to 41.
    return QRect({}, size).contains(point);
}
