#include "cues/screen/CellList.h"

#include "cues/screen/GridColours.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CellList::CellList(QSize cellSize, QPoint inset)
    : m_cellSize(cellSize)
    , m_inset(inset)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellList::setRowCount(int count)
{
    m_rowCount = count;
    update();
}

void CellList::setColumns(std::vector<int> columns)
{
    m_columns = std::move(columns);
    update();
}

void CellList::setFirstRow(int row)
{
    m_firstRow = row;
    update();
}

void CellList::setPixelOffset(int offset)
{
    m_pixelOffset = offset;
    update();
}

QPoint CellList::CellPos(Cell cell) const
{
    const int place = int(std::ranges::lower_bound(m_columns, cell.column) - m_columns.begin());
    return {place * m_cellSize.width() - m_pixelOffset, (cell.row - m_firstRow) * m_cellSize.height()};
}

QPoint CellList::placeOver(Cell cell, QSize popup) const
{
    const auto along = [](int start, int inset, int length, int room) {
        return start > 0 && start + length > room ? room - length : std::max(start, 0) + inset;
    };
    const QPoint corner = CellPos(cell);
    return {along(corner.x(), m_inset.x(), popup.width(), width()),
            along(corner.y(), m_inset.y(), popup.height(), height())};
}

void CellList::paintEvent(QPaintEvent* event)
{
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.setClipRect(dirty); // So that the cells at its edges can leave out what would not show.

    const int lastRow = std::min(rowAt(dirty.bottom()), m_rowCount - 1);
    const int lastPlace = std::min(placeAt(dirty.right()), shownColumnCount() - 1);

    // Filling the whole list and then covering nearly all of it with cells cost an eighth of a repaint. At a
    // fractional pixel ratio a cell's picture may stop short of its cell by part of a pixel, so there the
    // background goes under everything.
    QRegion background(dirty);
    const qreal pixelRatio = devicePixelRatioF();
    if (pixelRatio == std::round(pixelRatio)) {
        for (int row = rowAt(dirty.top()); row <= lastRow; ++row) {
            for (int place = placeAt(dirty.left()); place <= lastPlace; ++place) {
                const Cell cell{row, m_columns[place]};
                background -= opaqueArea(cell).translated(CellPos(cell) + m_inset);
            }
        }
    }
    for (const QRect& part : background)
        painter.fillRect(part, gridBackground.current());

    for (int row = rowAt(dirty.top()); row <= lastRow; ++row) {
        if (paintWholeRow(painter, row))
            continue;
        for (int place = placeAt(dirty.left()); place <= lastPlace; ++place) {
            const Cell cell{row, m_columns[place]};
            paintCell(painter, CellPos(cell) + m_inset, cell);
        }
    }
}

void CellList::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int row = rowAt(point.y());
    const int place = placeAt(point.x());
    if (event->button() != Qt::LeftButton || !rect().contains(point) || row >= m_rowCount
        || place >= shownColumnCount())
        return;

    const Cell cell{row, m_columns[place]};
    emit cellClicked(cell, point - CellPos(cell) - m_inset);
}
