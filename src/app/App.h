#pragma once

#include "app/DataFolderLock.h"
#include "app/LastResort.h"

#include <QApplication>

class ThreadRefusals;

class App : public QApplication
{
public:
    /// `refusals` counts from before the application is made, which starts the first of Qt's threads. When
    /// the system refuses one that every window needs, says so on the error output and ends the program.
    App(int& argc, char** argv, const ThreadRefusals& refusals);

    /// Prepares what every window needs, and shows the splash.
    void Event_Open();

    /// The net under every handler: no exception gets past it into the event loop.
    bool notify(QObject* receiver, QEvent* event) override;

    /// Once the event loop has returned with `status`: returns it, for the program to end as Qt ends it, or
    /// closes what the program holds and ends it here where Qt's end would never come.
    int end(int status);

private:
    /// As the user would: the cue screen asks about unsaved cues, and its Cancel keeps the program open.
    static void quitProgram();
    [[noreturn]] static void endProgram();

    LastResort m_lastResort{&App::endProgram};
    DataFolderLock m_dataLock;
    int m_lostPoolThreads = 0;
};
