/*
 * Filters on the followed widgets catch wheel and key events, which leave as stepped(rows,
 * pixels). Turns of the wheel are collected, with one remainder for each direction, until they
 * make a whole step; an arrow key gives one row or one pixel at once.
 */
#include "cues/screen/GridInput.h"

#include "cues/screen/EventHook.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

int wholeSteps(int& remainder, int amount)
{
    // A change of direction starts afresh, so that the first notch back is not lost.
    if (qint64(remainder) * amount < 0)
        remainder = 0;
    remainder += amount;
    // Turns of 50, 50 and 50 give 0, 0 and 1 step with 30 left over, as a step is 120. Division
    // and remainder both keep the sign, so it works alike backwards.
    const int steps = remainder / QWheelEvent::DefaultDeltasPerStep;
    remainder %= QWheelEvent::DefaultDeltasPerStep;
    return steps;
}

} // namespace

GridInput::GridInput(int columnWidth)
    : m_columnWidth(columnWidth)
{
}

void GridInput::followWheel(QWidget& widget, Qt::Orientation direction)
{
    hookEvent<QWheelEvent>(widget, QEvent::Wheel, *this, [this, direction](const QWheelEvent& event) {
        return turnWheel(event, direction);
    });
}

void GridInput::followKeys(QWidget& widget)
{
    hookEvent<QKeyEvent>(widget, QEvent::KeyPress, *this,
                         [this](const QKeyEvent& event) { return pressKey(event); });
}

bool GridInput::turnWheel(const QWheelEvent& event, Qt::Orientation direction)
{
    // Qt counts a turn away from the user as positive, but positive steps go down.
    const QPoint turn = -event.angleDelta();
    if (direction == Qt::Vertical) {
        emit stepped(wholeSteps(m_rowRemainder, turn.y()), 0);
    } else {
        // Most mice have no sideways wheel.
        const int amount = qAbs(turn.x()) > qAbs(turn.y()) ? turn.x() : turn.y();
        // Multiplying before the division lets part of a notch move the grid: for a column of 200
        // pixels, a turn of 30 gives 50.
        emit stepped(0, wholeSteps(m_pixelRemainder, amount * m_columnWidth));
    }
    return true;
}

bool GridInput::pressKey(const QKeyEvent& event)
{
    const int rows = int(event.key() == Qt::Key_Down) - int(event.key() == Qt::Key_Up);
    const int pixels = int(event.key() == Qt::Key_Right) - int(event.key() == Qt::Key_Left);
    if (rows == 0 && pixels == 0)
        return false;
    emit stepped(rows, pixels);
    return true;
}
