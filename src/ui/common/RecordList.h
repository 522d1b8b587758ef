#pragma once

#include "data/Records.h"

#include <QTableWidget>

#include <vector>

/// A list of records under a row of headings: one striped row each, of which one at most is selected.
/// A row keeps its record's id; the hint row of a list without records has the id 0.
class RecordList : public QTableWidget
{
    Q_OBJECT

public:
    enum class Kind {
        Text,
        SortsByText,   ///< A click on its heading sorts the rows.
        SortsByNumber, ///< The same, by the number that each text begins with.
        Editable,      ///< A click edits the text in place, which itemChanged() then reports.
        Button,        ///< Drawn by paintButton(), and a click goes to pressButton().
    };

    struct Column
    {
        QString heading;
        double percent = 100; ///< Of the list's width. A narrow column is widened to its texts.
        Kind kind = Kind::Text;
    };

    struct Look
    {
        int textSize = 12;
        int rowHeight = 25;
        bool gridLines = false;
        bool focusRing = false;
    };

    struct Row
    {
        RowId id = 0;
        QStringList cells; ///< Those left out at the end are empty.
    };

    struct Hint
    {
        QString text;
        int column = 0;
    };

    RecordList(std::vector<Column> columns, const Look& look);

    /// Replaces every row and selects none. Without rows it shows the hint, if there is one.
    void setRows(const std::vector<Row>& rows, const Hint& hint);

    template <class Record, class RowOf>
    static std::vector<Row> rowsOf(const std::vector<Record>& records, RowOf rowOf)
    {
        std::vector<Row> rows;
        rows.reserve(records.size());
        for (const Record& record : records)
            rows.push_back(rowOf(record));
        return rows;
    }

    Kind kindOf(int column) const { return m_columns[std::size_t(column)].kind; }
    /// 0 for the hint row, and for no row.
    RowId idAt(int row) const;
    QString textAt(int row, int column) const;

    /// -1 when no row is selected.
    int selectedRow() const;
    RowId selectedId() const { return idAt(selectedRow()); }

signals:
    /// A double click on a row, which is selected by then. Emitted inside attempt().
    void rowOpened();

protected:
    virtual void paintButton(QPainter&, const QRect& /*cell*/, int /*column*/) const {}
    /// Runs inside attempt(), and only once for a double click.
    virtual void pressButton(int /*row*/, int /*column*/) {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Delegate;

    void appendRow(const Row& row);
    void fitColumns();
    void sortByHeading(int column);

    std::vector<Column> m_columns;
    Look m_look;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
