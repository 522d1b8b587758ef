/*
 * Measures rows as they are added and draws them later without measuring again. Each cell turns
 * its text into set lines on construction, which gives the height its row needs. The table's own
 * height grows with each row or spacer and serves as the top of the next one. Nested tables are
 * measured and drawn by the same code, one level down.
 */
#include "platform/PDFTable.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

QPointF alignedCorner(QSizeF size, const QRectF& room, Qt::Alignment align)
{
    // Starts at the top left, which holds for any direction without a flag. A width of 40 centred
    // in a room from 10 to 110 moves from 10 to 40.
    QRectF place(room.topLeft(), size);
    if (align.testFlag(Qt::AlignHCenter))
        place.moveLeft(room.center().x() - size.width() / 2);
    else if (align.testFlag(Qt::AlignRight))
        place.moveRight(room.right());

    if (align.testFlag(Qt::AlignVCenter))
        place.moveTop(room.center().y() - size.height() / 2);
    else if (align.testFlag(Qt::AlignBottom))
        place.moveBottom(room.bottom());
    return place.topLeft();
}

QPen rulePen(qreal width)
{
    return {Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

} // namespace

PDFTable::PDFTable(qreal width, std::vector<qreal> firstColumns)
    : m_columns(std::move(firstColumns))
    , m_size(width, 0)
{
    // With a width of 500 and first columns of 100 and 150, the last one gets 250. Without first
    // columns it gets the whole width.
    m_columns.push_back(width - std::reduce(m_columns.begin(), m_columns.end()));
}

PDFTable PDFTable::withEqualColumns(qreal width, std::size_t count)
{
    // The count must be at least one. For 300 points and four columns, three of 75 are given and
    // the constructor adds the fourth from the rest.
    return PDFTable(width, std::vector(count - 1, width / qreal(count)));
}

PDFTable& PDFTable::AddRow(qreal minimumHeight, std::vector<PDFCell> cells)
{
    const std::size_t first = m_cells.size();
    qreal height = minimumHeight;
    qreal left = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // The height stays zero until the whole row has been measured. More cells than columns
        // make at() throw.
        const QRectF place(left, m_size.height(), m_columns.at(column), 0);
        // This reference holds only until the next cell is added, which may move them all.
        const Cell& cell = m_cells.emplace_back(std::move(cells[column]), place);
        height = std::max(height, cell.contentSize().grownBy(cell.style.padding).height());
        left = place.right();
    }

    // All cells of a row get the height of the tallest: with a minimum of 20 and cells that need
    // 30 and 12, each becomes 30 high.
    for (std::size_t index = first; index < m_cells.size(); ++index)
        m_cells[index].box.setHeight(height);
    return addSpacer(height);
}

PDFTable& PDFTable::addSpacer(qreal height)
{
    m_size.rheight() += height;
    return *this;
}

void PDFTable::DrawTable(QPainter& painter, QPointF topLeft) const
{
    for (const Cell& cell : m_cells)
        cell.drawContent(painter, topLeft);
    // Last, so that no cell's fill hides half of its neighbour's line.
    for (const Cell& cell : m_cells)
        cell.drawBorder(painter, topLeft);
}

PDFTable::Cell::Cell(PDFCell&& cell, const QRectF& place)
    : style(cell.style)
    , box(place)
{
    // Only the width of the box matters here, as its height is not known yet. The padding is taken
    // off first, so that lines break where the content really ends.
    if (const auto* text = std::get_if<QString>(&cell.content))
        content = PDFText(*text, style.font, (box - style.padding).width(), style.align, style.fit);
    else if (const auto* picture = std::get_if<QImage>(&cell.content))
        content = *picture;
    else if (auto* table = std::get_if<PDFTable>(&cell.content))
        content = std::move(*table);
}

QSizeF PDFTable::Cell::contentSize() const
{
    if (const auto* text = std::get_if<PDFText>(&content))
        return text->size();
    if (const auto* picture = std::get_if<QImage>(&content))
        return picture->size();
    if (const auto* table = std::get_if<PDFTable>(&content))
        return table->m_size;
    return {0, 0};
}

void PDFTable::Cell::drawContent(QPainter& painter, QPointF origin) const
{
    const QRectF edges = box.translated(origin);
    if (style.fill.isValid())
        painter.fillRect(edges, style.fill);

    // The fill covers the whole cell, but the content is aligned within the padding.
    const QPointF corner = alignedCorner(contentSize(), edges - style.padding, style.align);
    if (const auto* text = std::get_if<PDFText>(&content)) {
        painter.setPen(style.textColour);
        text->draw(painter, corner);
    } else if (const auto* picture = std::get_if<QImage>(&content)) {
        painter.drawImage(QRectF(corner, contentSize()), *picture);
    } else if (const auto* table = std::get_if<PDFTable>(&content)) {
        table->DrawTable(painter, corner);
    }
}

void PDFTable::Cell::drawBorder(QPainter& painter, QPointF origin) const
{
    const QMarginsF& widths = style.border;
    if (widths.isNull())
        return;

    const QRectF edges = box.translated(origin);
    // Four equal widths are drawn as one rectangle, whose corners the pen joins. Separate
    // flat-ended lines would leave a notch at each corner.
    if (widths == QMarginsF() + widths.left()) {
        painter.setPen(rulePen(widths.left()));
        painter.drawRect(edges);
        return;
    }

    const std::pair<qreal, QLineF> sides[]{{widths.left(), {edges.topLeft(), edges.bottomLeft()}},
                                           {widths.top(), {edges.topLeft(), edges.topRight()}},
                                           {widths.right(), {edges.topRight(), edges.bottomRight()}},
                                           {widths.bottom(), {edges.bottomLeft(), edges.bottomRight()}}};
    for (const auto& [width, line] : sides) {
        // A pen of width zero would still draw a hairline, so an absent side has to be skipped.
        if (width > 0) {
            painter.setPen(rulePen(width));
            painter.drawLine(line);
        }
    }
}
