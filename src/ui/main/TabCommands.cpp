/*
 * Connects commands to menu items and toolbar drop-downs, and enables them by tab and by whether a
 * show is loaded. offer records both actions of each command in m_offers, and enableFor later goes
 * through that list, so it has to be called again whenever the tab or the loaded show changes.
 */
#include "ui/main/TabCommands.h"

#include "platform/Failure.h"
#include "state/Globals.h"
#include "ui/common/Toolbars.h"

#include <QMenu>

void requireCueScreenClosed()
{
    if (Globals::CueWindowVisible)
        throw Problem("Close the Cue window before making changes on this screen");
}

TabCommands::TabCommands(MainMenu& menu, Toolbarmain& toolbar)
    : m_menu(menu)
    , m_tabButtons{toolbar.ShowMenuButton, toolbar.SpotMenuButton, toolbar.CharMenuButton,
                   toolbar.SceneMenuButton}
    , m_cueButton(toolbar.CueButton)
{
    // The index becomes the Tab, so the buttons must stand in the order of the enum.
    for (int index = 0; ToolButton * button : m_tabButtons)
        button->handle([this, tab = Tab(index++)] { emit tabWanted(tab); });
}

void TabCommands::offer(const std::vector<Command>& commands)
{
    for (const Command& command : commands) {
        // Holds its own copy of the function, because it runs long after the caller's list may
        // have gone.
        const std::function<void()> guarded = [run = command.run] {
            requireCueScreenClosed();
            run();
        };
        m_menu.handle(command.item, command.guard == Guard::Yes ? guarded : command.run);
        // at() throws for Tab::PDFs, index 4, as there are only four buttons.
        QMenu& dropDown = m_tabButtons.at(std::size_t(command.tab))->dropDown();
        QAction* entry = dropDown.addAction(command.entry, this, [guarded] { attempt(guarded); });

        m_offers.push_back({command.tab, command.needs, &m_menu.action(command.item)});
        m_offers.push_back({command.tab, command.needs, entry});
    }
}

void TabCommands::enableFor(Tab tab)
{
    EnableMenuItems(tab);
    FixToolbar(tab);
}

void TabCommands::EnableMenuItems(Tab tab)
{
    for (const Offer& offer : m_offers)
        offer.action->setEnabled(offer.tab == tab && (Globals::CurrentShow || offer.needs == Needs::Nothing));
}

void TabCommands::FixToolbar(Tab tab)
{
    const bool loaded = Globals::CurrentShow.has_value();
    for (int index = 0; ToolButton * button : m_tabButtons) {
        const bool showing = Tab(index++) == tab;
        // Without a show, the current tab's button stays usable, so that commands needing nothing
        // can still be reached.
        button->setEnabled(loaded || showing);
        button->setKind(showing ? ToolButton::Kind::DropDown : ToolButton::Kind::Push);
    }
    m_cueButton->setEnabled(loaded);
}
