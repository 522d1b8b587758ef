#pragma once

#include "platform/Appearance.h"

#include <QRect>

class QImage;
class QPainter;

/// The backgrounds of a list's rows. Row 0 is even.
struct RowColours
{
    ThemeColour even;
    ThemeColour odd;
};

constexpr RowColours recordListColours{.even = {QColor(197, 218, 241), QColor(51, 51, 51)},
                                       .odd = {QColor(254, 254, 254), QColor(69, 70, 70)}};

namespace Globals {

void ColourListRows(QPainter& painter, const QRect& cell, int row, const RowColours& colours);

/// Draws the picture, or the grey placeholder for none, scaled down into the top left corner of a control
/// of that size, with a black outline.
void PaintPic(QPainter& painter, QSize control, const QImage& picture);

/// Draws text in the painter's font and colour on a surface of that size, 3 pixels below (x, y).
/// With `centreH` it is centred in the width less x, with `centreV` in the height less y;
/// and an x or y of 0 centres it in the whole.
void MyStringDraw(QPainter& painter, QSizeF surface, const QString& text, qreal x, qreal y, bool centreH,
                  bool centreV);

} // namespace Globals
