/*
 * Checks how a Form places and limits the controls it adds to a window: text limits, anchors to
 * the window's edges, captions that grow, and the swapping of two buttons. The tests use plain
 * rectangles, so each expected position can be worked out from the numbers given.
 */
#include "ui/common/Form.h"

#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class Forms : public AppTest
{
protected:
    Forms() { window.resize(400, 300); }

    template <class Field>
    void expectLimitOfFive(Field& field)
    {
        // A stored text over the limit is kept whole, but nothing can be typed on to it.
        field.setText("stored and long");
        QTest::keyClicks(&field, "x");
        EXPECT_EQ(field.text(), "stored and long");

        typeInto(field, "abcdefg");
        EXPECT_EQ(field.text(), "abcde");

        typeInto(field, "ab");
        QTest::keyClick(&field, Qt::Key_Left);
        // The cursor is between a and b, with room for three more. The emoji takes two UTF-16
        // units, so after "12" only half of it would fit; the paste must stop before it, which
        // gives "a12b".
        QApplication::clipboard()->setText("12🎭45");
        field.paste();
        EXPECT_EQ(field.text(), "a12b");
    }

    QWidget window;
};

} // namespace

TEST_F(Forms, ALimitHoldsForTypingAndPastingButNotForAStoredText)
{
    Form form(window);
    expectLimitOfFive(*form.textField({0, 0, 100, 20}, 5));
    expectLimitOfFive(*form.textArea({0, 30, 100, 60}, 5));
}

TEST_F(Forms, ControlsFollowTheirAnchors)
{
    Form form(window, {20, 100, 400, 300});
    // Places are relative to the form's origin, so (30, 110) becomes (10, 10). The window then
    // grows from 400 by 300 to 500 by 350: the list gains 100 and 50 in size, while the corner
    // moves by as much, from (310, 270) to (410, 320).
    const auto* list = form.anchor(form.add<QWidget>({30, 110, 380, 200}), Form::allEdges);
    const auto* corner = form.anchor(form.add<QWidget>({330, 370, 80, 20}), Qt::RightEdge | Qt::BottomEdge);
    window.show();
    // Shrinking to almost nothing first shows that no distance to an edge is lost on the way back.
    window.resize(5, 5);
    window.resize(500, 350);

    EXPECT_TRUE(list->geometry() == QRect(10, 10, 480, 250));
    EXPECT_TRUE(corner->geometry() == QRect(410, 320, 80, 20));
}

TEST_F(Forms, ACaptionWidensItsBoxAwayFromItsAlignment)
{
    const QLabel* label =
        Form(window).label("<b>LIGHTING DESIGNER</b>", {250, 0, 20, 20}, {.align = Qt::AlignRight});
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // The box began at 250 with a width of 20. Aligned right, it keeps its right edge at 270 and
    // grows to the left.
    EXPECT_EQ(label->x() + label->width(), 270);
}

TEST_F(Forms, SwappedButtonsKeepTheOuterEdges)
{
    Form form(window);
    auto* ok = form.add<QWidget>({300, 10, 100, 22});
    auto* cancel = form.add<QWidget>({200, 40, 80, 22});
    // Together the buttons span 200 to 400. After the swap the first starts at 200, the second
    // ends at 400 and so starts at 320, and each takes the other's height in the window.
    Globals::SwapButtons_OK_Cancel(*ok, *cancel);
    EXPECT_TRUE(ok->pos() == QPoint(200, 40) && cancel->pos() == QPoint(320, 10));
    Globals::SwapButtons_OK_Cancel(*ok, *cancel);
    EXPECT_TRUE(ok->pos() == QPoint(300, 10) && cancel->pos() == QPoint(200, 40));
}
