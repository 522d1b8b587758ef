/*
 * Slips a step in before a rename. The constructor arms it in state shared by the whole program,
 * and the replaced rename() takes it out when the target's folder matches, runs it and then calls
 * the system's function.
 */
#include "support/BeforeRename.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>

namespace {

std::mutex guard;
QString into;
std::function<void()> pending;
bool done = false;

} // namespace

// Defined in the test program, this takes the place of the system's for the libraries too.
extern "C" int rename(const char* from, const char* to)
{
    std::function<void()> step;
    {
        const std::lock_guard hold(guard);
        if (pending
            && QFileInfo(QFileInfo(QFile::decodeName(to)).absolutePath()).canonicalFilePath() == into) {
            step = std::exchange(pending, {});
            done = true;
        }
    }
    // Run after the lock is released, so the step may rename files or ask ran() itself without a
    // deadlock.
    if (step)
        step();
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

BeforeRename::BeforeRename(const QString& folder, std::function<void()> step)
{
    const std::lock_guard hold(guard);
    into = QFileInfo(folder).canonicalFilePath();
    pending = std::move(step);
    done = false;
}

BeforeRename::~BeforeRename()
{
    const std::lock_guard hold(guard);
    pending = {};
}

bool BeforeRename::ran() const
{
    const std::lock_guard hold(guard);
    return done;
}
