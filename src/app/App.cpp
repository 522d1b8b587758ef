#include "app/App.h"

#include "app/DebugObjectsWin.h"
#include "app/Frontpage.h"
#include "cues/screen/CallerInfo.h"
#include "data/DataBaseModule.h"
#include "platform/Appearance.h"
#include "platform/LiveObjects.h"
#include "platform/Paths.h"
#include "platform/PoolThreads.h"
#include "platform/Product.h"
#include "platform/ThreadRefusals.h"
#include "ui/common/Pictures.h"

#include <QThreadPool>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QDBusConnection>
#endif

#include <cstdio>
#include <cstdlib>

namespace {

// Besides the thread that reads the display's events, which the application starts as it is made, every
// window needs the thread that serves the desktop's message bus. Qt 6.4 starts that one when something first
// asks for the bus, as the accessibility bridge does at the first text that a window sets, and then waits on
// it for the answer: when the system refused that thread, the wait never ends. A connection asked for by a
// name that none has starts the thread without waiting on it, so it starts before the pool takes what the
// machine has left.
void startBusThread()
{
#if QT_CONFIG(accessibility_atspi_bridge)
    [[maybe_unused]] const QDBusConnection none(QStringLiteral("lumivane-start"));
#endif
}

// With no window that could show it, the reason goes to the error output, the only place left to tell it.
[[noreturn]] void refuseToStart()
{
    qCritical("%s cannot start: the system gives it too few threads, as a computer at its limit of processes "
              "does. Close other programs and start it again.",
              qUtf8Printable(Product::name));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

App::App(int& argc, char** argv, const ThreadRefusals& refusals)
    : QApplication(argc, argv)
{
    setApplicationName(Product::name);
    setApplicationVersion(Globals::Version);
    setOrganizationName(Product::maker);
    setDesktopFileName("lumivane");

    // Qt's own threads first: no window can work without them, while the pool works on fewer threads. Without
    // the display's reader a window is shown but hears no key or click; without the bus's thread the first
    // window waits for ever.
    startBusThread();
    if (refusals.any())
        refuseToStart();
    // Before anything is painted, while the machine still gives threads. Qt fills every large area on the
    // pool, so a pool that has no thread at all would leave the first window waiting for ever.
    m_lostPoolThreads = PoolThreads::keep();
    if (m_lostPoolThreads == QThreadPool::globalInstance()->maxThreadCount())
        refuseToStart();
    setFailureHandlers({
        .endProgram = &App::endProgram,
        .unhandledException = std::bind_front(&LastResort::Event_UnhandledException, &m_lastResort),
        .quitProgram = &App::quitProgram,
    });
}

void App::Event_Open()
{
    Appearance::install();
    setWindowIcon(Pictures::logogold128p());
    if (Paths::programFolder().isEmpty())
        throw FatalProblem("There is no Application Data folder on this computer, quitting.");
    // Two programs on one database undo each other's stores. The database is not opened before this.
    switch (m_dataLock.claim(Paths::programFolder())) {
    case DataFolderLock::Outcome::Held:
        break;
    case DataFolderLock::Outcome::HeldElsewhere:
        throw FatalProblem(Product::name + " is already running with this data.");
    case DataFolderLock::Outcome::Unavailable:
        // Nothing can be stored in such a folder either, and the database says so when it is tried.
        qWarning("The data folder takes no lock file, so a second copy of the program would not be noticed");
        break;
    }

    if (Globals::DebugOjects)
        (new debugObjectsWin)->show();
    showWindow<Frontpage>();
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        return true;
    }
}

int App::end(int status)
{
    if (m_lostPoolThreads == 0)
        return status;
    // The application's destructor waits for the global pool to finish its work, which it never does after a
    // refused start (see PoolThreads). Every window has closed with its edits stored or asked about, as on
    // the way to that destructor: what is left is the database, and then the lock that keeps a second copy
    // off it.
    DataBaseModule::CloseLVNDB();
    m_dataLock.release();
    std::fflush(nullptr);
    std::_Exit(status);
}

void App::quitProgram()
{
    // The main window refuses to close before the cue screen has.
    auto* cueScreen = findWindow<CallerInfo>();
    if (!cueScreen || cueScreen->close())
        quit();
}

void App::endProgram()
{
    // The windows save their geometry as they close. If that fails too, we are back here.
    static bool ending = false;
    Globals::ForceQuit = true;
    // A lock may be what is ending the program, and their places are not worth a second wait for it.
    if (DataBaseModule::isOpen())
        DataBaseModule::MyDB().setWaitForLocks(false);
    if (!std::exchange(ending, true))
        closeAllWindows();
    DataBaseModule::CloseLVNDB();

    // Leaving the event loop would return into every command that is waiting for a dialog.
    std::_Exit(EXIT_FAILURE);
}
