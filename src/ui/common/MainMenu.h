#pragma once

#include <QMap>
#include <QMenuBar>

#include <functional>

enum class MenuItem {
    EditUndo,
    EditCut,
    EditCopy,
    EditPaste,
    ShowNewShow,
    ShowEDIT,
    ShowDelete,
    ShowLoad,
    ShowCopy,
    ShowImport,
    ShowImportLVNFile,
    ShowExportLVNFile,
    ShowPDFEXPORT,
    SpotsNewSpot,
    SpotsEdit,
    SpotsDelete,
    CharactersNewCharacter,
    CharactersEditCharacter,
    CharactersDeleteCharacter,
    CharactersRefreshList,
    CharactersCreatePDF,
    ScenesNewScene,
    ScenesEditScene,
    ScenesDeleteScene,
    ScenesCreatePDF,
    SpotEmailList,
    SettingsApp,
    HelpAbout,
    HelpUpdates,
    HelpUserGuide,
    HelpWebsite,
};

/// The menu bar of the main window and of the cue screen. An item is grey until it has a handler.
/// Cut, Copy, Paste, About, Updates and User Guide are the same in both windows, and come with theirs.
class MainMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent);

    /// Enables the item and gives it its handler, which runs inside attempt().
    void handle(MenuItem item, std::function<void()> handler);

    /// Shortcuts do not wait for a menu to open: set an item's state whenever what it depends on changes.
    QAction& action(MenuItem item) const { return *m_actions.value(item); }

private:
    QMap<MenuItem, QAction*> m_actions;
};
