/*
 * Builds the tabbed main window around one loaded show, held in Globals::CurrentShow. Loading sets
 * that global first, and displayCurrentShow() then refills the title, the panel and the dependent
 * lists; unloading empties it and takes the same path. The cue screen opens only when there are
 * spots and scenes, and its signals bring the panel and lists here up to date.
 */
#include "ui/main/Mainwindow.h"

#include "cues/screen/CallerInfo.h"
#include "data/PdfFiles.h"
#include "platform/Product.h"
#include "state/Globals.h"
#include "ui/common/Form.h"
#include "ui/common/MessageTimeout.h"
#include "ui/common/Toolbars.h"
#include "ui/main/CharsListbox.h"
#include "ui/main/PDFsListbox.h"
#include "ui/main/ScenesListbox.h"
#include "ui/main/ShowPanel.h"
#include "ui/main/ShowsListbox.h"
#include "ui/main/SpotsListbox.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace std::chrono_literals;
using Globals::CurrentShow;

namespace {

constexpr QSize designedSize(1060, 616);

QWidget* pageOf(std::initializer_list<QWidget*> controls)
{
    // Nothing here is deleted by hand: the layout makes the page the parent of each control, and
    // addTab() later hands the page to the tab widget.
    auto* page = new QWidget;
    page->setFont(Appearance::font());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(18, 10, 18, 18);
    column->setSpacing(12);
    for (QWidget* control : controls)
        column->addWidget(control);
    return page;
}

} // namespace

// The toolbar is made before delegating, so that the base class, MainToolbar and m_commands share
// one object.
Mainwindow::Mainwindow()
    : Mainwindow(new Toolbarmain)
{
}

Mainwindow::Mainwindow(Toolbarmain* toolbar)
    : DocumentWindow({.title = Product::name,
                      .size = designedSize,
                      .minimumSize = {900, 500},
                      .placement = Placement::Maximum},
                     toolbar)
    , MainToolbar(toolbar)
    , m_commands(menu(), *toolbar)
    , ShowsList(new ShowsListbox)
    , SpotsList(new SpotsListbox)
    , CharsList(new CharsListbox)
    , ScenesList(new ScenesListbox)
    , PDFsList(new PDFsListbox)
    , Rectangle1(new ShowPanel)
{
    // The lists have to exist by now, since layOut() places them in the tabs. It also sets
    // TabPanelMain, which the command handlers use later.
    layOut();
    connectLists();
    connectCommands();
}

void Mainwindow::layOut()
{
    Form form(content(), {{}, designedSize});
    constexpr Qt::Edges stretching = Qt::LeftEdge | Qt::RightEdge;

    constexpr QRect groupBox(20, 0, 1020, 87);
    Form group(*form.anchor(form.add<QGroupBox>(groupBox, "Current Show"), stretching), groupBox);
    ShowTitleLabel = group.anchor(
        group.label({}, {40, 23, 980, 60}, {.size = 25, .align = Qt::AlignHCenter, .multiline = true}),
        stretching);

    TabPanelMain = form.anchor(form.add<QTabWidget>({20, 91, 1020, 505}), Form::allEdges);
    TabPanelMain->setFont(Appearance::font(15));
    // The tabs must be added in the order of the Tab values, because indexes are cast to Tab and
    // back without a lookup.
    TabPanelMain->addTab(pageOf({ShowsList, Rectangle1}), "Shows");
    TabPanelMain->addTab(pageOf({SpotsList}), "Spots");
    TabPanelMain->addTab(pageOf({CharsList}), "Characters");
    TabPanelMain->addTab(pageOf({ScenesList}), "Scenes");
    TabPanelMain->addTab(pageOf({PDFsList}), "PDFs");
    // Connected only after the tabs are in: adding the first one already changes the current
    // index, which would run the handler during construction.
    connect(TabPanelMain, &QTabWidget::currentChanged, this,
            [this] { attempt([this] { TabPanelMain_Change(); }); });
}

void Mainwindow::Event_Open()
{
    // This does not refill ShowsList, which is why that list is filled separately below.
    displayCurrentShow();
    ShowsList->setFocus();
    ShowsList->CreateShowsList();
}

bool Mainwindow::Event_CancelClose()
{
    // Giving false lets the window close; a forced quit does so even while the cue window is
    // visible.
    if (Globals::ForceQuit || !Globals::CueWindowVisible)
        return false;
    Dialogs::tell("You must close the Cue Information window first");
    return true;
}

void Mainwindow::TabPanelMain_Change()
{
    const Tab tab = Tab(TabPanelMain->currentIndex());
    if (!CurrentShow && tab != Tab::Shows) {
        // Going back emits currentChanged again, so a nested call enables the commands of
        // Tab::Shows before this outer one throws.
        TabPanelMain->setCurrentIndex(int(Tab::Shows));
        throw Problem("You must load a Show before attempting to update Spots, Scenes etc");
    }
    m_commands.enableFor(tab);
    if (tab == Tab::PDFs)
        PDFsList->CreatePDFsList();
}

bool Mainwindow::LoadCurrentShow()
{
    std::optional<Shows> show = ShowsList->GetShowFromList();
    if (!show)
        return false;

    // Set before the display, which reads the show from the global.
    CurrentShow = std::move(show);
    try {
        displayCurrentShow();
    } catch (const Problem&) {
        // Some lists would go on showing the last show's records under this one's title.
        unloadShow();
        // The caller still learns of the failure. By now no show is loaded; the one loaded before
        // is not brought back.
        throw;
    }
    // Whoever writes into the folder reports what goes wrong with it.
    QDir().mkpath(PdfFiles::OurPDFShowBaseDir(CurrentShow->ID));
    return true;
}

void Mainwindow::unloadShow()
{
    CurrentShow.reset();
    displayCurrentShow();
}

void Mainwindow::displayCurrentShow()
{
    ShowTitleLabel->setText(CurrentShow ? CurrentShow->Title : "A show has not been selected");
    if (CurrentShow)
        Rectangle1->display(*CurrentShow);
    else
        Rectangle1->clear();

    SpotsList->CreateSpotsList();
    CharsList->CreateCharsList();
    ScenesList->CreateScenesList();
    PDFsList->CreatePDFsList();
    // Loading or unloading can leave the tab as it is, and then no currentChanged would bring the
    // commands up to date.
    m_commands.enableFor(Tab(TabPanelMain->currentIndex()));
}

void Mainwindow::loadAndOpenShow()
{
    // Loading must come first, as it refills the spots and scenes that the next two checks look
    // at. A show that lacks either stays loaded and no message appears, unlike in manageCues().
    if (LoadCurrentShow() && SpotsList->hasSpots() && !Globals::CurrentScenes.empty())
        openCueScreen();
}

void Mainwindow::manageCues()
{
    if (!SpotsList->hasSpots())
        throw Problem("Setup a Spot before trying to setup cues");
    if (Globals::CurrentScenes.empty())
        throw Problem("Setup a Scene before trying to setup cues");
    openCueScreen();
}

void Mainwindow::openCueScreen()
{
    // Asked before showWindow(), after which the screen would be found in either case. A screen
    // that was already open has its connections, and making them again would run each handler
    // twice per signal.
    const bool wasOpen = findWindow<CallerInfo>();
    const CallerInfo* screen = showWindow<CallerInfo>();
    if (wasOpen)
        return;
    connect(screen, &CallerInfo::showsChanged, ShowsList, &ShowsListbox::CreateShowsList);
    connect(screen, &CallerInfo::pdfsChanged, this, [this] {
        // The new version is the show's current one from now on.
        Rectangle1->display(*CurrentShow);
        PDFsList->CreatePDFsList();
    });
    connect(screen, &CallerInfo::mainWindowWanted, this, &Window::present);
    connect(screen, &Window::closed, this, &Mainwindow::cueScreenClosed);
}

void Mainwindow::cueScreenClosed()
{
    // It may have stored cues, printed sheets and added characters.
    if (Globals::ForceQuit)
        return;
    // CurrentShow is dereferenced, so the show must stay loaded for as long as the cue screen is
    // open.
    Rectangle1->display(*CurrentShow);
    CharsList->CreateCharsList();
}

void Mainwindow::notify(const QString& text)
{
    // The point is relative to the tab panel, so the message appears at the same place in the
    // window wherever that stands on the screen.
    MessageTimeout::post(text, TabPanelMain->mapToGlobal(QPoint(400, 30)), 2s);
}
