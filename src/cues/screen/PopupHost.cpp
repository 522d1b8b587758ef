#include "cues/screen/PopupHost.h"

#include "cues/cells/CellPopup.h"
#include "cues/screen/CueGrid.h"

#include <QApplication>
#include <QMenuBar>

PopupHost::PopupHost(CueGrid& grid)
    : m_grid(grid)
{
    connect(&grid, &CueGrid::aboutToMove, this, &PopupHost::CloseWindows);
}

void PopupHost::open(CellPopup* popup, const CellList& list, Cell cell, QPoint click)
{
    CloseWindows();
    m_popup = popup;
    m_clickedSinceOpening = false;

    popup->setAttribute(Qt::WA_NoMousePropagation);
    m_grid.input().followWheel(*popup, Qt::Vertical);
    connect(popup, &CellPopup::closed, this, [this] {
        qApp->removeEventFilter(this);
        m_popup = nullptr;
    });
    popup->open(list.mapTo(popup->parentWidget(), list.placeOver(cell, popup->size())), click);
    qApp->installEventFilter(this);
}

void PopupHost::CloseWindows()
{
    if (m_popup)
        m_popup->close();
}

bool PopupHost::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn)
        return false;

    // The pop-up's lists and dialogs are windows of their own. The menu bar has its Cut, Copy and Paste.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_popup || !widget || widget->window() != m_popup->window() || qobject_cast<const QMenuBar*>(widget))
        return false;

    if (!m_popup->isAncestorOf(widget)) {
        CloseWindows();
        return false;
    }

    // A double click on a cell opens the pop-up with its first press, and must not press a button that has
    // come to lie under the pointer with its second.
    if (type == QEvent::MouseButtonPress)
        m_clickedSinceOpening = true;
    return type == QEvent::MouseButtonDblClick && !m_clickedSinceOpening;
}
