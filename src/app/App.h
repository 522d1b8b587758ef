#pragma once

#include "app/DataFolderLock.h"
#include "app/LastResort.h"

#include <QApplication>

class App : public QApplication
{
public:
    App(int& argc, char** argv);

    /// Prepares what every window needs, and shows the splash.
    void Event_Open();

    /// The net under every handler: no exception gets past it into the event loop.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// As the user would: the cue screen asks about unsaved cues, and its Cancel keeps the program open.
    static void quitProgram();
    [[noreturn]] static void endProgram();

    LastResort m_lastResort{&App::endProgram};
    DataFolderLock m_dataLock;
};
