/*
 * Shows a modal window with one tick box for each spot and gives back the ticks. ask() builds the
 * window, waits for it to close and returns m_choice, which only the Refresh button fills; Cancel
 * leaves it empty.
 */
#include "cues/cells/VisibleSpotsWindow.h"

#include "ui/common/Form.h"

#include <QCheckBox>

namespace {

QRect boxAt(qsizetype position)
{
    constexpr int columns = 6;
    return {142 + 42 * int(position % columns), 47 + 22 * int(position / columns), 40, 17};
}

QSize sizeFor(qsizetype spots)
{
    return {392, std::max(197, boxAt(spots).top() + 30)};
}

} // namespace

std::optional<std::vector<bool>> VisibleSpotsWindow::ask(const std::vector<bool>& VisibleSpots)
{
    VisibleSpotsWindow window(VisibleSpots);
    window.showModal();
    return window.m_choice;
}

VisibleSpotsWindow::VisibleSpotsWindow(const std::vector<bool>& VisibleSpots)
    : Window({.title = "Show/Hide Spots", .size = sizeFor(std::ssize(VisibleSpots))})
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    // Both lambdas read RefSpotBox when a button is clicked, so they can be set up before the
    // boxes exist.
    const auto tickAll = [this](bool ticked) {
        for (QCheckBox* box : RefSpotBox)
            box->setChecked(ticked);
    };
    const auto refresh = [this] {
        m_choice.emplace();
        for (const QCheckBox* box : RefSpotBox)
            m_choice->push_back(box->isChecked());
        close();
    };

    Form form(*this);
    form.label("Select Visible Spots ", {142, 13, 153, 20}, {.align = Qt::AlignHCenter});
    form.button("Deselect All", {20, 45, 90, 20}, [tickAll] { tickAll(false); });
    form.button("Select All", {20, 77, 90, 20}, [tickAll] { tickAll(true); });
    QPushButton* RefreshButton = form.button("Refresh", {20, 125, 90, 20}, refresh);
    QPushButton* CancelButton = form.button("Cancel", {20, 157, 90, 20}, [this] { close(); });
    setButtons(RefreshButton, CancelButton);

    for (qsizetype position = 0; position < std::ssize(VisibleSpots); ++position) {
        RefSpotBox.push_back(form.checkBox(QString::number(position + 1), boxAt(position)));
        RefSpotBox.back()->setChecked(VisibleSpots[position]);
    }
}
