#include "ui/main/ExportLock.h"

#include "support/AppTest.h"

#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr ExportLock::Patience brief{.wait = 1500ms, .stale = 400ms};

class ExportLockTest : public testing::Test
{
protected:
    /// A lock as an export writes it, of a process on this computer or on another one.
    void plant(qint64 pid, const QString& host, const QByteArray& machine) const
    {
        writeFile(lock, QByteArray::number(pid) + "\nlumivane\n" + host.toUtf8() + '\n' + machine + '\n'
                            + QSysInfo::bootUniqueId() + '\n');
    }

    static qint64 goneProcess()
    {
        QProcess gone;
        gone.start("true", {});
        gone.waitForFinished();
        return gone.processId() > 0 ? gone.processId() : 999'999;
    }

    QTemporaryDir home;
    const QString folder = home.filePath("Gala");
    const QString lock = folder + '/' + ExportLock::fileName;
    const QString elsewhere = "stage-right";
    const bool made = QDir().mkpath(folder);
};

TEST_F(ExportLockTest, WaitsForARunningExportAndSaysWhoseTheFolderIs)
{
    std::optional<ExportLock> running;
    running.emplace(folder, brief);
    ASSERT_EQ(running->take(), std::nullopt);
    ExportLock second(folder, brief);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(second.take(), "Gala is in use by another export");
    EXPECT_GE(std::chrono::steady_clock::now() - start, brief.wait);
    EXPECT_TRUE(running->held() && running->keep());

    // One that finishes while the other waits lets it in.
    std::thread finishing([&running] {
        std::this_thread::sleep_for(300ms);
        running.reset();
    });
    EXPECT_EQ(second.take(), std::nullopt);
    finishing.join();
    EXPECT_TRUE(second.held());

    // A lock of another computer whose export goes on: only the file tells, and it keeps changing.
    QFile::remove(lock);
    plant(4242, elsewhere, "another machine");
    std::atomic<bool> going = true;
    std::thread touching([&] {
        while (going) {
            std::filesystem::last_write_time(lock.toStdString(),
                                             std::filesystem::file_time_type::clock::now());
            std::this_thread::sleep_for(100ms);
        }
    });
    ExportLock third(folder, brief);
    EXPECT_EQ(third.take(), "Gala is in use by an export on " + elsewhere);
    going = false;
    touching.join();
    EXPECT_EQ(readFile(lock).left(5), "4242\n");
}

TEST_F(ExportLockTest, TakesOverALockThatAKillLeftAndNothingElse)
{
    const struct
    {
        const char* left;
        std::function<void()> plant;
        bool atOnce;
    } cases[]{
        {"by a process of this computer that has gone",
         [&] { plant(goneProcess(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId()); }, true},
        {"by another computer, unchanged since", [&] { plant(4242, elsewhere, "another machine"); }, false},
        {"half made", [&] { writeFile(lock, ""); }, false},
    };
    for (const auto& left : cases) {
        left.plant();
        ExportLock next(folder, brief);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(next.take(), std::nullopt) << left.left;
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(left.atOnce ? waited < brief.stale : waited >= brief.stale) << left.left;
        EXPECT_TRUE(next.held()) << left.left;
    }

    // A file of the user's that bears the lock's name is no lock, and stays.
    writeFile(lock, "my notes");
    ExportLock next(folder, brief);
    EXPECT_EQ(next.take(), QString("Gala/") + ExportLock::fileName + " is no lock of an export's");
    EXPECT_EQ(readFile(lock), "my notes");
}

TEST_F(ExportLockTest, KnowsWhenAnotherExportHasTakenItsLock)
{
    ExportLock first(folder, brief);
    ASSERT_EQ(first.take(), std::nullopt);
    // Another computer took the lock for one that a kill left, while this export stood still.
    QFile::remove(lock);
    plant(4242, elsewhere, "another machine");
    EXPECT_FALSE(first.held());
    std::this_thread::sleep_for(1100ms);
    EXPECT_FALSE(first.keep());
    EXPECT_EQ(readFile(lock).left(5), "4242\n");
}

} // namespace
