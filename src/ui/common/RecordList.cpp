/*
 * Shows records as table rows with its own stripes, grid lines, column widths and click handling.
 * setRows fills the table through appendRow, which stores the record's id in the cells, and then
 * calls fitColumns. A column's Kind decides how its cells sort, whether they can be edited and
 * whether a click goes to pressButton. Painting happens in layers: paintEvent lays the stripes,
 * then the Delegate draws each cell's text, lines and button over them.
 */
#include "ui/common/RecordList.h"

#include "platform/Failure.h"
#include "platform/Text.h"
#include "ui/common/Drawing.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int idRole = Qt::UserRole;
// In pixels. A column whose share falls below this is sized by its texts, and this is then also
// its upper limit.
constexpr int narrowColumn = 80;
constexpr ThemeColour gridColour{QColor(150, 150, 150), QColor(120, 120, 120)};

class Cell : public QTableWidgetItem
{
public:
    Cell(const QString& text, RecordList::Kind kind)
        : QTableWidgetItem(text)
        , m_kind(kind)
    {
    }

    // sortItems() compares cells through this operator. By number, 9 comes before 10; as text,
    // "10" would come first.
    bool operator<(const QTableWidgetItem& other) const override
    {
        if (m_kind == RecordList::Kind::SortsByNumber)
            return Text::toInteger(text()) < Text::toInteger(other.text());
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }

private:
    RecordList::Kind m_kind;
};

} // namespace

class RecordList::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(RecordList& list)
        : QStyledItemDelegate(&list)
        , m_list(list)
    {
    }

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        // A row has room for one line.
        return value.toString().replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
    }

    // The base class draws the text and selection first, so the lines and the button land on top
    // of them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem unfocused = option;
        // Without this the style would mark the current cell alone, although whole rows are
        // selected.
        unfocused.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unfocused, index);

        const QRect cell = option.rect;
        painter->save();
        if (m_list.m_look.gridLines) {
            painter->setPen(gridColour.current());
            painter->drawLine(cell.topRight(), cell.bottomRight());
            painter->setPen(QPen(gridColour.current(), 1, Qt::DotLine));
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        if (m_list.kindOf(index.column()) == Kind::Button)
            m_list.paintButton(*painter, cell, index.column());
        painter->restore();
    }

private:
    RecordList& m_list;
};

RecordList::RecordList(std::vector<Column> columns, const Look& look)
    : QTableWidget(0, int(columns.size()))
    , m_columns(std::move(columns))
    , m_look(look)
{
    setFont(Appearance::font(look.textSize));
    // The view does not take ownership of a delegate; the list owns it as its QObject parent.
    setItemDelegate(new Delegate(*this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(look.rowHeight);
    // paintEvent computes the stripes from the same rowHeight, so they match the rows only while
    // each row keeps this height.
    verticalHeader()->setDefaultSectionSize(look.rowHeight);

    QStringList headings;
    for (const Column& column : m_columns)
        headings << column.heading;
    setHorizontalHeaderLabels(headings);

    QHeaderView* header = horizontalHeader();
    header->setFont(font());
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    // Lets fitColumns set narrow widths that the style's own minimum would otherwise widen.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    connect(header, &QHeaderView::sectionClicked, this, &RecordList::sortByHeading);
}

// Old spans go first, or the hint's span would still cover the first row of the new records. The
// rows appear in the order given, so the remembered sorting is dropped as well.
void RecordList::setRows(const std::vector<Row>& rows, const Hint& hint)
{
    clearSpans();
    setRowCount(0);
    m_sortColumn = -1;
    horizontalHeader()->setSortIndicatorShown(false);

    for (const Row& row : rows)
        appendRow(row);

    if (rows.empty() && !hint.text.isEmpty()) {
        // The list starts with hint.column empty strings, which puts the text at that very index.
        // The row's id stays 0.
        appendRow({.cells = QStringList(hint.column) << hint.text});
        // The hint runs on through the empty cells to its right.
        int end = hint.column + 1;
        while (end < columnCount() && kindOf(end) != Kind::Button)
            ++end;
        // With the hint in column 1 of five and a button in column 4, end stops at 4 and the span
        // covers three cells. A span of a single cell is skipped, as Qt would only warn about it.
        if (end - hint.column > 1)
            setSpan(0, hint.column, 1, end - hint.column);
    }
    fitColumns();
}

// A row outside the table, such as the -1 of selectedRow(), gives an invalid index, whose empty
// data turns into 0. selectedId() relies on this.
RowId RecordList::idAt(int row) const
{
    return model()->index(row, 0).data(idRole).toLongLong();
}

QString RecordList::textAt(int row, int column) const
{
    return model()->index(row, column).data().toString();
}

int RecordList::selectedRow() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool RecordList::event(QEvent* event)
{
    // The ring belongs to the frame, outside the viewport, so a change of focus must repaint the
    // widget itself. The call is qualified because QAbstractItemView's own update() hides it.
    if (m_look.focusRing && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QWidget::update();
    const bool handled = QTableWidget::event(event);
    // This paint event is the frame's; the rows have their own.
    if (m_look.focusRing && event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        // An outline drawn with a pen one pixel wide reaches one pixel past its rectangle on the
        // right and at the bottom.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

void RecordList::keyPressEvent(QKeyEvent* event)
{
    // Qt would step away from the first row, and so never reach it in a list of one.
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && selectedRow() < 0)
        selectRow(0);
    else
        QTableWidget::keyPressEvent(event);
}

void RecordList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    const bool leftClickOnCell = index.isValid() && event->button() == Qt::LeftButton;
    // Leaving before the base class sees the press keeps the selection as it was when a button is
    // clicked.
    if (leftClickOnCell && kindOf(index.column()) == Kind::Button) {
        attempt([&] { pressButton(index.row(), index.column()); });
        return;
    }

    QTableWidget::mousePressEvent(event);
    if (leftClickOnCell && index.flags().testFlag(Qt::ItemIsEditable))
        edit(index, AllEditTriggers, nullptr);
}

void RecordList::mouseMoveEvent(QMouseEvent*)
{
    // The selection stays where the press put it. After an arrow or a bin another row lies under the pointer,
    // and a hand that slips would select that.
}

void RecordList::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // Qt delivers the second press of a double click as this event, so ignoring it on a button
    // keeps pressButton() from running twice.
    if (!index.isValid() || event->button() != Qt::LeftButton || kindOf(index.column()) == Kind::Button)
        return;
    // Selects the row before the signal, so a receiver can ask for selectedId(). That is 0 when
    // the hint row was clicked.
    setCurrentIndex(index);
    attempt([this] { emit rowOpened(); });
}

// The inner scope ends the first painter before the base class opens its own on the same viewport.
void RecordList::paintEvent(QPaintEvent* event)
{
    const QRect area = viewport()->rect();
    const int height = m_look.rowHeight;
    {
        // The stripes go on below the last row.
        QPainter painter(viewport());
        // Starts at the topmost row in sight, which may be cut off. Scrolled by 60 with rows of
        // 25, it begins at row 2 with the stripe's top at -10.
        for (int row = verticalOffset() / height; row * height - verticalOffset() < area.height(); ++row) {
            const QRect stripe(0, row * height - verticalOffset(), area.width(), height);
            Globals::ColourListRows(painter, stripe, row, recordListColours);
        }
    }
    QTableWidget::paintEvent(event);
}

void RecordList::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void RecordList::appendRow(const Row& row)
{
    // Filling cells would otherwise emit itemChanged(), which is how users' edits are reported.
    const QSignalBlocker notAnEdit(this);
    const int last = rowCount();
    insertRow(last);
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new Cell(row.cells.value(column), kindOf(column));
        // The hint row, with id 0, stands for no record and so cannot be edited.
        const bool editable = kindOf(column) == Kind::Editable && row.id != 0;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                       | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        cell->setData(idRole, row.id);
        setItem(last, column, cell);
    }
}

void RecordList::fitColumns()
{
    // The narrow columns take what they need, and the wide ones share the rest.
    const int whole = viewport()->width();
    // Say the width is 600 and the columns have 10, 60 and 30 percent. The first one's share is
    // 60, so it is narrow; if its texts need 72, then 528 pixels and 90 percent remain. The others
    // get 528 * 60 / 90 = 352 and 176 * 30 / 30 = 176.
    int rest = whole;
    double restPercent = 100;
    std::vector<int> wide;
    for (int column = 0; column < columnCount(); ++column) {
        const double percent = m_columns[std::size_t(column)].percent;
        const int share = int(whole * percent / 100);
        if (share >= narrowColumn) {
            wide.push_back(column);
            continue;
        }
        const int needed = std::max(
            horizontalHeader()->fontMetrics().horizontalAdvance(horizontalHeaderItem(column)->text()) + 10,
            sizeHintForColumn(column));
        // The branch above guarantees that share is below narrowColumn, as clamp needs its bounds
        // in order.
        setColumnWidth(column, std::clamp(needed, share, narrowColumn));
        rest -= columnWidth(column);
        restPercent -= percent;
    }

    for (const int column : wide) {
        const double percent = m_columns[std::size_t(column)].percent;
        setColumnWidth(column, qRound(rest * percent / restPercent));
        // Taking off the width really set passes each rounding error on to the next wide column,
        // so the last one absorbs it when the percentages add up to 100.
        rest -= columnWidth(column);
        restPercent -= percent;
    }
}

void RecordList::sortByHeading(int column)
{
    if (kindOf(column) == Kind::SortsByText || kindOf(column) == Kind::SortsByNumber) {
        // Only a second click on the column already sorted upwards reverses it; a third click
        // sorts upwards again.
        const bool reverse = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
        m_sortColumn = column;
        m_sortOrder = reverse ? Qt::DescendingOrder : Qt::AscendingOrder;
        sortItems(m_sortColumn, m_sortOrder);
    }
    // The header moves its arrow to whichever heading was clicked.
    horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    // A click on a heading that does not sort leaves the rows alone, and the arrow returns to the
    // sorted column or stays hidden if there is none.
    horizontalHeader()->setSortIndicatorShown(m_sortColumn >= 0);
}
