#include "platform/SpareThreads.h"

#include "support/RefusedThreads.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

TEST(SpareThreads, AreThereOnlyWhenTheSystemGivesAllOfThemAtOnceAndAreFreeAgainAfterwards)
{
    struct Case
    {
        int refused; ///< How many of the next starts the system refuses; negative for all.
        bool available;
    };
    for (const Case& each : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
        const qsizetype before = threadsOfThisProcess();
        bool available = false;
        {
            const RefusedThreads machine(each.refused);
            available = SpareThreads::available(each.refused < 0 ? 3 : 8);
        }
        EXPECT_EQ(available, each.available) << each.refused;
        // Each has been counted off, so whoever starts threads next finds them free.
        EXPECT_EQ(threadsOfThisProcess(), before) << each.refused;
    }
}
