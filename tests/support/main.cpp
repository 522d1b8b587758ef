#include "platform/Appearance.h"
#include "threads/RaceOnPurpose.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdio>

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);

    // No test sees the user's display or data, even one that forgets its fixture.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + QFileInfo(argv[0]).absolutePath() + "/screen.json").toLocal8Bit());

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Appearance::install();

    // The offscreen platform complains at every window of what it cannot do.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });
    const int result = RUN_ALL_TESTS();

    // For scripts/threads.sh, which insists that ThreadSanitizer still sees a race after all that the tests
    // did in this process, and reads from here whether they passed; the exit status tells whether the
    // program then ended well.
    if (qEnvironmentVariableIsSet("LUMIVANE_RACE_AFTER_TESTS")) {
        std::printf("The tests ended with status %d; a race on purpose follows.\n", result);
        std::fflush(stdout);
        raceOnPurpose();
    }
    return result;
}
