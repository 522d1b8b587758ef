/*
 * Lays out numbered tick boxes in a group box and reports their state in the order of the spots.
 * RefSpotBox runs parallel to MyCurrSpots, so one position serves both. InitSelectSpots adds the
 * grid to the window before it calls makeRoom, which measures that window.
 */
#include "ui/common/SpotGrid.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "state/Globals.h"
#include "ui/common/Form.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr int columns = 6;
constexpr QRect firstBox{20, 24, 35, 17};
constexpr QSize pitch{42, 22};
constexpr int bottomMargin = 8;

QRect boxAt(int position)
{
    // Position 8 is column 2 of row 1, so its box starts at x = 20 + 84 = 104 and y = 24 + 22 =
    // 46.
    return firstBox.translated(position % columns * pitch.width(), position / columns * pitch.height());
}

} // namespace

SpotGrid* SpotGrid::InitSelectSpots(Form& form, const Layout& layout)
{
    auto* grid = form.add<SpotGrid>(
        layout.group, Globals::GetSpotsCommon(Globals::CurrentShow.value().ID, DataBaseModule::MyDB()));
    form.anchor(grid, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    QWidget* previous = form.button("Deselect All", layout.deselectAll, [grid] { grid->tickAll(false); });
    // The boxes were created before the button, so they are chained behind it one by one for the
    // Tab key.
    for (QCheckBox* box : grid->RefSpotBox)
        setTabOrder(std::exchange(previous, box), box);
    form.button("Select All", layout.selectAll, [grid] { grid->tickAll(true); });
    grid->makeRoom();
    return grid;
}

SpotGrid::SpotGrid(std::vector<Spot> spots)
    : QGroupBox("Select Spots")
    , MyCurrSpots(std::move(spots))
{
    Form form(*this);
    for (int position = 0; position < std::ssize(MyCurrSpots); ++position)
        RefSpotBox.push_back(form.checkBox(QString::number(position + 1), boxAt(position)));
    tickAll(true);
}

std::vector<bool> SpotGrid::ticks() const
{
    std::vector<bool> flags;
    for (const QCheckBox* box : RefSpotBox)
        flags.push_back(box->isChecked());
    return flags;
}

void SpotGrid::tickAll(bool ticked)
{
    for (QCheckBox* box : RefSpotBox)
        box->setChecked(ticked);
}

// Through the window's minimum, so that no resizing can hide a spot either.
void SpotGrid::makeRoom()
{
    QWidget& owner = *window();
    // A window 160 high with a grid of 120 whose lowest box ends at 128 needs 160 - 120 + 128 + 8
    // = 176.
    const int needed = owner.height() - height() + childrenRect().bottom() + bottomMargin;
    owner.setMaximumHeight(std::max(owner.maximumHeight(), needed));
    owner.setMinimumHeight(std::max(owner.minimumHeight(), needed));
}
