/*
 * Paints list rows, pictures and text with the painter that the caller passes.
 */
#include "ui/common/Drawing.h"

#include "platform/Images.h"

#include <QPainter>

void Globals::ColourListRows(QPainter& painter, const QRect& cell, int row, const RowColours& colours)
{
    painter.fillRect(cell, (row % 2 == 0 ? colours.even : colours.odd).current());
}

void Globals::PaintPic(QPainter& painter, QSize control, const QImage& picture)
{
    const QImage whole = picture.isNull() ? DummyPicture() : picture;
    // Only the size of this display image is used, as the frame in logical pixels.
    const QRect frame = GenerateDisplayImage(whole, control.width(), control.height()).rect();

    // Scaled once more from the original, to the pixels that the screen really has.
    const QSize pixels = frame.size() * painter.device()->devicePixelRatioF();
    painter.drawImage(frame, whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.setPen(Qt::black);
    // The half-pixel inset keeps the one-pixel outline inside the frame instead of straddling its
    // edge.
    painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Globals::MyStringDraw(QPainter& painter, QSizeF surface, const QString& text, qreal x, qreal y,
                           bool centreH, bool centreV)
{
    const QFontMetricsF metrics(painter.font());
    const QStringList lines = text.split(u'\n');
    // The gap between lines counts only between them, so one line is just the font's height.
    const qreal height = metrics.height() + metrics.lineSpacing() * qreal(lines.size() - 1);

    if (centreH || x == 0) {
        qreal width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        // On a surface 200 wide, text 100 wide with an x of 20 starts at (200 - 20 - 100) / 2 =
        // 40.
        x = (surface.width() - x - width) / 2;
    }
    qreal baseline = metrics.ascent() + (centreV || y == 0 ? (surface.height() - height - y) / 2 : y + 3);
    for (const QString& line : lines) {
        painter.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
}
