/*
 * Connects the toolbar, drop-downs, menus and desk link to the actions of the cue window. Handlers
 * made by command() close the open pop-up first, and cueCommand() adds a test for a loaded show,
 * so the actions behind it use m_show without testing it again. Edits and undo go through the
 * editor in m_show, while storing goes through SaveCues(). Signals carry news of shows and PDFs to
 * the outside.
 */
#include "cues/cells/VisibleSpotsWindow.h"
#include "cues/screen/CallerInfo.h"
#include "cues/screen/DropDowns.h"
#include "cues/screen/OpenShow.h"
#include "cues/screen/SelectSpotSwap.h"
#include "data/DataBaseModule.h"
#include "mail/EmailSpotPDF.h"
#include "pdf/jobs/CreateSpotPDFWin.h"
#include "platform/Dialogs.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "transfer/Backup.h"
#include "ui/common/Help.h"
#include "ui/common/MainMenu.h"
#include "ui/common/Toolbars.h"
#include "ui/editors/SpotEmailWindow.h"

using namespace std::chrono_literals;

std::function<void()> CallerInfo::command(std::function<void()> action)
{
    return [this, action = std::move(action)] {
        CloseWindows();
        action();
    };
}

std::function<void()> CallerInfo::cueCommand(void (CallerInfo::*action)())
{
    // The test runs at each call and not here, because the handlers are made in the constructor,
    // when m_show is still null.
    return command([this, action] {
        if (m_show)
            (this->*action)();
    });
}

void CallerInfo::connectToolbar()
{
    CueToolbar.StoreButton->handle(cueCommand(&CallerInfo::StoreButton_Action));
    // Works from the current show and the database, so unlike its neighbours it does not wait for
    // the cues to be loaded.
    CueToolbar.BackupButton->handle(command([this] { BackupButton_Action(); }));
    CueToolbar.CreatePDF->handle(cueCommand(&CallerInfo::CreatePDF_Action));
    CueToolbar.EmailCues->handle(command([] { EmailSpotPDF::open(); }));
    CueToolbar.SwapSpot->handle(cueCommand(&CallerInfo::SwapSpot_Action));
    CueToolbar.MainScreenButton->handle(command([this] { emit mainWindowWanted(); }));
    CueToolbar.SettingsButton->handle(command(showWindow<SettingsWin>));
}

void CallerInfo::connectDropDowns()
{
    // A number that is still being typed belongs in the lists too.
    const auto listOf = [this](QStringList (CueModel::*list)() const) {
        // Takes a pointer to a member function, so that scenes and cue numbers share the closing
        // of pop-ups and the empty list given before the load.
        return [this, list] {
            CloseWindows();
            return m_show ? (m_show->model.*list)() : QStringList();
        };
    };
    offerChoices(*CueToolbar.SceneSelection, listOf(&CueModel::sceneNames), [this](int, const QString& name) {
        // Relies on listOf(): without a show its list is empty and offers no name to choose. A
        // name that is not found leads to the top row.
        m_grid.jumpTo(m_show->model.findScene(name).value_or(0));
    });
    offerChoices(*CueToolbar.CueSelection, listOf(&CueModel::cueNumbers),
                 [this](int, const QString& number) { GoToCue(number); });

    offerChoices(
        *CueToolbar.UndoSelection,
        [this] {
            CloseWindows();
            QStringList entries = m_show ? m_show->editor.history().UndoTasks() : QStringList();
            // The heading takes index 0, which moves the undo entries to 1 and up.
            entries.prepend(entries.isEmpty() ? "Nothing to Undo" : "Select Undo point .. ");
            return entries;
        },
        [this](int index, const QString&) {
            if (index == 0)
                return;
            UndoHistory& history = m_show->editor.history();
            // The list runs from the newest entry down, while DoUndo() takes a number that is
            // highest for the newest. With a Count() of 5, index 1 gives 5 + 1 - 1 = 5, and index
            // 5 gives 1, the oldest.
            history.DoUndo(history.Count() + 1 - index);
        });
}

// The main window's items have no handler here, which leaves them grey.
void CallerInfo::connectMenus()
{
    menu().handle(MenuItem::EditUndo, cueCommand(&CallerInfo::EditUndo_Action));
    menu().handle(MenuItem::SpotEmailList, command([] { SpotEmailWindow().showModal(); }));
    menu().handle(MenuItem::SettingsApp, command(showWindow<SettingsWin>));
    menu().handle(MenuItem::HelpWebsite, Help::openSupportPage);
}

void CallerInfo::connectDeskLink()
{
    // The settings choose the protocol, whichever button is pressed.
    for (ToolButton* button : {CueToolbar.OSCButton, CueToolbar.MIDIButton})
        button->handle(command([this] { m_desk.SCmain(); }));

    connect(&m_desk, &DeskFollower::linkChanged, this, [this](DeskFollower::Link link) {
        // Both buttons are set on every change, so at most one is lit, and a link of neither kind
        // turns both off.
        CueToolbar.OSCButton->setLit(link == DeskFollower::Link::Osc);
        CueToolbar.MIDIButton->setLit(link == DeskFollower::Link::Midi);
    });
    connect(&m_desk, &DeskFollower::liveCueChanged, this, &CallerInfo::showLiveCue);
}

void CallerInfo::StoreButton_Action()
{
    if (SaveCues())
        m_header.postNotice("   Cues stored   ", 1500ms);
}

void CallerInfo::BackupButton_Action()
{
    BackupShow(Globals::CurrentShow.value(), DataBaseModule::MyDB());
    m_header.postNotice("   Show backup complete    ", 1500ms);
    emit showsChanged();
}

void CallerInfo::CreatePDF_Action()
{
    const Dialogs::Message question{
        .text =
            "Do you want to save curent changes before creating a new set of PDF's?\nClick a Save option.",
        .explanation = "If you don't save, your changes will still be included in the new PDF's. ",
        .icon = Dialogs::Icon::Caution,
        .action = "Save",
        .alternate = "Don't Save",
    };
    // The order of the tests matters: without changes there is no question, and without a click on
    // Save nothing is stored. The PDFs are given up only when a chosen store returns false. After
    // Don't Save the window below still gets the unstored changes, since it works on the model in
    // memory.
    if (Globals::Cueschanged && Dialogs::ask(question) == Dialogs::Answer::Action && !SaveCues())
        return;

    CreateSpotPDFWin window(m_show->model);
    connect(&window, &CreateSpotPDFWin::pdfsChanged, this, &CallerInfo::pdfsChanged);
    window.showModal();
    m_header.UpdateShowHeader();
}

void CallerInfo::SwapSpot_Action()
{
    if (const auto choice = SelectSpotSwap::ask(m_show->model.spotCount()))
        m_show->editor.CopySpot(choice->spotA, choice->spotB);
}

void CallerInfo::SpotsManageButton_Action()
{
    // The dialog starts from the present choice. An empty answer leaves the view alone, and a
    // given one changes only which columns are shown, not the cues.
    if (auto visible = VisibleSpotsWindow::ask(m_grid.VisibleSpots()))
        m_grid.setVisibleSpots(std::move(*visible));
}

void CallerInfo::EditUndo_Action()
{
    UndoHistory& history = m_show->editor.history();
    // Read before the undo, because the notice names the entry and DoUndo() may change the
    // history. If DoUndo() returns false, no notice appears.
    const QStringList entries = history.UndoTasks();
    if (entries.isEmpty())
        m_header.postNotice(" Nothing to undo ", 1s);
    else if (history.DoUndo(history.Count()))
        m_header.postNotice(" Undo: " + entries.first() + " complete   ", 1s);
}
