#pragma once

#include "cues/screen/CellList.h"

#include <QPointer>

class CellPopup;
class CueGrid;

/// Keeps the one open pop-up over its cell, and closes it as soon as the user turns to anything else on the
/// screen or the grid moves. The screen stays live under it: what closes it then acts as usual.
class PopupHost : public QObject
{
    Q_OBJECT

public:
    explicit PopupHost(CueGrid& grid);

    /// Lays a new pop-up over a cell that was clicked at `click`.
    void open(CellPopup* popup, const CellList& list, Cell cell, QPoint click);

    /// What is being typed reaches its record first.
    void CloseWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CueGrid& m_grid;
    QPointer<CellPopup> m_popup;
    bool m_clickedSinceOpening = false;
};
