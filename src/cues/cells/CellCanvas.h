#pragma once

#include "platform/Appearance.h"

#include <QRect>

#include <functional>

class Picture;
class QPainter;

/// The ground of every cell that has no state of its own.
inline constexpr ThemeColour cellGrey{QColor(220, 220, 220), QColor(150, 150, 150)};

/// `ink`, unless it could hardly be read on that ground; then black or white, whichever can.
QColor legibleOn(const QColor& ground, const QColor& ink);

/// While it lives, the painter has its origin at the cell's corner and cannot draw outside the cell.
class CellCanvas
{
public:
    CellCanvas(QPainter& painter, const QRect& cell);
    ~CellCanvas();
    Q_DISABLE_COPY_MOVE(CellCanvas)

    /// Fills the cell and lays its marker over that.
    void face(const QColor& ground, const Picture& marker);

    /// Shows the picture that `draw` makes on a canvas of the whole cell. It is kept while `key`, which
    /// must name everything that the picture shows, stays the same, and drawn again only when it is not.
    void kept(const QString& key, const std::function<void(CellCanvas&)>& draw);

    void setText(const QColor& ink, int size, bool underline = false);

    /// One line whose top lies 3 pixels below `at`.
    void text(const QString& line, QPointF at);
    /// The same in the middle of the cell's width less `at.x()`.
    void centredText(const QString& line, QPointF at);
    /// A line that has a neighbour `room` pixels further on, and is condensed rather than run into it.
    /// What even that cannot fit keeps its start, and ends in an ellipsis.
    void fittedText(const QString& line, QPointF at, qreal room);
    /// A line centred as centredText() centres it while it keeps between `left` and `right`, and otherwise
    /// fitted in between as above.
    void centredFittedText(const QString& line, QPointF at, qreal left, qreal right);

private:
    bool mayShow(QPointF at, qreal room) const;
    void draw(const QString& line, QPointF at, bool centred);

    QPainter& m_painter;
    QSize m_size;
    QRectF m_inView;
};
