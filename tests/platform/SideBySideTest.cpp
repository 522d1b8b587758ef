#include "platform/SideBySide.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

namespace {

using testing::Each;
using testing::Ne;

TEST(SideBySideTest, TasksRunElsewhereAndHandTheirJobsToTheWaitingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    int breaths = 0;
    SideBySide crew([&] { ++breaths; }, 4);

    std::mutex lock;
    std::multiset<std::size_t> done;
    std::set<std::thread::id> taskThreads;
    std::vector<std::thread::id> jobThreads;
    crew.run(40, [&](std::size_t index) {
        {
            const std::scoped_lock hold(lock);
            done.insert(index);
            taskThreads.insert(std::this_thread::get_id());
        }
        if (index % 10 == 0) {
            // The waiting thread breathes meanwhile, and runs one job at a time.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            EXPECT_TRUE(crew.onCaller([&] { jobThreads.push_back(std::this_thread::get_id()); }));
        }
    });

    EXPECT_EQ(done.size(), 40);
    EXPECT_EQ(std::set(done.begin(), done.end()).size(), 40);
    EXPECT_LE(taskThreads.size(), 4);
    EXPECT_THAT(taskThreads, Each(Ne(caller)));
    EXPECT_EQ(jobThreads, std::vector(4, caller));
    EXPECT_GT(breaths, 0);
    EXPECT_FALSE(crew.stopped());
}

TEST(SideBySideTest, TheFirstFailureStopsTheRestAndComesBackToTheCaller)
{
    SideBySide crew([] {}, 3);
    std::atomic<int> started = 0;
    std::atomic<bool> lateJobRan = false;
    std::atomic<bool> jobRefused = false;
    const auto run = [&] {
        crew.run(1000, [&](std::size_t index) {
            ++started;
            if (index == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50)); // The others are under way.
                throw std::runtime_error("sheet 0");
            }
            // They notice the stop, and their jobs are no longer done.
            while (!crew.stopped())
                std::this_thread::yield();
            if (!crew.onCaller([&] { lateJobRan = true; }))
                jobRefused = true;
            throw std::runtime_error("a later failure");
        });
    };

    EXPECT_THROW(
        try { run(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "sheet 0");
            throw;
        },
        std::runtime_error);
    EXPECT_LE(started, 3);
    EXPECT_TRUE(crew.stopped());
    EXPECT_TRUE(jobRefused);
    EXPECT_FALSE(lateJobRan);

    // The next run starts afresh.
    std::atomic<int> again = 0;
    crew.run(10, [&](std::size_t) { ++again; });
    EXPECT_EQ(again, 10);
}

TEST(SideBySideTest, AJobThatThrowsFailsItsTaskOnly)
{
    SideBySide crew([] {}, 2);
    std::atomic<int> caught = 0;
    crew.run(4, [&](std::size_t) {
        try {
            crew.onCaller([] { throw std::logic_error("refused"); });
        } catch (const std::logic_error&) {
            ++caught;
        }
    });
    EXPECT_EQ(caught, 4);
}

} // namespace
