/*
 * Drives a RecordList with real clicks and keys and checks sorting, editing in place, the hint
 * shown for an empty list, column widths and stripes. One list of three columns, one for each
 * kind, is filled with three records, and every test starts from that.
 */
#include "ui/common/RecordList.h"

#include "support/AppTest.h"
#include "support/Widgets.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;
using enum RecordList::Kind;

namespace {

class RecordLists : public AppTest
{
protected:
    RecordLists()
    {
        list.resize(600, 300);
        list.show();
        // The values tell the kinds of sorting apart. As text, "10" would come before "2" and "9";
        // and "abe" comes before "Max" only if case is ignored.
        list.setRows({{7, {"9", "Zoe", "c"}}, {8, {"10", "abe", "a"}}, {9, {"2", "Max", "b"}}}, {});
    }

    void clickHeading(int column) const
    {
        const QHeaderView* header = list.horizontalHeader();
        // The click goes to the header's viewport, in the middle of the section, away from the
        // edges where a press would resize the column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5});
    }

    RecordList list{{{"Version", 2, SortsByNumber}, {"Name", 49, SortsByText}, {"Note", 49, Editable}}, {}};
};

} // namespace

TEST_F(RecordLists, SortOnlyByTheirSortingHeadingsAndKeepIdsAndSelection)
{
    clickCell(list, 0, 1);
    // The Note column is editable and does not sort, so the order stays as it was set.
    clickHeading(2);
    EXPECT_THAT(columnOf(list, 0), ElementsAre("9", "10", "2"));
    clickHeading(0);
    EXPECT_THAT(columnOf(list, 0), ElementsAre("2", "9", "10"));
    clickHeading(0);
    EXPECT_THAT(columnOf(list, 0), ElementsAre("10", "9", "2"));
    clickHeading(1);
    EXPECT_THAT(columnOf(list, 1), ElementsAre("abe", "Max", "Zoe"));
    // Sorting moves the ids along with their rows: "abe" is now first with id 8, and the selection
    // still belongs to Zoe, id 7, though she is now last.
    EXPECT_EQ(list.idAt(0), 8);
    EXPECT_EQ(list.selectedId(), 7);
}

TEST_F(RecordLists, EditInPlaceButNotTheHint)
{
    const QSignalSpy edits(&list, &RecordList::itemChanged);
    clickCell(list, 1, 2);
    auto* field = list.findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    typeInto(*field, "typed");
    QTest::keyClick(field, Qt::Key_Return);
    // The field may be removed only after control returns to the event loop, so the test waits for
    // it to go before reading the cell.
    ASSERT_TRUE(waitUntil([&] { return !list.findChild<QLineEdit*>(); }));
    EXPECT_EQ(list.textAt(1, 2), "typed");

    // The hint is put into column 2, the editable one, where a click would open a field if it were
    // a record.
    list.setRows({}, {"Nothing here", 2});
    EXPECT_EQ(list.selectedRow(), -1);
    clickCell(list, 0, 2);
    EXPECT_FALSE(list.findChild<QLineEdit*>());
    EXPECT_THAT(columnOf(list, 2), ElementsAre("Nothing here"));
    EXPECT_EQ(list.selectedRow(), 0);
    // The hint's row can be selected but has id 0, so a selected row alone does not mean that
    // there is a record.
    EXPECT_EQ(list.selectedId(), 0);
    // Only the typed text counts as a change; filling the list again must send no signal.
    EXPECT_EQ(edits.size(), 1);
}

TEST_F(RecordLists, FillTheirWidthWithoutClippingAHeadingAndStripeToTheBottom)
{
    EXPECT_GT(list.columnWidth(0), list.fontMetrics().horizontalAdvance("Version"));
    EXPECT_EQ(list.horizontalHeader()->length(), list.viewport()->width());

    const auto stripe = [this](int row) {
        // Rows are 25 pixels high, and the point lies 2 below a row's top. Rows 5 and 6, at 127
        // and 152, are past the three records, so the stripes must go on below them.
        return list.viewport()->grab().toImage().pixelColor(500, row * 25 + 2);
    };
    EXPECT_EQ(stripe(0), QColor(197, 218, 241));
    EXPECT_EQ(stripe(5), QColor(254, 254, 254));
    setDarkAppearance(true);
    EXPECT_EQ(stripe(1), QColor(69, 70, 70));
    EXPECT_EQ(stripe(6), QColor(51, 51, 51));
}
