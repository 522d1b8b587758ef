#pragma once

#include "ui/common/Placement.h"

#include <QWidget>

#include <utility>

class QPushButton;

/// What every window of the program does: it opens where it was last closed, follows the appearance, and
/// gives Return and Escape to the buttons that were named for them.
///
/// A window is made when it is shown and destroyed when it has closed: a modal one on the stack, as in
/// `ShowInfo(show).showModal()`, any other by showWindow(). Its geometry is saved under its class name,
/// so every subclass needs Q_OBJECT.
class Window : public QWidget
{
    Q_OBJECT

public:
    struct Frame
    {
        QString title;
        QSize size;
        QSize minimumSize; ///< A window without one has a fixed size.
        Placement placement = Placement::Centre;
        bool ignoreSaved = false; ///< Placed by the rule at every opening, and never recorded.
    };

    explicit Window(const Frame& frame);

    /// Shows the window, blocks every other, and returns when it has closed.
    void showModal();

    /// Shows the window, or brings it to the front when it is open already.
    void present();

    void setVisible(bool visible) override;

signals:
    /// After Event_Close(), once the geometry is saved.
    void closed();

protected:
    /// For a window that blocks every other although nobody waits for it. Call it before the window shows.
    void makeModal();

    /// Either may be null. Without them Return and Escape do nothing.
    void setButtons(QPushButton* defaultButton, QPushButton* cancelButton);

    /// Recolours what the palette does not reach. Runs before the window shows, and at every change.
    virtual void applyAppearance() {}

    /// The window has just been placed and shown.
    virtual void Event_Open() {}
    /// True keeps the window open.
    virtual bool Event_CancelClose() { return false; }
    /// The window is closing, whoever asked for it.
    virtual void Event_Close() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class State { New, Open, Closed };

    void FixWindowControls();

    Placement m_placement;
    bool m_ignoreSaved;
    State m_state = State::New;
    QPushButton* m_defaultButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

/// The open window of that class, or null.
Window* findWindow(const QMetaObject& windowClass);

template <class W>
W* findWindow()
{
    return static_cast<W*>(findWindow(W::staticMetaObject));
}

/// Shows the one window of a class that is not modal, made from `arguments` unless it is open already.
template <class W, class... Arguments>
W* showWindow(Arguments&&... arguments)
{
    W* window = findWindow<W>();
    if (!window) {
        window = new W(std::forward<Arguments>(arguments)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->present();
    return window;
}
