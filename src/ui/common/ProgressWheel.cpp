/*
 * Draws a ring of fading spokes and moves its bright head on by one spoke at each timer tick. The
 * timer runs only between showEvent and hideEvent, so a hidden wheel causes no wake-ups.
 */
#include "ui/common/ProgressWheel.h"

#include <QPainter>

namespace {

constexpr int spokes = 12;
constexpr int millisecondsPerSpoke = 80;

} // namespace

void ProgressWheel::showEvent(QShowEvent*)
{
    m_timer.start(millisecondsPerSpoke, this);
}

void ProgressWheel::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void ProgressWheel::timerEvent(QTimerEvent*)
{
    m_leadingSpoke = (m_leadingSpoke + 1) % spokes;
    update();
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    const qreal radius = std::min(width(), height()) / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_leadingSpoke * 360.0 / spokes);
    // Never greyed, since a busy window disables all that is in it.
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::WindowText), radius / 6, Qt::SolidLine,
                        Qt::RoundCap));

    // Turning back after each spoke lays the older ones behind the head. Opacity falls from 1 at
    // age 0 to 0.175 at age 11.
    for (int age = 0; age < spokes; ++age) {
        painter.setOpacity(1 - 0.9 * age / spokes);
        painter.drawLine(QPointF(0, -0.5 * radius), QPointF(0, -0.9 * radius));
        painter.rotate(-360.0 / spokes);
    }
}
