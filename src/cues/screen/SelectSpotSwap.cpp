/*
 * Runs a modal window with two menus of spot numbers and returns the pair as columns. The choice
 * is stored only by a Swap that passes both checks, so closing the window in another way leaves it
 * empty.
 */
#include "cues/screen/SelectSpotSwap.h"

#include "platform/Failure.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QPushButton>

std::optional<SelectSpotSwap::Choice> SelectSpotSwap::ask(int spotCount)
{
    SelectSpotSwap window(spotCount);
    window.showModal();
    return window.m_choice;
}

SelectSpotSwap::SelectSpotSwap(int spotCount)
    : Window({.title = "Select Spots for Swap", .size = {242, 169}})
{
    QStringList positions;
    // The entries count from 1 but their indexes from 0: of three spots, picking "3" gives column
    // 2.
    for (int position = 1; position <= spotCount; ++position)
        positions << QString::number(position);

    Form form(*this);
    form.label("Enter two spots and then click Swap", {0, 8, 224, 36}, {.align = Qt::AlignHCenter});
    form.label("Select Spot A", {20, 50, 88, 22});
    form.label("Select Spot B", {20, 84, 88, 22});

    SpotBMenu = form.popupMenu({120, 84, 84, 22}, positions);
    QPushButton* SwapButton = form.button("Swap", {124, 129, 80, 20}, [this] { SwapButton_Action(); });
    SwapButton->setToolTip("Swap and Close");
    QPushButton* CancelButton = form.button("Cancel", {32, 129, 80, 20}, [this] { close(); });
    CancelButton->setToolTip("Exit without updating un-saved changes");
    SpotAMenu = form.popupMenu({120, 50, 84, 22}, positions);

    // With no entry selected at first, a menu that the user never touched can be told from one set
    // to the first spot.
    SpotAMenu->setCurrentIndex(-1);
    SpotBMenu->setCurrentIndex(-1);
    Globals::SwapButtons_OK_Cancel(*SwapButton, *CancelButton);
    setButtons(SwapButton, CancelButton);
}

void SelectSpotSwap::SwapButton_Action()
{
    const Choice choice{SpotAMenu->currentIndex(), SpotBMenu->currentIndex()};
    // This has to come before the comparison, since two untouched menus are both -1 and would
    // count as equal. Throwing skips close(), so the user can choose again.
    if (choice.spotA < 0 || choice.spotB < 0)
        throw Problem("You must select some spots");
    if (choice.spotA == choice.spotB)
        throw Problem("You must specify different spots!");
    m_choice = choice;
    close();
}
