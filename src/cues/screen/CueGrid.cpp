/*
 * Lays out the spot cards, cue heads and details with their two scroll bars, and keeps them in
 * step. The bars hold the position: steps from GridInput reach scrollBy(), which moves the bars,
 * and their valueChanged handlers then move the lists. Rows appear in batches through
 * AddCueCanvas() or all together through UpdateListBoxes(), and both use showRows(), which refits
 * the bars. The signal aboutToMove goes out before a scroll, a resize or a change of columns takes
 * effect.
 */
#include "cues/screen/CueGrid.h"

#include "cues/model/CueModel.h"
#include "cues/screen/EventHook.h"
#include "cues/screen/GridColours.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int rowsPerStep = 10;

constexpr Qt::Edges across = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges downTheLeft = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge;
constexpr Qt::Edges downTheRight = Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;

} // namespace

CueGrid::CueGrid(Form& form)
    : m_input(GridList::columnWidth)
{
    addControls(form);

    for (QScrollBar* bar : {YScrollBar, XScrollBar}) {
        // Nothing can scroll until SetScrollers() knows the rows and columns.
        bar->setRange(0, 0);
        bar->setFocusPolicy(Qt::StrongFocus);
        m_input.followWheel(*bar, bar->orientation());
        m_input.followKeys(*bar);
    }
    m_input.followWheel(*SpotListbox, Qt::Horizontal);
    m_input.followWheel(*HeadListbox, Qt::Vertical);
    m_input.followWheel(*DetailListInfo, Qt::Vertical);

    connect(&m_input, &GridInput::stepped, this, &CueGrid::scrollBy);
    connect(YScrollBar, &QScrollBar::valueChanged, this, &CueGrid::YScrollBar_ValueChanged);
    connect(XScrollBar, &QScrollBar::valueChanged, this, &CueGrid::XScrollBar_ValueChanged);
    // A new width changes how many columns fit, so the range of the horizontal bar has to be
    // worked out again.
    hookEvent<QEvent>(*DetailListInfo, QEvent::Resize, *this, [this](const QEvent&) {
        emit aboutToMove();
        SetScrollers();
        return false;
    });
}

void CueGrid::addControls(Form& form)
{
    // The panels are added before the lists, which lie on top of them.
    form.anchor(form.add<Panel>({113, 129, 1138, 492}, gridFrame), Form::allEdges);
    form.anchor(form.add<Panel>({19, 129, 91, 492}, gridFrame), downTheLeft);
    // As wide as the frame below it, or the spot cards would cover its right border.
    form.anchor(form.add<Panel>({113, 20, 1138, 83}, gridBackground, Panel::Border::Black), across);

    SpotListbox = form.anchor(form.add<SpotList>({114, 24, 1136, 75}), across);
    YScrollBar = form.anchor(form.add<QScrollBar>({1252, 136, 10, 481}, Qt::Vertical), downTheRight);
    XScrollBar = form.anchor(form.add<QScrollBar>({20, 111, 1230, 12}, Qt::Horizontal), across);
    HeadListbox = form.anchor(form.add<HeadList>({20, 130, 89, 490}), downTheLeft);
    DetailListInfo = form.anchor(form.add<DetailList>({114, 130, 1136, 490}), Form::allEdges);
}

void CueGrid::ResetListBoxes(const CueModel& model)
{
    // Only the address is kept, so the model must outlive its use here. CallerInfo declares m_show
    // before m_grid, and so destroys it after the grid.
    m_model = &model;
    SpotListbox->setModel(model);
    HeadListbox->setModel(model);
    DetailListInfo->setModel(model);

    SpotListbox->setRowCount(1);
    setVisibleSpots(std::vector(model.spots().size(), true));
    AddCueCanvas();
}

bool CueGrid::AddCueCanvas()
{
    const int shown = DetailListInfo->rowCount();
    if (shown == m_model->rowCount())
        return false;
    showRows(std::min(shown + rowsPerStep, m_model->rowCount()));
    return true;
}

void CueGrid::UpdateListBoxes()
{
    // Also ends the filling in batches, since AddCueCanvas() then finds both counts equal.
    showRows(m_model->rowCount());
}

void CueGrid::ForceListRefresh()
{
    HeadListbox->update();
    DetailListInfo->update();
}

void CueGrid::setVisibleSpots(std::vector<bool> visible)
{
    emit aboutToMove();
    m_visibleSpots = std::move(visible);

    std::vector<int> columns;
    // The columns keep their positions in the model: true, false, true gives 0 and 2, shown side
    // by side.
    for (int column = 0; column < int(m_visibleSpots.size()); ++column) {
        if (m_visibleSpots[column])
            columns.push_back(column);
    }
    SpotListbox->setColumns(columns);
    DetailListInfo->setColumns(std::move(columns));
    SetScrollers();
}

void CueGrid::jumpTo(int row)
{
    emit aboutToMove();
    // A scroll bar cuts its value to its maximum. With 20 rows shown, a jump to row 80 would stop
    // at 18, so the remaining rows must be there first.
    UpdateListBoxes();
    YScrollBar->setValue(row);
}

void CueGrid::scrollBy(int rows, int pixels)
{
    emit aboutToMove();
    // Fills before the bar moves, for the same reason as in jumpTo().
    fillAhead(YScrollBar->value() + rows);
    YScrollBar->setValue(YScrollBar->value() + rows);
    XScrollBar->setValue(XScrollBar->value() + pixels);
}

void CueGrid::showRows(int count)
{
    HeadListbox->setRowCount(count);
    DetailListInfo->setRowCount(count);
    SetScrollers();
}

// A bar whose range shrinks under its value reports the new one, so the lists stay where the bars say.
void CueGrid::SetScrollers()
{
    const int rows = DetailListInfo->rowCount();
    // With 12 rows the top row can go up to 10, which leaves the last two in view.
    YScrollBar->setMaximum(rows > 2 ? rows - 2 : rows);
    YScrollBar->setPageStep(3);

    constexpr int column = GridList::columnWidth;
    // A column that is partly in view does not count as fitting. With 5 columns shown and room for
    // 3.5, the range is two columns, enough to bring the last one fully into view.
    const int fitting = DetailListInfo->width() / column;
    XScrollBar->setMaximum(column * std::max(DetailListInfo->shownColumnCount() - fitting, 0));
    XScrollBar->setSingleStep(column);
    XScrollBar->setPageStep(column * (fitting + 1));
}

void CueGrid::fillAhead(int topRow)
{
    const int shown = DetailListInfo->rowCount();
    // Finds the row under the list's last pixel. If rows were 70 high, a height of 490 would give
    // 489 / 70 = 6, so a top row of 4 has row 10 at the bottom.
    const int bottomRow = topRow + (DetailListInfo->height() - 1) / GridList::rowHeight;
    // Scrolling is possible before ResetListBoxes() has set a model, hence the null test. The rest
    // are added as soon as the last shown row would come into view.
    if (m_model && shown < m_model->rowCount() && bottomRow >= shown - 1)
        UpdateListBoxes();
}

void CueGrid::YScrollBar_ValueChanged(int row)
{
    // For a step from scrollBy() this is a repeat of the signal, so its receivers must bear
    // getting it twice.
    emit aboutToMove();
    HeadListbox->setFirstRow(row);
    DetailListInfo->setFirstRow(row);
    fillAhead(row);
}

void CueGrid::XScrollBar_ValueChanged(int offset)
{
    emit aboutToMove();
    // Cards and details take the same offset, which keeps each card above its column, while the
    // cue heads stay in place.
    SpotListbox->setPixelOffset(offset);
    DetailListInfo->setPixelOffset(offset);
}
