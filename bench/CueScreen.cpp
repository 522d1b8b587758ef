/*
 * Opens the cue screen on a show and runs the event loop by hand until the loading timer has
 * stopped, filling rows as soon as there is a model.
 */
#include "CueScreen.h"

#include <QCoreApplication>
#include <QTimer>

std::unique_ptr<CallerInfo> openCueScreen(const ShowShape& shape)
{
    loadShow(shape);
    auto screen = std::make_unique<CallerInfo>();
    screen->show();
    screen->showNormal();
    screen->resize(1280, 800);

    auto* loading = screen->findChild<QTimer*>("Timer1");
    for (loading->start(0); loading->isActive(); QCoreApplication::processEvents()) {
        if (screen->model())
            screen->grid().UpdateListBoxes();
    }
    return screen;
}
