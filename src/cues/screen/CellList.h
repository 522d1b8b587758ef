#pragma once

#include <QWidget>

#include <vector>

/// A place in the grid: a row of the model and the position of a spot, both from 0.
struct Cell
{
    int row = 0;
    int column = 0;
};

/// A list of equal cells that holds nothing: it paints the cells that are in view and tells which one was
/// clicked. It never scrolls by itself, keeps no selection and swallows the keys typed into it.
class CellList : public QWidget
{
    Q_OBJECT

public:
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);

    /// The columns that are shown, from left to right.
    void setColumns(std::vector<int> columns);
    int shownColumnCount() const { return int(m_columns.size()); }

    void setFirstRow(int row);
    void setPixelOffset(int offset);

    /// The place for a pop-up of that size: over the cell's picture, but pulled back inside the list.
    QPoint placeOver(Cell cell, QSize popup) const;

    /// The top left corner of a cell, which may lie outside the list.
    QPoint CellPos(Cell cell) const;

signals:
    /// `point` is in the coordinates of the cell's picture.
    void cellClicked(Cell cell, QPoint point);

protected:
    /// `inset` is where a picture begins within its cell.
    CellList(QSize cellSize, QPoint inset);

    virtual void paintCell(QPainter& painter, QPoint corner, Cell cell) const = 0;
    /// For a row that is one picture whatever its columns; false leaves the row to paintCell().
    virtual bool paintWholeRow(QPainter&, int /*row*/) const { return false; }
    /// What paintCell() covers with opaque paint, from the corner it is given: the list's background need not
    /// be laid under that.
    virtual QRect opaqueArea(Cell) const { return {}; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent*) override {}

private:
    int rowAt(int y) const { return m_firstRow + y / m_cellSize.height(); }
    /// An index into the shown columns.
    int placeAt(int x) const { return (x + m_pixelOffset) / m_cellSize.width(); }

    QSize m_cellSize;
    QPoint m_inset;
    std::vector<int> m_columns{0};
    int m_rowCount = 0;
    int m_firstRow = 0;
    int m_pixelOffset = 0;
};
