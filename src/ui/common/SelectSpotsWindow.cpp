/*
 * Asks for a set of spots in a modal window and hands back the ticks. Only Continue fills
 * m_choice, so ask() returns nothing after any other way out.
 */
#include "ui/common/SelectSpotsWindow.h"

#include "ui/common/Form.h"
#include "ui/common/SpotGrid.h"

std::optional<std::vector<bool>> SelectSpotsWindow::ask(const QString& title)
{
    SelectSpotsWindow window(title);
    window.showModal();
    return window.m_choice;
}

SelectSpotsWindow::SelectSpotsWindow(const QString& title)
    : Window({.title = title, .size = {427, 160}, .ignoreSaved = true})
{
    Form form(*this);
    form.button("Cancel", {20, 120, 90, 20}, [this] { close(); });
    QPushButton* ContinueButton = form.button("Continue", {20, 90, 90, 20}, [this] {
        // Read before closing. SpotGroup is set after this button is made, but before a click can
        // arrive.
        m_choice = SpotGroup->ticks();
        close();
    });
    SpotGroup = SpotGrid::InitSelectSpots(
        form, {.group = {122, 20, 285, 120}, .deselectAll = {20, 25, 90, 20}, .selectAll = {20, 55, 90, 20}});
    setButtons(ContinueButton, nullptr);
}
