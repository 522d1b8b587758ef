/*
 * Checks that a data folder has one holder at a time, across processes and within one, and that it
 * is free again after a kill or a normal release.
 */
#include "app/DataFolderLock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using Outcome = DataFolderLock::Outcome;

namespace {

/// Another program that holds the folder until it is killed, as a crash would end it.
pid_t holdElsewhere(const QString& folder)
{
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        DataFolderLock lock;
        // The answer goes through the pipe, and the parent's read waits for it, so the parent
        // cannot claim the folder too early.
        const char held = lock.claim(folder) == Outcome::Held ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        // The child must never return, or it would run the rest of the tests as well.
        for (;;)
            pause();
    }
    char held = 0;
    EXPECT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    close(ready[0]);
    close(ready[1]);
    return child;
}

} // namespace

TEST(DataFolderLock, KeepsOutASecondProgramUntilTheFirstHasGoneHoweverItEnded)
{
    const QTemporaryDir home;
    const QString folder = home.filePath("LVN");

    const pid_t first = holdElsewhere(folder);
    EXPECT_EQ(DataFolderLock().claim(folder), Outcome::HeldElsewhere);
    kill(first, SIGKILL);
    // Waits until the process has really ended before the next claim.
    EXPECT_EQ(waitpid(first, nullptr, 0), first);

    {
        DataFolderLock taken;
        EXPECT_EQ(taken.claim(folder), Outcome::Held);
        // A second lock in the same program is refused too, until `taken` goes out of scope.
        EXPECT_EQ(DataFolderLock().claim(folder), Outcome::HeldElsewhere);
    }
    EXPECT_EQ(DataFolderLock().claim(folder), Outcome::Held);
}
