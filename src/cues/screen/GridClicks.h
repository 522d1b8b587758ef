#pragma once

#include "cues/cells/CallerCueNumContainer.h"
#include "cues/model/CueModel.h"
#include "cues/screen/CellList.h"

class CueEditor;
class CueGrid;
class PopupHost;

/// Carries out the clicks on the painted cells: a button acts, and a field opens its pop-up.
class GridClicks : public QObject
{
public:
    GridClicks(CueEditor& editor, CueGrid& grid, PopupHost& popups);

private:
    void HeadListbox_CellClick(Cell cell, QPoint point);
    void DetailListInfo_CellClick(Cell cell, QPoint point);

    void DoNumInput(const CueHeader& header, Cell cell, QPoint point);
    /// For the painted buttons and for their twins in the pop-up.
    void pressCueButton(ScreenId header, CueNumControl button);
    void NewCue(ScreenId afterId);

    CueEditor& m_editor;
    CueGrid& m_grid;
    PopupHost& m_popups;
};
