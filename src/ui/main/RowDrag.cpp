/*
 * Lets the user drag a list row to another place, with a thin bar that marks the gap where it
 * would land. An event filter on the list and its viewport feeds press, follow and release. A
 * press only notes the row; the drag begins once the pointer has moved far enough to start the
 * scroll timer, and that running timer marks it as under way.
 */
#include "ui/main/RowDrag.h"

#include "platform/Failure.h"
#include "ui/common/RecordList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int lineHeight = 2;
constexpr int scrollMargin = 12;

} // namespace

RowDrag::RowDrag(RecordList& list)
    : QWidget(list.viewport())
    , m_list(list)
{
    // The bar lies over the viewport, which must still get the mouse events beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundRole(QPalette::Text);
    setAutoFillBackground(true);
    hide();

    m_scrollTimer.setInterval(80ms);
    connect(&m_scrollTimer, &QTimer::timeout, this, &RowDrag::scrollAtEdge);
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
}

bool RowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list) {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (escape || event->type() == QEvent::FocusOut)
            stop();
    } else if (event->type() == QEvent::MouseButtonPress) {
        press(*static_cast<QMouseEvent*>(event));
    } else if (event->type() == QEvent::MouseMove) {
        follow(*static_cast<QMouseEvent*>(event));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        release();
    }
    return false;
}

void RowDrag::press(const QMouseEvent& event)
{
    stop();
    const QModelIndex cell = m_list.indexAt(event.pos());
    if (event.button() == Qt::LeftButton && cell.isValid()
        && m_list.kindOf(cell.column()) != RecordList::Kind::Button) {
        m_row = cell.row();
        m_start = event.pos();
    }
}

void RowDrag::follow(const QMouseEvent& event)
{
    if (m_row < 0)
        return;
    m_pointer = event.pos();
    if (!m_scrollTimer.isActive()) {
        if ((m_pointer - m_start).manhattanLength() < QApplication::startDragDistance())
            return;
        m_scrollTimer.start();
    }
    markGap();
}

void RowDrag::release()
{
    // Read before stop(), which clears the row and the timer. It leaves the pointer, so gap()
    // still works afterwards.
    const bool drop = m_scrollTimer.isActive() && isOverList();
    const int row = m_row;
    stop();
    // Gaps are counted with the dragged row still in place, so one below it drops by one: row 2
    // let go at gap 5 lands at 4, but at gap 1 it lands at 1.
    if (drop)
        attempt([&] { emit dropped(row, gap() > row ? gap() - 1 : gap()); });
}

void RowDrag::stop()
{
    m_row = -1;
    m_scrollTimer.stop();
    hide();
}

void RowDrag::scrollAtEdge()
{
    if (m_pointer.y() < scrollMargin)
        m_list.verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    else if (m_pointer.y() >= parentWidget()->height() - scrollMargin)
        m_list.verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    // Scrolling moves the rows under a still pointer, so the bar is placed again.
    markGap();
}

void RowDrag::markGap()
{
    const int y = m_list.rowViewportPosition(0) + gap() * m_list.rowHeight(0) - lineHeight / 2;
    setGeometry(0, std::clamp(y, 0, parentWidget()->height() - lineHeight), parentWidget()->width(),
                lineHeight);
    setVisible(isOverList());
}

int RowDrag::gap() const
{
    // With rows 20 high and the first at -40, a pointer at 75 gives 115 / 20 = 5.75, so gap 6, or
    // the row count if that is less.
    const int y = std::clamp(m_pointer.y(), 0, parentWidget()->height()) - m_list.rowViewportPosition(0);
    return std::min(qRound(double(y) / m_list.rowHeight(0)), m_list.rowCount());
}

bool RowDrag::isOverList() const
{
    // Above and below count, since that is where the pointer goes to make the list scroll.
    return m_pointer.x() >= 0 && m_pointer.x() < parentWidget()->width();
}
