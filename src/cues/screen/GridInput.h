#pragma once

#include <QObject>

class QKeyEvent;
class QWheelEvent;

/// Turns the wheel and the arrow keys into steps of the grid: rows down, pixels across.
class GridInput : public QObject
{
    Q_OBJECT

public:
    /// A notch of the wheel is one row, or one column of that width.
    explicit GridInput(int columnWidth);

    /// The wheel over `widget` moves the grid in that direction, and does nothing else.
    void followWheel(QWidget& widget, Qt::Orientation direction);
    /// The arrow keys that reach `widget` move the grid, and do nothing else.
    void followKeys(QWidget& widget);

signals:
    /// Also for a turn of the wheel that does not yet add up to a step.
    void stepped(int rows, int pixels);

private:
    bool turnWheel(const QWheelEvent& event, Qt::Orientation direction);
    bool pressKey(const QKeyEvent& event);

    int m_columnWidth;
    // What is left over from a wheel or a touch pad that reports fractions of a notch.
    int m_rowRemainder = 0;
    int m_pixelRemainder = 0;
};
