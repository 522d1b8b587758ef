#include "cues/cells/CellPopup.h"

#include "cues/cells/CellCanvas.h"
#include "cues/editing/CueEditor.h"
#include "platform/Failure.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The marker under it shows the button, exactly as in the grid. This adds only what a picture cannot.
class MarkerButton : public QAbstractButton
{
public:
    explicit MarkerButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QPen(palette().highlight(), 2) : QPen(Qt::NoPen));
        if (isDown() || underMouse())
            painter.setBrush(QColor(0, 0, 0, isDown() ? 80 : 25));
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 2, 2);
    }
};

QWidgetList visibleOnes(QWidgetList widgets)
{
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return widgets;
}

int distance(const QRect& box, QPoint point)
{
    const QPoint inside(std::clamp(point.x(), box.left(), box.right()),
                        std::clamp(point.y(), box.top(), box.bottom()));
    return (point - inside).manhattanLength();
}

} // namespace

CellPopup::CellPopup(CueEditor& editor, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setFixedSize(size);
    setFocusPolicy(Qt::ClickFocus);
    // A screen that is torn down takes the focus from its pop-up when the editor is gone already.
    connect(&editor, &QObject::destroyed, this, [this] { m_isOpen = false; });
}

void CellPopup::open(QPoint corner, QPoint click)
{
    m_isOpen = true;
    m_focusBefore = window()->focusWidget();
    move(corner);
    show();
    raise();

    // Never a button, which a stray space would press.
    const QWidgetList fields = visibleOnes(m_fields);
    const auto nearest = std::ranges::min_element(fields, {}, [&](const QWidget* field) {
        return distance(field->rect(), field->mapFrom(this, click));
    });
    (nearest != fields.end() ? *nearest : this)->setFocus(Qt::TabFocusReason);
}

void CellPopup::setFace(const QColor& ground, const Picture& marker)
{
    m_ground = ground;
    m_marker = &marker;
    update();
}

void CellPopup::addField(QWidget& field)
{
    m_fields << &field;
    field.installEventFilter(this);
}

void CellPopup::addButton(const QRect& box, const QString& caption, const QString& toolTip,
                          std::function<void()> action)
{
    auto* button = new MarkerButton(this);
    button->setGeometry(box);
    button->setText(caption);
    button->setToolTip(toolTip);
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { act(action); });
    m_buttons << button;
}

void CellPopup::act(const std::function<void()>& command)
{
    if (!m_isOpen)
        return;

    commit();
    ++m_runningCommands;
    attempt(command);
    if (--m_runningCommands == 0 && !m_isOpen)
        deleteLater();
}

void CellPopup::commit()
{
    if (m_isOpen)
        attempt([this] { ReadControls(); });
}

bool CellPopup::eventFilter(QObject*, QEvent* event)
{
    // A field's own list or menu only borrows the focus.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        commit();
    return false;
}

// Tab goes round inside the pop-up: the focus would close it by leaving.
bool CellPopup::focusNextPrevChild(bool next)
{
    QWidgetList stops = visibleOnes(m_fields + m_buttons);
    if (stops.isEmpty())
        return QWidget::focusNextPrevChild(next);

    if (!next)
        std::ranges::reverse(stops);
    stops[(stops.indexOf(window()->focusWidget()) + 1) % stops.size()]->setFocus(
        next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CellPopup::closeEvent(QCloseEvent*)
{
    if (!m_isOpen)
        return;
    commit();
    m_isOpen = false;

    if (QWidget* focus = window()->focusWidget(); isAncestorOf(focus)) {
        if (m_focusBefore)
            m_focusBefore->setFocus();
        else
            focus->clearFocus();
    }
    hide();
    attempt([this] { emit closed(); });
    if (m_runningCommands == 0)
        deleteLater();
}

// Every key ends here, or the arrows would scroll the grid away under the user's hands.
void CellPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        act([this] { returnPressed(); });
}

// A click between the fields is not one on the grid behind them.
void CellPopup::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CellPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CellCanvas(painter, rect()).face(m_ground, *m_marker);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
