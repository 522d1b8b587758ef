/*
 * Takes a window through the states New, Open and Closed. The first show colours and places it and
 * then calls Event_Open(); a close that is not refused calls Event_Close(), saves the geometry and
 * emits closed(). Hiding leaves the state alone, so showing the window again is no new opening.
 * The Event_ hooks run inside attempt(), applyAppearance() does not.
 */
#include "ui/common/Window.h"

#include "platform/Dialogs.h"
#include "platform/Failure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

Window::Window(const Frame& frame)
    : m_placement(frame.placement)
    , m_ignoreSaved(frame.ignoreSaved)
{
    setWindowTitle(frame.title);
    if (frame.minimumSize.isValid()) {
        setMinimumSize(frame.minimumSize);
        resize(frame.size);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
        setFixedSize(frame.size);
    }
}

// setWindowFlags() hides a window that is already showing, hence the call before it shows.
void Window::makeModal()
{
    // Minimised, it would leave every other window blocked for no visible reason.
    setWindowFlags((windowFlags() & ~Qt::WindowMinMaxButtonsHint) | Qt::Dialog | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    Dialogs::attachToActiveWindow(*this);
}

void Window::showModal()
{
    makeModal();

    QEventLoop loop;
    // Connected before show(), because Event_Open() may close the window at once. The state is
    // then Closed and the loop is not entered, as nothing would be left to quit it.
    connect(this, &Window::closed, &loop, &QEventLoop::quit);
    show();
    if (m_state == State::Open)
        loop.exec(QEventLoop::DialogExec);
}

void Window::present()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Window::setVisible(bool visible)
{
    const bool opening = visible && m_state != State::Open;
    if (opening) {
        m_state = State::Open;
        FixWindowControls();
    }
    QWidget::setVisible(visible);
    if (opening)
        attempt([this] { Event_Open(); });
}

void Window::setButtons(QPushButton* defaultButton, QPushButton* cancelButton)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = defaultButton;
    m_cancelButton = cancelButton;
    if (m_defaultButton)
        m_defaultButton->setDefault(true);
}

void Window::FixWindowControls()
{
    applyAppearance();
    attempt([this] { ExtendRoutines::placeWindow(*this, m_placement, m_ignoreSaved); });
}

void Window::changeEvent(QEvent* event)
{
    // Before the opening, a subclass may still lack the controls that its applyAppearance()
    // recolours. FixWindowControls() catches up.
    if (event->type() == QEvent::PaletteChange && m_state == State::Open)
        applyAppearance();
    QWidget::changeEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (m_state != State::Open)
        return;

    // A question that fails half way must not cost the user the window.
    bool stay = true;
    attempt([&] { stay = Event_CancelClose(); });
    if (stay && !Globals::ForceQuit) {
        event->ignore();
        return;
    }

    // Set first, so that a close() from within the steps below finds nothing to do. Each step has
    // its own attempt(), since showModal() waits for closed() even when Event_Close() fails.
    m_state = State::Closed;
    attempt([this] { Event_Close(); });
    if (!m_ignoreSaved)
        attempt([this] { ExtendRoutines::WindowMoveResize(*this); });
    attempt([this] { emit closed(); });
}

void Window::keyPressEvent(QKeyEvent* event)
{
    QPushButton* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = m_defaultButton;
    else if (event->key() == Qt::Key_Escape)
        button = m_cancelButton;

    if (button && button->isVisible())
        button->click();
    else
        QWidget::keyPressEvent(event);
}

Window* findWindow(const QMetaObject& windowClass)
{
    // A minimised window counts as visible and is found. One that has closed and awaits deletion
    // is passed over, so showWindow() makes a new one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && windowClass.cast(widget))
            return static_cast<Window*>(widget);
    }
    return nullptr;
}
