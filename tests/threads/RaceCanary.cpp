// The race on purpose in a fresh process, for scripts/threads.sh alone: it tells a sanitizer that sees
// nothing at all from one that the tests before it have blinded.

#include "threads/RaceOnPurpose.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    raceOnPurpose();
    return 0;
}
