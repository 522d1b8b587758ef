#pragma once

#include "data/Records.h"

#include <QRect>

class QPainter;

/// The band that lies across the grid in a scene's row.
namespace CallerFullSceneContainer {

/// The band takes the middle half of the area's height; the rest is left as it is.
void DrawMyInfo(QPainter& painter, const QRect& area, const Scenes& scene);

} // namespace CallerFullSceneContainer

/// The tile at the head of a scene's row, which adds a cue to the scene.
namespace CallerCueNewContainer {

inline constexpr QSize size{85, 42};

void DrawMeSmall(QPainter& painter, QPoint corner);

/// `point` counts from the corner that the tile is drawn at.
bool ClickedUs(QPoint point);

} // namespace CallerCueNewContainer
