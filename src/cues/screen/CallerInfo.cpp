/*
 * Runs the cue window from construction to close. The constructor only lays out and connects the
 * controls. Opening starts Timer1, whose first tick loads the show and whose later ticks add rows
 * until the grid has them all. Until that load m_show is null, so the entry points here test it
 * before they use the cues. Closing asks about unstored changes while Globals::Cueschanged is set,
 * then stops the timers and clears the flag.
 */
#include "cues/screen/CallerInfo.h"

#include "cues/screen/EventHook.h"
#include "cues/screen/GridColours.h"
#include "cues/screen/OpenShow.h"
#include "cues/screen/Save15window.h"
#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "platform/Product.h"
#include "settings/SettingsEvents.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Toolbars.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr QSize designedSize{1270, 640};

// The parent owns the timer and is also the context of the connection, so Qt ends both with it.
QTimer* newTimer(QObject& parent, const char* name, std::function<void()> action)
{
    auto* timer = new QTimer(&parent);
    timer->setObjectName(name);
    QObject::connect(timer, &QTimer::timeout, &parent, [action = std::move(action)] { attempt(action); });
    return timer;
}

} // namespace

// Makes the toolbar first, so that the same object can go to DocumentWindow and be kept as
// CueToolbar.
CallerInfo::CallerInfo()
    : CallerInfo(new ToolbarCue)
{
}

CallerInfo::CallerInfo(ToolbarCue* toolbar)
    : DocumentWindow({.title = "Caller Information / Edit",
                      .size = designedSize,
                      .minimumSize = {960, 500},
                      .placement = Placement::Maximum},
                     toolbar)
    , CueToolbar(*toolbar)
    , m_form(content(), QRect({}, designedSize))
    , m_header(m_form)
    , m_grid(m_form)
    , Timer1(newTimer(*this, "Timer1", [this] { Timer1_Action(); }))
    , Timer15(newTimer(*this, "Timer15", [this] { Save15window::remind([this] { SaveCues(); }); }))
{
    addSpotsBox();
    connectToolbar();
    connectDropDowns();
    connectMenus();
    connectDeskLink();
    connect(&SettingsEvents::instance(), &SettingsEvents::cueColoursChanged, this,
            &CallerInfo::ForceListRefresh);

    // The lists swallow keys, so the focus starts where the arrows scroll.
    m_grid.input().followKeys(content());
    content().setFocus();

    // A write elsewhere that fails must not take the cues with it.
    setUnstoredWork([] {
        return Globals::Cueschanged ? Product::name
                                          + " keeps running, because the cues on screen are not stored yet. "
                                            "Store them once the problem is put right."
                                    : QString();
    });
}

CallerInfo::~CallerInfo()
{
    // Takes back the callback from the constructor, whose message speaks of cues on screen.
    setUnstoredWork(nullptr);
}

void CallerInfo::addSpotsBox()
{
    m_form.add<Panel>({20, 20, 89, 83}, gridBackground, Panel::Border::Black);

    auto* IconCanvas = m_form.add<PictureBox>({40, 23, 50, 51}, Pictures::logogold48p);
    hookEvent<QEvent>(*IconCanvas, QEvent::MouseButtonDblClick, *this, [this](const QEvent&) {
        emit mainWindowWanted();
        return true;
    });

    QPushButton* SpotsManageButton =
        m_form.button("Views", {31, 77, 67, 22}, cueCommand(&CallerInfo::SpotsManageButton_Action));
    SpotsManageButton->setToolTip("Manage which spots are in view");
    SpotsManageButton->setFont(Appearance::font(10));
    m_grid.input().followKeys(*SpotsManageButton);
}

const CueModel* CallerInfo::model() const
{
    return m_show ? &m_show->model : nullptr;
}

void CallerInfo::GoToCue(const QString& number)
{
    if (const std::optional<int> row = m_show ? m_show->model.findCue(number) : std::nullopt)
        m_grid.jumpTo(*row);
}

void CallerInfo::showLiveCue(const QString& number)
{
    // The mark is set even before the show is loaded, when GoToCue() does nothing. OpenInit()
    // reads it back and makes the jump then.
    m_grid.HeadListbox->setOSCCueNum(number);
    if (!number.isEmpty())
        GoToCue(number);
}

void CallerInfo::Event_Open()
{
    // Timer1_Action() starts the timer again itself after each batch. A repeating timer could fire
    // again while the message of a failed load is still open.
    Timer1->setSingleShot(true);
    Timer1->start(1s);
    Timer15->start(15min);
    Globals::CueWindowVisible = true;
}

void CallerInfo::Timer1_Action()
{
    if (!m_show) {
        // The window may be closed, and gone, under the message of a load that fails.
        const QPointer<CallerInfo> self(this);
        if (!attempt([this] { OpenInit(); })) {
            // The timer is not started again on this path, so a failed load is not retried. If
            // OpenShow could not be built, m_show is still null and Event_CancelClose() lets the
            // window go without a question.
            if (self)
                close();
            return;
        }
    }

    // True means that rows were added and another tick is needed. With 25 rows and no scrolling,
    // OpenInit() shows 10 and this same tick makes it 20. The second tick reaches 25, and the
    // third adds nothing and puts the show's title back.
    if (m_grid.AddCueCanvas()) {
        m_header.showProgress(
            QString("Initialising Scene and Cue display (%1)").arg(m_grid.DetailListInfo->rowCount()));
        Timer1->start(200ms);
    } else {
        m_header.UpdateShowHeader();
    }
}

void CallerInfo::OpenInit()
{
    m_show = std::make_unique<OpenShow>(Globals::CurrentShow.value().ID, DataBaseModule::MyDB(), progress(),
                                        m_grid);
    connect(&m_show->editor, &CueEditor::changed, &m_grid, &CueGrid::UpdateListBoxes);
    // Queued, so that the editor has returned from its signal before the window starts to close.
    connect(&m_show->editor, &CueEditor::outOfStep, this, &QWidget::close, Qt::QueuedConnection);

    // Has to come before showLiveCue(), since a jump reads the row count of the model that the
    // grid is given here.
    m_grid.ResetListBoxes(m_show->model);
    m_header.UpdateShowHeader();
    // The desk may have fired a cue while the screen was still empty.
    showLiveCue(m_grid.HeadListbox->OSCCueNum());
}

void CallerInfo::CloseWindows()
{
    if (m_show)
        m_show->popups.CloseWindows();
}

bool CallerInfo::SaveCues()
{
    CloseWindows();
    if (!m_show)
        return false;
    // The title shows the progress of the store, and then the show again, whether or not it was stored.
    const auto restoreTitle = qScopeGuard([this] { m_header.UpdateShowHeader(); });
    return m_show->store.SaveCues(progress());
}

Progress CallerInfo::progress()
{
    // The listener holds this window's address, so a Progress must not be used after the window is
    // gone.
    return Progress([this](const QString& caption) { m_header.showProgress(caption); });
}

bool CallerInfo::Event_CancelClose()
{
    // Comes before the flag is read, because closing a pop-up can still take in what was being
    // typed.
    CloseWindows();
    if (Globals::ForceQuit || !m_show || !Globals::Cueschanged)
        return false;

    const Dialogs::Answer answer = Dialogs::ask({
        .text = "Window is closing and there maybe changes that will be lost.\n"
                "Click Cancel to stop closing or select a Save option",
        .explanation = "If you don't save, your changes will be lost. ",
        .icon = Dialogs::Icon::Caution,
        .action = "Save",
        .cancel = "Cancel",
        .alternate = "Don't Save",
    });
    // True keeps the window open, which happens on Cancel and when a chosen Save stores nothing.
    // Don't Save gives false, and the changes go with the window.
    return answer == Dialogs::Answer::Action ? !SaveCues() : answer == Dialogs::Answer::Cancel;
}

// The model goes with the window, since whatever closed it may still be working on it.
void CallerInfo::Event_Close()
{
    // The timers stop first, so that neither a batch of rows nor a save reminder starts in a
    // window that is closing.
    Timer1->stop();
    Timer15->stop();
    Save15window::dismiss();
    m_desk.switchOff();
    Globals::Cueschanged = false;
    Globals::CueWindowVisible = false;
}
