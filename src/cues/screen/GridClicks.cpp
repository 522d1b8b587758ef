/*
 * Turns a click on a painted cell into an edit or a pop-up. The two lists report the cell and the
 * point inside it; the row is looked up in the model, and the hit tests of the cell classes tell
 * which control lies there. Edits go through the editor, and the grid then scrolls after a cue
 * that was added or moved. The buttons in the number's pop-up end in the same function as the
 * painted ones.
 */
#include "cues/screen/GridClicks.h"

#include "cues/cells/CueDetailInputWindow.h"
#include "cues/cells/CueInputWindow.h"
#include "cues/cells/DetailButtons.h"
#include "cues/cells/SceneRowCells.h"
#include "cues/editing/CueEditor.h"
#include "cues/screen/CueGrid.h"
#include "cues/screen/PopupHost.h"
#include "platform/Failure.h"

GridClicks::GridClicks(CueEditor& editor, CueGrid& grid, PopupHost& popups)
    : m_editor(editor)
    , m_grid(grid)
    , m_popups(popups)
{
    connect(grid.HeadListbox, &CellList::cellClicked, this,
            [this](Cell cell, QPoint point) { attempt([&] { HeadListbox_CellClick(cell, point); }); });
    connect(grid.DetailListInfo, &CellList::cellClicked, this,
            [this](Cell cell, QPoint point) { attempt([&] { DetailListInfo_CellClick(cell, point); }); });
}

void GridClicks::HeadListbox_CellClick(Cell cell, QPoint point)
{
    const CanvasRow row = m_editor.model().row(cell.row);
    if (!row.isCue()) {
        // The tile is painted lower than a cue's picture, so its offset is taken off before the
        // hit test: a click at (5, 60) is tested as (5, 2).
        if (CallerCueNewContainer::ClickedUs(point - HeadList::newCueTile))
            NewCue(row.id);
        return;
    }

    // Empty when the point misses the controls, and then the click does nothing.
    const std::optional<CueNumControl> control = CallerCueNumContainer::ClickedUs(point);
    if (control == CueNumControl::CueNumText)
        DoNumInput(m_editor.model().header(row), cell, point);
    else if (control)
        pressCueButton(row.id, *control);
}

void GridClicks::DetailListInfo_CellClick(Cell cell, QPoint point)
{
    const CanvasRow row = m_editor.model().row(cell.row);
    if (!row.isCue())
        return;

    const CueDetail& detail = m_editor.model().detail(row, cell.column);
    const CellList& list = *m_grid.DetailListInfo;
    if (const std::optional<CueDetailButton> button = CallerFullDetailContainer::ClickedUs(point))
        pressDetailButton(m_editor, detail, *button);
    else
        m_popups.open(new CueDetailInputWindow(m_editor, detail, list.parentWidget()), list, cell, point);
}

void GridClicks::DoNumInput(const CueHeader& header, Cell cell, QPoint point)
{
    const CellList& list = *m_grid.HeadListbox;
    auto* popup = new CueInputWindow(m_editor, header, list.parentWidget());
    // The handler keeps a copy of the id, so it does not depend on the header reference staying
    // valid while the pop-up is open.
    connect(popup, &CueInputWindow::pressed, this,
            [this, id = header.SCID](CueNumControl button) { pressCueButton(id, button); });
    m_popups.open(popup, list, cell, point);
}

void GridClicks::pressCueButton(ScreenId header, CueNumControl button)
{
    using enum CueNumControl;
    switch (button) {
    case CueCopyButton:
        m_editor.copyCue(header);
        break;
    case CuePasteButton:
        m_editor.PasteCue(header);
        break;
    case CueDelButton:
        m_editor.DeleteCue(header);
        break;
    case CueNewButton:
        NewCue(header);
        break;
    case UpButton:
    case DownButton:
        // An empty result leaves the view where it is.
        if (const auto row =
                m_editor.SwapCueRow(header, button == UpButton ? Direction::Up : Direction::Down))
            m_grid.jumpTo(*row);
        break;
    // HeadListbox_CellClick() opens the pop-up for this one, so there is no action left to take
    // here.
    case CueNumText:
        break;
    }
}

void GridClicks::NewCue(ScreenId afterId)
{
    if (m_editor.NewCue(afterId))
        m_grid.scrollBy(1, 0);
}
