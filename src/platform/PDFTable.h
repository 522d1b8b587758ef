#pragma once

#include "platform/PDFText.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>

#include <variant>
#include <vector>

/// How a cell looks. Sizes are points.
struct PDFStyle
{
    PDFFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop; ///< Of a text, a picture or a nested table alike.
    QColor textColour = Qt::black;
    QColor fill;       ///< None while it is invalid.
    QMarginsF border;  ///< Line widths. A line lies on the cell's edge and takes no room.
    QMarginsF padding; ///< Between the edges and the content.
    PDFText::Fit fit = PDFText::Fit::Wrap;
};

struct PDFCell;

/// Rows of cells, each of which holds a text, a picture or another table.
/// A row is measured once, when it is added, and grows to fit its content.
class PDFTable
{
public:
    /// The first columns have the widths given, and one more takes the rest.
    explicit PDFTable(qreal width, std::vector<qreal> firstColumns = {});
    static PDFTable withEqualColumns(qreal width, std::size_t count);

    /// Fills the columns from the left; those that remain are left blank.
    PDFTable& AddRow(qreal minimumHeight, std::vector<PDFCell> cells);
    PDFTable& addSpacer(qreal height);

    qreal GetTableWidth() const { return m_size.width(); }
    qreal GetTableHeight() const { return m_size.height(); }

    void DrawTable(QPainter& painter, QPointF topLeft) const;

private:
    struct Cell;

    std::vector<qreal> m_columns;
    std::vector<Cell> m_cells;
    QSizeF m_size;
};

/// A picture is drawn at one point for each of its pixels.
struct PDFCell
{
    std::variant<std::monostate, QString, QImage, PDFTable> content;
    PDFStyle style;
};

/// A cell that has its place.
struct PDFTable::Cell
{
    std::variant<std::monostate, PDFText, QImage, PDFTable> content;
    PDFStyle style;
    QRectF box; ///< Within the table.

    Cell(PDFCell&& cell, const QRectF& place);

    QSizeF contentSize() const;
    void drawContent(QPainter& painter, QPointF origin) const;
    void drawBorder(QPainter& painter, QPointF origin) const;
};
