/*
 * Builds a widget's controls at designed places and keeps anchored ones in step with its size.
 * Each adding method goes through add() and place(), which turn the design's coordinates into the
 * parent's; labels, buttons, check boxes and radio buttons are then widened if need be. Anchoring
 * comes last, because it takes the control's geometry at that moment as the design.
 */
#include "ui/common/Form.h"

#include "platform/Failure.h"
#include "platform/Text.h"
#include "ui/common/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Works from the design at every resize, so that no error can add up.
class Anchor : public QObject
{
public:
    // The anchor is a child of its control and is deleted with it, so the reference to the control
    // stays valid.
    Anchor(QWidget& control, Qt::Edges edges, QSize designedParent)
        : QObject(&control)
        , m_control(control)
        , m_edges(edges)
        , m_designed(control.geometry())
        , m_designedParent(designedParent)
    {
        control.parentWidget()->installEventFilter(this);
        // A hidden parent gets its resize event before it is shown, and the filter acts then. A
        // visible one may not be resized again, so the control is fitted now.
        if (control.parentWidget()->isVisible())
            follow();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        // The parent still has to handle its own resize event.
        return false;
    }

private:
    void follow()
    {
        // If the parent grew from 400 by 300 to 500 by 340, a control held at the right only moves
        // 100 to the right, and one held at left and right becomes 100 wider. With neither edge it
        // stays where it is, as if held at the left.
        const QSize growth = m_control.parentWidget()->size() - m_designedParent;
        const int right = m_edges.testFlag(Qt::RightEdge) ? growth.width() : 0;
        const int bottom = m_edges.testFlag(Qt::BottomEdge) ? growth.height() : 0;
        const int left = m_edges.testFlag(Qt::LeftEdge) ? 0 : right;
        const int top = m_edges.testFlag(Qt::TopEdge) ? 0 : bottom;
        m_control.setGeometry(m_designed.adjusted(left, top, right, bottom));
    }

    QWidget& m_control;
    Qt::Edges m_edges;
    QRect m_designed;
    QSize m_designedParent;
};

// Never narrows a control. One that lacks 7 pixels and is centred grows 3 to the left and 4 to the
// right.
void widenTo(QWidget& control, int width, Qt::Alignment align)
{
    const int lack = width - control.width();
    if (lack <= 0)
        return;
    int leftward = 0;
    if (align.testFlag(Qt::AlignRight))
        leftward = lack;
    else if (align.testFlag(Qt::AlignHCenter))
        leftward = lack / 2;
    control.setGeometry(control.geometry().adjusted(-leftward, 0, lack - leftward, 0));
}

} // namespace

Form::Form(QWidget& parent)
    : Form(parent, parent.rect())
{
}

Form::Form(QWidget& parent, const QRect& area)
    : m_parent(parent)
    , m_area(area)
{
}

QLabel* Form::label(const QString& text, const QRect& box, const TextStyle& style)
{
    auto* label = add<QLabel>(box);
    QFont font = Appearance::font(style.size, style.bold);
    font.setUnderline(style.underline);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(style.multiline);
    label->setAlignment(style.align.testAnyFlags(Qt::AlignVertical_Mask) ? style.align
                                                                         : style.align | Qt::AlignVCenter);
    // A multiline label keeps its box, since it wraps at that width.
    if (!style.multiline)
        widenToFit(*label, style.align);
    return label;
}

QPushButton* Form::button(const QString& caption, const QRect& box, std::function<void()> action)
{
    auto* button = add<QPushButton>(box, Text::forMenu(caption));
    // Otherwise Enter in a dialog could press whichever button has the focus.
    button->setAutoDefault(false);
    // A button's own hint is never below 80 pixels, however short its caption.
    widenTo(*button, button->fontMetrics().horizontalAdvance(caption) + 12, Qt::AlignHCenter);
    QObject::connect(button, &QPushButton::clicked, button,
                     [action = std::move(action)] { attempt(action); });
    return button;
}

QCheckBox* Form::checkBox(const QString& caption, const QRect& box)
{
    auto* checkBox = add<QCheckBox>(box, Text::forMenu(caption));
    widenToFit(*checkBox);
    return checkBox;
}

QRadioButton* Form::radioButton(const QString& caption, const QRect& box)
{
    auto* radioButton = add<QRadioButton>(box, Text::forMenu(caption));
    widenToFit(*radioButton);
    return radioButton;
}

QLineEdit* Form::textField(const QRect& box, int limit)
{
    auto* field = add<QLineEdit>(box);
    limitTyping(*field, limit);
    return field;
}

TextArea* Form::textArea(const QRect& box, int limit)
{
    auto* area = add<TextArea>(box);
    area->setLimit(limit);
    return area;
}

ComboBox* Form::popupMenu(const QRect& box, const QStringList& entries)
{
    auto* menu = add<ComboBox>(box);
    menu->addItems(entries);
    return menu;
}

QWidget* Form::separator(const QRect& box)
{
    auto* line = add<QFrame>(box);
    // A square box gets a vertical line.
    line->setFrameStyle(int(box.width() > box.height() ? QFrame::HLine : QFrame::VLine) | QFrame::Sunken);
    return line;
}

void Form::place(QWidget& control, const QRect& box)
{
    control.setParent(&m_parent);
    // With an area that starts at (20, 50), a box at (30, 70) lands at (10, 20) in the parent.
    control.setGeometry(box.translated(-m_area.topLeft()));
    // Qt leaves a child hidden that is added to a parent already on the screen.
    if (m_parent.isVisible())
        control.show();
}

void Form::follow(QWidget& control, Qt::Edges edges)
{
    new Anchor(control, edges, m_area.size());
}

void widenToFit(QWidget& control, Qt::Alignment align)
{
    widenTo(control, control.sizeHint().width(), align);
}

void Globals::SwapButtons_OK_Cancel(QWidget& ok, QWidget& cancel)
{
    const bool okIsLeft = ok.x() == cancel.x() ? ok.width() > cancel.width() : ok.x() < cancel.x();
    QWidget& left = okIsLeft ? ok : cancel;
    QWidget& right = okIsLeft ? cancel : ok;

    // Kept before the first move overwrites it. Buttons spanning 10 to 70 and 80 to 180 end up at
    // 120 to 180 and 10 to 110, so the gap of 10 survives too.
    const QPoint leftPlace = left.pos();
    left.move(right.x() + right.width() - left.width(), right.y());
    right.move(leftPlace);
}
