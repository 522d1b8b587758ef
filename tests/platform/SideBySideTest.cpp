#include "platform/SideBySide.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <system_error>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ne;

// A run that never ends would hold up every test after it, so this ends the program instead.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_changed.wait_for(lock, limit, [this] { return m_done; })) {
                std::fputs("The run has not ended\n", stderr);
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::jthread m_thread; // Last, so that it starts when the rest is ready.
};

// Gives `limit` threads and then no more, as a machine short of them does.
SideBySide::Starter startingOnly(int limit)
{
    return [limit, started = 0](std::function<void()> body) mutable {
        if (started++ >= limit) {
            // By now the threads that started are waiting for their first answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::jthread(std::move(body));
    };
}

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

TEST(SideBySideTest, EveryRunEndsHoweverFewTasksItHas)
{
    const Watchdog watchdog(std::chrono::seconds(60));
    // Tasks that end at once let the first threads finish them all before the last have started.
    for (const int threads : {5, 15}) {
        SideBySide crew([] {}, threads);
        for (int round = 0; round < 100; ++round) {
            for (const std::size_t count :
                 {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(40)}) {
                std::atomic<std::size_t> done = 0;
                crew.run(count, [&](std::size_t) { ++done; });
                ASSERT_EQ(done, count) << threads << " threads, round " << round;
            }
        }
    }
}

TEST(SideBySideTest, AJobStillWaitingWhenTheRunFailsIsAnsweredAsNotRun)
{
    const Watchdog watchdog(std::chrono::seconds(60));
    SideBySide crew([] {}, 3);
    std::atomic<bool> callerBusy = false;
    std::atomic<bool> lateJobRan = false;
    std::atomic<bool> lateJobRefused = false;
    EXPECT_THROW(crew.run(3,
                          [&](std::size_t index) {
                              if (index == 0) {
                                  // Keeps the waiting thread until the run has failed.
                                  EXPECT_TRUE(crew.onCaller([&] {
                                      callerBusy = true;
                                      while (!crew.stopped())
                                          std::this_thread::yield();
                                  }));
                                  return;
                              }
                              while (!callerBusy)
                                  std::this_thread::yield();
                              if (index == 1) {
                                  lateJobRefused = !crew.onCaller([&] { lateJobRan = true; });
                                  return;
                              }
                              std::this_thread::sleep_for(
                                  std::chrono::milliseconds(50)); // The job is queued.
                              throw std::runtime_error("sheet 2");
                          }),
                 std::runtime_error);
    EXPECT_TRUE(lateJobRefused);
    EXPECT_FALSE(lateJobRan);

    // The next run serves its jobs again.
    std::atomic<int> served = 0;
    crew.run(4, [&](std::size_t) { EXPECT_TRUE(crew.onCaller([&] { ++served; })); });
    EXPECT_EQ(served, 4);
}

// Run on its own, as the tests are, this is the program's first run, and all its threads finish their first
// task at once.
TEST(SideBySideTest, ThreadsThatFinishTheFirstTasksTogetherLeaveTheHeapWhole)
{
    constexpr int threads = 15;
    SideBySide crew([] {}, threads);
    std::atomic<int> started = 0;
    crew.run(threads, [&](std::size_t) {
        ++started;
        while (started < threads)
            std::this_thread::yield();
    });
    EXPECT_EQ(started, threads);
}

} // namespace

namespace {

TEST(SideBySideTest, AMachineShortOfThreadsRunsTheTasksOnThoseItGives)
{
    const Watchdog watchdog(std::chrono::seconds(60));
    const std::thread::id caller = std::this_thread::get_id();
    for (const int threads : {2, 5, 15}) {
        for (const int given : {0, 1, threads - 1}) {
            int breaths = 0;
            SideBySide crew([&] { ++breaths; }, threads, startingOnly(given));
            std::mutex lock;
            std::set<std::size_t> done;
            std::set<std::thread::id> taskThreads;
            int questions = 0;
            // Each asks the waiting thread a question, as a sheet whose logo is missing does; the first is
            // asked while the next thread is still being started.
            crew.run(20, [&](std::size_t index) {
                {
                    const std::scoped_lock hold(lock);
                    done.insert(index);
                    taskThreads.insert(std::this_thread::get_id());
                }
                EXPECT_TRUE(crew.onCaller([&] {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    ++questions;
                }));
            });

            const std::string run = std::to_string(given) + " of " + std::to_string(threads) + " threads";
            EXPECT_EQ(done.size(), 20) << run;
            EXPECT_EQ(questions, 20) << run;
            if (given == 0) {
                EXPECT_THAT(taskThreads, ElementsAre(caller)) << run;
                EXPECT_GT(breaths, 0) << run << ": the window is kept alive between tasks";
            } else {
                EXPECT_THAT(taskThreads, Each(Ne(caller))) << run;
            }
            EXPECT_LE(taskThreads.size(), std::size_t(std::max(given, 1))) << run;
        }
    }
}

TEST(SideBySideTest, OnTheCallingThreadAloneTheFirstRefusedQuestionEndsTheRun)
{
    SideBySide crew([] {}, 4, startingOnly(0));
    int started = 0;
    EXPECT_THROW(crew.run(10,
                          [&](std::size_t) {
                              ++started;
                              crew.onCaller([] { throw std::runtime_error("Cancel"); });
                          }),
                 std::runtime_error);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(crew.stopped());
}

} // namespace
