/*
 * Counts thread refusals from before Qt starts, then runs the program.
 */
#include "app/App.h"
#include "platform/ThreadRefusals.h"

int main(int argc, char* argv[])
{
    const ThreadRefusals refusals;
    App app(argc, argv, refusals);
    attempt([&app] { app.Event_Open(); });
    return app.end(App::exec());
}
