/*
 * Runs an import as a state machine. selectFile() hands the reading to a thread, CreateTimer polls
 * for its result, and ImportTimer then writes the entries slice by slice between events until the
 * last slice commits. State changes go through enter(), which also starts and stops the timers,
 * drops the writer and sets the controls, so these cannot drift apart. A failure leads back to
 * Ready, where another file can be chosen.
 */
#include "transfer/ImportSceneWindow.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "platform/Dialogs.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <system_error>

using namespace std::chrono_literals;

namespace {

struct Format
{
    const char* name;
    std::vector<DeskEntry> (*read)(QIODevice& file, const QString& followedList);
};

// The menu is filled in this order and its index looks up the format again, so no item may be
// added to the menu alone. The lambda drops the followed list, which the XML reader does not take.
constexpr Format formats[]{
    {"ETC Family (csv)", &DeskFiles::readCsv},
    {"Grand MA (xml)", [](QIODevice& file, const QString&) { return DeskFiles::readXml(file); }},
};

// With 450 entries, the slices end at 200, 400 and 450, and the third one commits.
constexpr std::size_t entriesPerSlice = 200;
constexpr auto selectAnother = "Select a new file.";

// Runs on the reading thread, and so uses its arguments alone. What it throws is kept in the
// future until watchReading() asks for the result.
std::vector<DeskEntry> readFile(const Format& format, const QString& path, const QString& followedList)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Problem(DeskFiles::noCueData);
    return format.read(file, followedList);
}

} // namespace

ImportSceneWindow::ImportSceneWindow(SideBySide::Starter start)
    : Window({.title = "Import Scenes and Cues", .size = {406, 202}})
    , m_start(std::move(start))
{
    Form form(*this);
    form.label("Import type", {34, 28, 160, 22});
    ImportTypePopup = form.popupMenu({206, 28, 180, 22}, {});
    for (const Format& format : formats)
        ImportTypePopup->addItem(format.name);

    form.add<QGroupBox>({26, 62, 360, 85}, "Status");
    // Room for a message of the database, which comes only while the bar is hidden.
    StatusLabel = form.label({}, {46, 92, 320, 50}, {.align = Qt::AlignTop, .multiline = true});
    CountProgress = form.add<QProgressBar>({46, 118, 320, 11});
    CountProgress->setTextVisible(false);

    ImportButton = form.button("Select Import File", {34, 162, 163, 20}, [this] { selectFile(); });
    CancelButton = form.button("Cancel", {306, 162, 80, 20}, [this] { close(); });
    CancelButton->setToolTip("Exit");

    CreateTimer.callOnTimeout([this] { attempt([this] { watchReading(); }); });
    ImportTimer.callOnTimeout([this] { attempt([this] { writeSlice(); }); });
    CloseTimer.callOnTimeout(this, &QWidget::close);
    enter(State::Ready, "Select type and file");
}

void ImportSceneWindow::Event_Close()
{
    // Rolls back before the geometry is saved, which would join the transaction.
    enter(State::Ready, {});
}

void ImportSceneWindow::enter(State state, const QString& status)
{
    // Each timer belongs to one state, so entering a state stops the timers of the others.
    const auto run = [state](QTimer& timer, State during, std::chrono::milliseconds period) {
        state == during ? timer.start(period) : timer.stop();
    };
    run(CreateTimer, State::Reading, 100ms);
    run(ImportTimer, State::Writing, 0ms);
    run(CloseTimer, State::Done, 5s);
    // Destroying a writer that has not committed rolls its transaction back. On the way to Done
    // the commit has already happened, so nothing is lost.
    if (state != State::Writing)
        m_writer.reset();

    const bool busy = state == State::Reading || state == State::Writing;
    StatusLabel->setText(status);
    // A range from 0 to 0 turns the bar into a busy indicator, as the number of entries is unknown
    // while reading.
    CountProgress->setRange(0, state == State::Writing ? int(CueArr.size()) : 0);
    CountProgress->setValue(0);
    CountProgress->setVisible(busy);
    ImportButton->setEnabled(state == State::Ready);
    CancelButton->setEnabled(!busy);
}

void ImportSceneWindow::selectFile()
{
    // The writer needs a first spot for the details of the cues, so an import without one ends
    // here.
    OurSpots = Globals::GetSpotsCommon(Globals::CurrentShow.value().ID, DataBaseModule::MyDB());
    if (OurSpots.empty()) {
        Dialogs::tell("Define a spot before importing cues");
        close();
        return;
    }

    const QString path = Dialogs::choosePath({});
    if (!QFileInfo(path).isFile()) {
        enter(State::Ready, DeskFiles::noCueData);
        return;
    }
    // A packaged task can only be moved; sharing it makes the lambda copyable and keeps the task
    // alive until the thread has run it. Format, path and list number are copied now, so the
    // thread reads neither the window nor Globals.
    const auto reading = std::make_shared<std::packaged_task<std::vector<DeskEntry>()>>(
        [format = formats[ImportTypePopup->currentIndex()], path, list = Globals::OSCConfig.CueListID] {
            return readFile(format, path, list);
        });
    std::future<std::vector<DeskEntry>> entries = reading->get_future();
    try {
        m_reader = m_start([reading] { (*reading)(); });
    } catch (const std::system_error&) {
        // Nothing has been read, let alone written.
        enter(State::Ready, "No thread could be started to read the file.");
        return;
    }
    m_reading = std::move(entries);
    enter(State::Reading, "Reading file entries, please wait ....");
}

void ImportSceneWindow::watchReading()
{
    // A wait of no length only asks, and so never blocks the events.
    if (m_reading.wait_for(0s) != std::future_status::ready)
        return;

    // Where a file that is refused, or holds no cue, leaves us.
    enter(State::Ready, selectAnother);
    // Rethrows here, on the user-interface thread, whatever the reading threw. The controls are
    // already back in Ready by then.
    CueArr = m_reading.get();
    ImportLoopCtr = 0;
    if (!CueArr.empty())
        enter(State::Writing, "Entries to import : " + QString::number(CueArr.size()));
}

void ImportSceneWindow::writeSlice()
{
    try {
        // Made with the first slice, inside the try, so that a transaction that cannot be opened
        // is reported like a failed write.
        if (!m_writer)
            m_writer = std::make_unique<CueListWriter>(OurSpots.front(), DataBaseModule::MyDB());

        const std::size_t end = std::min(ImportLoopCtr + entriesPerSlice, CueArr.size());
        for (; ImportLoopCtr < end; ++ImportLoopCtr)
            m_writer->write(CueArr[ImportLoopCtr]);
        CountProgress->setValue(int(ImportLoopCtr));

        if (ImportLoopCtr == CueArr.size()) {
            // Must come before Done is entered, which destroys the writer.
            m_writer->commit();
            enter(State::Done, "Import complete ...");
        }
    } catch (const Problem& problem) {
        enter(State::Ready, problem.text());
    } catch (...) {
        enter(State::Ready, selectAnother); // Rolls back before the message shows.
        throw;
    }
}
