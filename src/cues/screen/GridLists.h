#pragma once

#include "cues/cells/CallerCueNumContainer.h"
#include "cues/cells/CallerFullDetailContainer.h"
#include "cues/screen/CellList.h"

class CueModel;

/// One of the three lists of the cue screen, which paint straight from the model's records.
class GridList : public CellList
{
public:
    /// The gap on each side of a cell's picture.
    static constexpr int margin = 2;
    static constexpr int columnWidth = CallerFullDetailContainer::size.width() + 2 * margin;
    static constexpr int rowHeight = CallerCueNumContainer::size.height() + 2 * margin;

    /// Give the list no rows before it has its model.
    void setModel(const CueModel& model) { m_model = &model; }

protected:
    using CellList::CellList;

    const CueModel& model() const { return *m_model; }

private:
    const CueModel* m_model = nullptr;
};

/// The row of spot cards.
class SpotList : public GridList
{
public:
    SpotList();

protected:
    void paintCell(QPainter& painter, QPoint corner, Cell cell) const override;
    QRect opaqueArea(Cell cell) const override;
};

/// The column of cue numbers, with the tile that adds a cue in each scene's row.
class HeadList : public GridList
{
public:
    /// From the corner where a cue's picture would be.
    static constexpr QPoint newCueTile{0, 58};

    HeadList();

    /// The number that the desk fired last, or empty. Every cue with that number is marked.
    const QString& OSCCueNum() const { return m_liveCue; }
    void setOSCCueNum(const QString& number);

protected:
    void paintCell(QPainter& painter, QPoint corner, Cell cell) const override;
    QRect opaqueArea(Cell cell) const override;

private:
    QString m_liveCue;
};

/// What each spot does in each cue. A scene's band lies across the list, and does not scroll sideways.
class DetailList : public GridList
{
public:
    DetailList();

protected:
    void paintCell(QPainter& painter, QPoint corner, Cell cell) const override;
    bool paintWholeRow(QPainter& painter, int row) const override;
    QRect opaqueArea(Cell cell) const override;
};
