// What the main window's menus, toolbar and lists do.

#include "data/DataBaseModule.h"
#include "pdf/writers/CreateCharacterPDFWin.h"
#include "pdf/writers/CreateScenePDFWin.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "transfer/ImportSceneWindow.h"
#include "ui/common/Help.h"
#include "ui/common/Toolbars.h"
#include "ui/editors/SpotEmailWindow.h"
#include "ui/main/CharsListbox.h"
#include "ui/main/Mainwindow.h"
#include "ui/main/PdfExport.h"
#include "ui/main/ScenesListbox.h"
#include "ui/main/ShowsListbox.h"
#include "ui/main/SpotsListbox.h"

#include <QTabWidget>

void Mainwindow::connectCommands()
{
    using enum MenuItem;
    using enum TabCommands::Guard;
    using enum TabCommands::Needs;

    // LoadedShow marks commands that need a show, such as the PDF export, which dereferences
    // Globals::CurrentShow. The rows of the other tabs state no such need: TabPanelMain_Change()
    // turns back to Shows while none is loaded.
    m_commands.offer({
        {Tab::Shows, ShowNewShow, "New", Yes, [this] { ShowsList->NewShow(); }},
        {Tab::Shows, ShowEDIT, "Edit", Yes, [this] { ShowsList->EditAShow(); }},
        {Tab::Shows, ShowDelete, "Delete", Yes, [this] { ShowsList->DeleteAShow(); }},
        {Tab::Shows, ShowLoad, "Load", Yes, [this] { LoadCurrentShow(); }},
        {Tab::Shows, ShowCopy, "Copy", No, [this] { ShowsList->CopyAShow(); }},
        {Tab::Shows, ShowImportLVNFile, "Import LVN File", No, [this] { ShowsList->ImportAShow(); }},
        {Tab::Shows, ShowExportLVNFile, "Export LVN File", No, [this] { ShowsList->ExportAShow(); },
         LoadedShow},
        {Tab::Shows, ShowImport, "Import Desk File", Yes, [this] { importDeskFile(); }, LoadedShow},
        {Tab::Shows, ShowPDFEXPORT, "PDF Export", No,
         [this] { notify(ExportPDF(*Globals::CurrentShow, DataBaseModule::MyDB())); }, LoadedShow},

        {Tab::Spots, SpotsNewSpot, "New", Yes, [this] { SpotsList->NewSpot(); }},
        {Tab::Spots, SpotsEdit, "Edit", Yes, [this] { SpotsList->EditASpot(); }},
        {Tab::Spots, SpotsDelete, "Delete", Yes, [this] { SpotsList->DeleteASpot(); }},

        {Tab::Characters, CharactersNewCharacter, "New", Yes, [this] { CharsList->NewChar(); }},
        {Tab::Characters, CharactersEditCharacter, "Edit", Yes, [this] { CharsList->EditAChar(); }},
        {Tab::Characters, CharactersDeleteCharacter, "Delete", Yes, [this] { CharsList->DeleteAChar(); }},
        {Tab::Characters, CharactersRefreshList, "Refresh", No, [this] { CharsList->CreateCharsList(); }},
        {Tab::Characters, CharactersCreatePDF, "Create PDF", No, [] { CreateCharacterPDFWin().showModal(); }},

        {Tab::Scenes, ScenesNewScene, "New", Yes, [this] { ScenesList->NewScene(); }},
        {Tab::Scenes, ScenesEditScene, "Edit", Yes, [this] { ScenesList->EditAScene(); }},
        {Tab::Scenes, ScenesDeleteScene, "Delete", Yes, [this] { ScenesList->DeleteAScene(); }},
        {Tab::Scenes, ScenesCreatePDF, "Create PDF", No, [] { CreateScenePDFWin().showModal(); }},
    });
    // Changing the index emits currentChanged, so a tab wanted by a command passes the same check
    // for a loaded show as one that the user clicks. If the tab is already current, nothing is
    // emitted.
    connect(&m_commands, &TabCommands::tabWanted, this,
            [this](Tab tab) { TabPanelMain->setCurrentIndex(int(tab)); });

    const auto openSettings = [] { showWindow<SettingsWin>(); };
    menu().handle(SettingsApp, openSettings);
    MainToolbar->SettingsButton->handle(openSettings);
    // May be pressed while the cue screen is open: openCueScreen() then returns before it connects
    // anything a second time.
    MainToolbar->CueButton->handle([this] { manageCues(); });
    menu().handle(SpotEmailList, [this] { editEmailList(); });
    menu().handle(HelpWebsite, Help::openWebsite);
}

void Mainwindow::connectLists()
{
    // Puts requireCueScreenClosed() ahead of the command, since these signals come straight from
    // the lists and not through m_commands. The command is captured by value because the
    // connection outlives this call.
    const auto connectGuarded = [this](auto* list, auto signal, auto command) {
        connect(list, signal, this, [command] {
            requireCueScreenClosed();
            command();
        });
    };
    connectGuarded(ShowsList, &ShowsListbox::loadWanted, [this] { LoadCurrentShow(); });
    // Opening a row goes on to the cue screen if the show has spots and scenes, while loadWanted
    // above only loads.
    connectGuarded(ShowsList, &RecordList::rowOpened, [this] { loadAndOpenShow(); });
    connectGuarded(SpotsList, &RecordList::rowOpened, [this] { SpotsList->EditASpot(); });
    connectGuarded(CharsList, &RecordList::rowOpened, [this] { CharsList->EditAChar(); });
    connectGuarded(ScenesList, &RecordList::rowOpened, [this] { ScenesList->EditAScene(); });

    // LoadCurrentShow() reads the selected row, so the edited show's row must be selected when
    // this signal arrives. Its bool result is dropped here.
    connect(ShowsList, &ShowsListbox::loadedShowEdited, this, &Mainwindow::LoadCurrentShow);
    connect(ShowsList, &ShowsListbox::loadedShowDeleted, this, &Mainwindow::unloadShow);
    connect(ShowsList, &ShowsListbox::completed, this, &Mainwindow::notify);
}

void Mainwindow::importDeskFile()
{
    // Without a spot the import does not open, and no message says so.
    if (!SpotsList->hasSpots())
        return;
    ImportSceneWindow().showModal();
    // Refilled however the modal window was closed, as its outcome is not looked at here.
    ScenesList->CreateScenesList();
    ScenesList->ReOrderScenes();
}

void Mainwindow::editEmailList()
{
    // This menu item is handled directly and not offered through m_commands with a LoadedShow
    // need, so the check for a show is made here; without one, choosing it does nothing.
    if (Globals::CurrentShow)
        SpotEmailWindow().showModal();
}
