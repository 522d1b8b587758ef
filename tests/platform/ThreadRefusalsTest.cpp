/*
 * Checks that a counter sees the refused thread starts of its own lifetime, also when counters are
 * nested, and that a new one starts at zero.
 */
#include "platform/ThreadRefusals.h"

#include "support/RefusedThreads.h"

#include <QThread>

#include <gtest/gtest.h>

TEST(ThreadRefusalsTest, CountsTheStartsThatTheSystemRefusesQt)
{
    const ThreadRefusals outer;
    {
        const ThreadRefusals refusals;
        // Refuses one start, so the first thread fails and the second runs.
        const RefusedThreads machine(1);
        QThread refused;
        refused.start();
        EXPECT_FALSE(refused.isRunning());
        EXPECT_EQ(machine.refused(), 1);

        QThread given;
        given.start();
        EXPECT_TRUE(given.isRunning());
        given.quit();
        given.wait();
        EXPECT_EQ(refusals.count(), 1);
    }
    const ThreadRefusals later;
    EXPECT_EQ(later.count(), 0);
    EXPECT_EQ(outer.count(), 1);
}
