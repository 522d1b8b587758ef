#include "support/RefusedThreads.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace {

// Negative: every start. The count of refusals is what the test reads.
std::atomic<int> toRefuse = 0;
std::atomic<int> refusals = 0;

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

// Defined in the test program, this takes the place of the system's for the libraries too, and hands every
// start that it does not refuse to the next definition: the sanitizer's, or the system's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*),
                              void* argument)
{
    for (int left = toRefuse.load(); left != 0;) {
        if (left < 0 || toRefuse.compare_exchange_weak(left, left - 1)) {
            refusals.fetch_add(1);
            return EAGAIN;
        }
    }
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return next(thread, attributes, body, argument);
}

RefusedThreads::RefusedThreads(int count)
{
    refusals = 0;
    toRefuse = count;
}

RefusedThreads::~RefusedThreads()
{
    toRefuse = 0;
}

int RefusedThreads::refused() const
{
    return refusals.load();
}
