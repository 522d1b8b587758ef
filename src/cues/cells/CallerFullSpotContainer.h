#pragma once

#include "data/Records.h"

#include <QPoint>
#include <QSize>

class QPainter;

/// The card at the head of a spot's column.
namespace CallerFullSpotContainer {

inline constexpr QSize size{249, 75};

void DrawMeSmall(QPainter& painter, QPoint corner, const Spot& spot);

} // namespace CallerFullSpotContainer
