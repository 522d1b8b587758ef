#include "app/App.h"

#include "app/DebugObjectsWin.h"
#include "app/Frontpage.h"
#include "cues/screen/CallerInfo.h"
#include "data/DataBaseModule.h"
#include "platform/Appearance.h"
#include "platform/LiveObjects.h"
#include "platform/Paths.h"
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
