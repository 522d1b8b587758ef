#pragma once

#include "ui/common/MainMenu.h"

#include <array>
#include <functional>
#include <vector>

class ToolButton;
class Toolbarmain;

/// The pages of the main window, from the left.
enum class Tab { Shows, Spots, Characters, Scenes, PDFs };

/// Throws a Problem while the cue screen is open. It holds the show in memory then, and would store it over
/// whatever the main window changed.
void requireCueScreenClosed();

/// The commands of the first four tabs. Each is offered twice: in the menu bar, and in the drop-down menu of
/// its tab's toolbar button.
class TabCommands : public QObject
{
    Q_OBJECT

public:
    /// Whether the menu item refuses to run while the cue screen is open. The drop-down entry always does.
    enum class Guard { No, Yes };
    enum class Needs { Nothing, LoadedShow };

    struct Command
    {
        Tab tab;
        MenuItem item;
        const char* entry;
        Guard guard;
        std::function<void()> run;
        Needs needs = Needs::Nothing;
    };

    TabCommands(MainMenu& menu, Toolbarmain& toolbar);

    /// In the order of the drop-down menus.
    void offer(const std::vector<Command>& commands);

    /// Sets menus and toolbar for that tab, and for whether a show is loaded.
    void enableFor(Tab tab);

signals:
    /// The toolbar button of a tab that is not showing was clicked.
    void tabWanted(Tab tab);

private:
    struct Offer
    {
        Tab tab;
        Needs needs;
        QAction* action;
    };

    void EnableMenuItems(Tab tab);
    void FixToolbar(Tab tab);

    MainMenu& m_menu;
    std::array<ToolButton*, 4> m_tabButtons;
    ToolButton* m_cueButton;
    std::vector<Offer> m_offers;
};
