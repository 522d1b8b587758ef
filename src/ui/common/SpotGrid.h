#pragma once

#include "data/Records.h"

#include <QGroupBox>

#include <vector>

class Form;
class QCheckBox;

/// One tick box for each spot of the loaded show, six to a row and all ticked at first. A box is
/// captioned with its spot's position, counted from 1, whatever gaps the spots' numbers have.
class SpotGrid : public QGroupBox
{
public:
    /// Where a window's design has the grid and its two buttons.
    struct Layout
    {
        QRect group;
        QRect deselectAll;
        QRect selectAll;
    };

    /// Adds grid and buttons to a window, which grows when the rows need more room.
    static SpotGrid* InitSelectSpots(Form& form, const Layout& layout);

    explicit SpotGrid(std::vector<Spot> spots);

    const std::vector<Spot>& spots() const { return MyCurrSpots; }
    /// One flag for each of spots().
    std::vector<bool> ticks() const;

private:
    void tickAll(bool ticked);
    void makeRoom();

    std::vector<Spot> MyCurrSpots;
    std::vector<QCheckBox*> RefSpotBox;
};
