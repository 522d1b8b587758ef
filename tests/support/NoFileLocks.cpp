#include "support/NoFileLocks.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>

namespace {

std::atomic<bool> missing = false;

bool isLocking(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

} // namespace

// Defined in the test program, these take the place of the system's for the libraries too, and hand every
// call that they do not refuse to the next definition.
extern "C" int flock(int fd, int operation)
{
    if (missing) {
        errno = ENOLCK;
        return -1;
    }
    static const auto next = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return next(fd, operation);
}

extern "C" int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (missing && isLocking(command)) {
        errno = ENOLCK;
        return -1;
    }
    static const auto next = reinterpret_cast<int (*)(int, int, ...)>(dlsym(RTLD_NEXT, "fcntl"));
    return next(fd, command, argument);
}

NoFileLocks::NoFileLocks()
{
    missing = true;
}

NoFileLocks::~NoFileLocks()
{
    missing = false;
}
