#include "app/App.h"

int main(int argc, char* argv[])
{
    App app(argc, argv);
    attempt([&app] { app.Event_Open(); });
    return App::exec();
}
