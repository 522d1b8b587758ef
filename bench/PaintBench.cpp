/*
 * Times a full repaint of the cue screen, scrolled to the middle of a show, and against it a floor
 * that only fills rectangles and draws texts. The floor's widget takes the positions and texts
 * from a real screen in its constructor, so that its paint event has just two lists to go through.
 * Both cases start from openInTheMiddle and therefore show the same part of the show.
 */
#include "CueScreen.h"
#include "cues/cells/CallerFullSpotContainer.h"
#include "state/Globals.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>

namespace {

// In the middle of the show and of its spots, with nothing but cues in view.
std::unique_ptr<CallerInfo> openInTheMiddle(const ShowShape& shape)
{
    std::unique_ptr<CallerInfo> screen = openCueScreen(shape);
    // That is cue 302 of the musical's 600 and cue 1002 of the arena's 2000.
    screen->GoToCue(QString::number(shape.cues / 2 + 2));
    screen->grid().scrollBy(0, screen->grid().XScrollBar->maximum() / 2);
    // Handles what the scrolling has left in the event queue, so that it does not fall into a
    // timed round.
    QCoreApplication::processEvents();
    return screen;
}

void paint(benchmark::State& state, const ShowShape& shape)
{
    const std::unique_ptr<CallerInfo> screen = openInTheMiddle(shape);
    const QList<CellList*> lists{screen->grid().SpotListbox, screen->grid().HeadListbox,
                                 screen->grid().DetailListInfo};
    const auto repaint = [&] {
        // A window's repaint leaves out its opaque children, unless they ask for one too.
        for (CellList* list : lists)
            list->update();
        // Unlike update(), which only schedules a paint event, repaint() paints before it returns,
        // so the whole work lies within the round.
        screen->repaint();
    };
    warmUp(repaint);
    for (auto _ : state)
        repaint();
}

// A window of the screen's size with one fill for each cell in view and those of its texts that begin in
// view, all worked out beforehand: no pictures, no measuring, no clipping, no toolbar.
class PlainGrid : public QWidget
{
public:
    explicit PlainGrid(CallerInfo& screen)
    {
        // The positions are taken relative to the screen's window, so they fit this one only at
        // the same size.
        resize(screen.size());
        const CueModel& model = *screen.model();
        const CueGrid& grid = screen.grid();

        // Goes through every spot, and below through every row; add() drops what is out of view.
        for (int column = 0; column < model.spotCount(); ++column) {
            const Spot& spot = model.spots()[column];
            QStringList texts{"Spot " + QString::number(spot.SpotNum), spot.Operator, spot.Location, "1->6",
                              "n/a"};
            for (const auto frame : Spot::colourFrames)
                texts << spot.*frame;
            add(*grid.SpotListbox, {0, column}, CallerFullSpotContainer::size, texts);
        }

        for (int index = 0; index < model.rowCount(); ++index) {
            const CanvasRow& row = model.row(index);
            // Scene rows and any others that are not cues get no box.
            if (!row.isCue())
                continue;
            add(*grid.HeadListbox, {index, 0}, CallerCueNumContainer::size, {model.header(row).UserNumber});
            for (int column = 0; column < model.spotCount(); ++column)
                add(*grid.DetailListInfo, {index, column}, CallerFullDetailContainer::size,
                    textsOf(model.detail(row, column)));
        }
    }

    int cellCount() const { return int(m_cells.size()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(Appearance::font(14));
        // All fills come before all texts, or a later box could cover a text that begins in its
        // neighbour.
        for (const QRect& box : m_cells)
            painter.fillRect(box, Qt::lightGray);
        for (const auto& [start, text] : m_texts)
            painter.drawText(start, text);
    }

private:
    static QStringList textsOf(const CueDetail& detail)
    {
        // The cell of an inactive detail is still filled, but has no texts.
        if (detail.CueType != CueState::Active)
            return {};
        return {Globals::charDict.name(detail.CharID),
                detail.Actions,
                detail.Location,
                detail.Notes,
                "I: " + detail.Intensity,
                "S: " + detail.Size,
                "F: " + QString::number(detail.SpotFrame),
                "T: " + QString::number(detail.Time)};
    }

    // Works out one cell in window coordinates, and keeps it only if some of it lies within its
    // list.
    void add(const CellList& list, Cell cell, QSize size, const QStringList& texts)
    {
        const QPoint origin = list.mapTo(list.window(), QPoint());
        const QRect box(origin + list.CellPos(cell), size);
        // The box is cut to the list's own area, since nothing clips when the floor paints.
        const QRect inView = box & list.rect().translated(origin);
        if (inView.isEmpty())
            return;

        m_cells.push_back(inView);
        for (int line = 0; line < texts.size(); ++line) {
            const QPoint start = box.topLeft() + QPoint(8 + line / 4 * 80, 16 + line % 4 * 18);
            if (inView.contains(start))
                m_texts.emplace_back(start, texts[line]);
        }
    }

    std::vector<QRect> m_cells;
    std::vector<std::pair<QPoint, QString>> m_texts;
};

void paint_floor(benchmark::State& state, const ShowShape& shape)
{
    // The screen is gone at the end of this statement. That is possible because the grid keeps
    // only rectangles and strings of its own.
    PlainGrid window(*openInTheMiddle(shape));
    // A hidden widget ignores repaint(), so the window has to be shown before the rounds.
    window.show();
    QCoreApplication::processEvents();
    warmUp([&] { window.repaint(); });
    for (auto _ : state)
        window.repaint();
    state.counters["cells"] = window.cellCount();
}

} // namespace

LUMIVANE_BENCHMARK(paint, musical);
LUMIVANE_BENCHMARK(paint, arena);
LUMIVANE_BENCHMARK(paint_floor, arena);
