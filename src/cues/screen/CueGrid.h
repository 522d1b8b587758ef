#pragma once

#include "cues/screen/GridInput.h"
#include "cues/screen/GridLists.h"

class Form;
class QScrollBar;

/// The three lists, and the two scroll bars that move them together: one counts rows, the other pixels.
class CueGrid : public QObject
{
    Q_OBJECT

public:
    explicit CueGrid(Form& form);

    /// Shows the model's spots and its first rows. The model must outlive the grid.
    void ResetListBoxes(const CueModel& model);
    /// Adds the next ten rows; false when none was left.
    bool AddCueCanvas();
    /// Adds every row that is outstanding, follows the rows that came and went, and repaints.
    void UpdateListBoxes();
    void ForceListRefresh();

    /// One flag for each spot position.
    const std::vector<bool>& VisibleSpots() const { return m_visibleSpots; }
    void setVisibleSpots(std::vector<bool> visible);

    /// Makes that row of the model the top one, as far as the bar's range allows.
    void jumpTo(int row);
    void scrollBy(int rows, int pixels);

    GridInput& input() { return m_input; }

    SpotList* SpotListbox;
    HeadList* HeadListbox;
    DetailList* DetailListInfo;
    QScrollBar* YScrollBar;
    QScrollBar* XScrollBar;

signals:
    /// The cells are about to move, so whatever lies over one must go.
    void aboutToMove();

private:
    void addControls(Form& form);
    void showRows(int count);
    void SetScrollers();
    /// Nobody waits for the stepwise filling: a view from `topRow` that reaches its end gets all the rest.
    void fillAhead(int topRow);
    void YScrollBar_ValueChanged(int row);
    void XScrollBar_ValueChanged(int offset);

    const CueModel* m_model = nullptr;
    std::vector<bool> m_visibleSpots;
    GridInput m_input;
};
