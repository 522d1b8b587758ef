#pragma once

#include <QTimer>
#include <QWidget>

class QMouseEvent;
class RecordList;

/// Lets the user drag a list's selected row to another place, and is the line that marks where it would drop.
/// The list scrolls while the pointer is at its top or bottom. Escape, or a drop beside the list, moves
/// nothing.
class RowDrag : public QWidget
{
    Q_OBJECT

public:
    explicit RowDrag(RecordList& list);

signals:
    /// `target` is the row's index after the move, which is left to the receiver. Emitted inside attempt().
    void dropped(int row, int target);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void press(const QMouseEvent& event);
    void follow(const QMouseEvent& event);
    void release();
    void stop();

    void scrollAtEdge();
    void markGap();
    /// The number of rows above the gap that is nearest to the pointer.
    int gap() const;
    bool isOverList() const;

    RecordList& m_list;
    QTimer m_scrollTimer; ///< Runs for as long as a row is being dragged.
    int m_row = -1;
    QPoint m_start;
    QPoint m_pointer;
};
