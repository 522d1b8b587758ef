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
#include "ui/common/Pictures.h"

#include <cstdlib>

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(Product::name);
    setApplicationVersion(Globals::Version);
    setOrganizationName(Product::maker);
    setDesktopFileName("lumivane");
    PoolThreads::keep(); // Before anything is painted, while the machine still gives threads.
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
