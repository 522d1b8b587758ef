/*
 * Checks how exports share a folder through one lock file: who waits, who takes over, and what is
 * left alone. `take` repeats attempts until the lock is held or refused, while the tests plant
 * files in its place, run other holders on threads or switch file locks off. A lock counts as left
 * behind either at once, when its process on this computer is gone, or after a time without
 * change. The last test covers the holder's side, which must keep the file fresh and notice when
 * it has lost it.
 */
#include "ui/main/ExportLock.h"

#include "support/AppTest.h"
#include "support/NoFileLocks.h"
#include "support/RefusedThreads.h"
#include "support/Spawn.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Short times for the tests. `stale` must stay well below `wait`, or a lock left behind would be
// refused before it could be taken over.
constexpr ExportLock::Patience brief{.wait = 1500ms, .stale = 400ms};

/// Tries until the lock is held or refused, as the export's waiting box does. Empty once held, else why not.
std::optional<QString> take(ExportLock& lock)
{
    for (;;) {
        switch (lock.attempt()) {
        case ExportLock::Turn::Held:
            return std::nullopt;
        case ExportLock::Turn::Refused:
            return lock.refusal();
        case ExportLock::Turn::Waiting:
            // Much shorter than the 400 ms of `stale`, so the measured waiting times are hardly
            // blurred by the pause.
            std::this_thread::sleep_for(50ms);
            break;
        }
    }
}

class ExportLockTest : public testing::Test
{
protected:
    /// A lock as an export writes it, of a process on this computer or on another one.
    void plant(qint64 pid, const QString& host, const QByteArray& machine) const
    {
        // One value a line: process, program, computer, machine id and boot id. The boot id is
        // this computer's even when the host is another.
        writeFile(lock, QByteArray::number(pid) + "\nlumivane\n" + host.toUtf8() + '\n' + machine + '\n'
                            + QSysInfo::bootUniqueId() + '\n');
    }

    /// What stands at a path, without following a link: its kind, where a link leads, and a file's content.
    static QString standing(const QString& path)
    {
        struct stat item
        {
        };
        // lstat looks at the link itself, where stat would report what it leads to.
        if (::lstat(QFile::encodeName(path).constData(), &item) != 0)
            return "nothing";
        const QFileInfo info(path);
        // The mode in octal holds both kind and permissions. Content is read from regular files
        // only, as opening a pipe without a writer would block.
        return QString::number(item.st_mode, 8) + ' ' + info.symLinkTarget() + ' '
               + (S_ISREG(item.st_mode) ? QString::fromUtf8(readFile(path)) : QString());
    }

    // Gives the number of a process that has ended. Without waitpid it would stay as a zombie and
    // its number would still count as taken.
    static qint64 goneProcess()
    {
        const pid_t gone = spawn("true", {});
        if (gone <= 0)
            return 999'999;
        ::waitpid(gone, nullptr, 0);
        return gone;
    }

    // The members below are built in this order, each from the one before, and `made` creates the
    // folder last.
    QTemporaryDir home;
    const QString folder = home.filePath("Gala");
    const QString lock = folder + '/' + ExportLock::fileName;
    const QString elsewhere = "stage-right";
    const bool made = QDir().mkpath(folder);
};

TEST_F(ExportLockTest, WaitsForARunningExportAndSaysWhoseTheFolderIs)
{
    std::optional<ExportLock> running;
    // Held in an optional so that the thread below can end this export while the test is waiting.
    running.emplace(folder, brief);
    ASSERT_EQ(take(*running), std::nullopt);
    // Earlier copies of the program, here and on other computers, read it as one of theirs.
    qint64 pid = 0;
    QString host;
    QString program;
    ASSERT_TRUE(QLockFile(lock).getLockInfo(&pid, &host, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(host, QSysInfo::machineHostName());
    EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ExportLock second(folder, brief);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(take(second), "Gala is in use by another export");
    EXPECT_GE(std::chrono::steady_clock::now() - start, brief.wait);
    EXPECT_TRUE(running->held() && running->keep());

    // One that finishes while the other waits lets it in.
    std::thread finishing([&running] {
        // Well within the 1500 ms that `second` waits. The release needs its own thread, since
        // `take` blocks this one.
        std::this_thread::sleep_for(300ms);
        running.reset();
    });
    // The same object was refused before and can try again, with a new wait.
    EXPECT_EQ(take(second), std::nullopt);
    finishing.join();
    EXPECT_TRUE(second.held());

    // The lock of an earlier copy that runs here is one to wait for too.
    QFile::remove(lock);
    {
        QLockFile earlier(lock);
        // A timeout of 0 tries once and does not wait.
        ASSERT_TRUE(earlier.tryLock(0));
        ExportLock waiting(folder, brief);
        EXPECT_EQ(take(waiting), "Gala is in use by another export");
    }

    // A lock of another computer whose export goes on: only the file tells, and it keeps changing.
    QFile::remove(lock);
    plant(4242, elsewhere, "another machine");
    // Atomic because the test thread clears it while the other one reads it.
    std::atomic<bool> going = true;
    std::thread touching([&] {
        while (going) {
            // Touched every 100 ms, so the file never goes 400 ms without change and the waiter
            // must give up after its full wait.
            std::filesystem::last_write_time(lock.toStdString(),
                                             std::filesystem::file_time_type::clock::now());
            std::this_thread::sleep_for(100ms);
        }
    });
    ExportLock third(folder, brief);
    EXPECT_EQ(take(third), "Gala is in use by an export on " + elsewhere);
    // Cleared before the join, or the thread would never end.
    going = false;
    touching.join();
    // The refused export has not written over the other computer's lock.
    EXPECT_EQ(readFile(lock).left(5), "4242\n");
}

TEST_F(ExportLockTest, TakesOverALockThatAKillLeftAndNoLockThatLives)
{
    const QString host = QSysInfo::machineHostName();
    const QByteArray machine = QSysInfo::machineUniqueId();
    int guarding = -1; // A file lock that a live holder on another computer keeps.
    // AtOnce means before `stale` has passed, OnceStale not before it, and Never that the wait
    // ends in a refusal.
    enum When { AtOnce, OnceStale, Never };
    // A lock naming this running process appears twice. Where file locks work, nobody holds one on
    // it, so it is taken at once; without them only the running process number is left to go by,
    // and it is never taken.
    const struct
    {
        const char* left;
        std::function<void()> plant;
        bool noFileLocks;
        When taken;
    } cases[]{
        {"by a process of this computer that has gone", [&] { plant(goneProcess(), host, machine); }, false,
         AtOnce},
        {"by a process of this computer whose number a running program has taken since",
         [&] { plant(QCoreApplication::applicationPid(), host, machine); }, false, AtOnce},
        {"by another computer, unchanged since", [&] { plant(4242, elsewhere, "another machine"); }, false,
         OnceStale},
        {"by a computer of this one's name but another machine id",
         [&] { plant(goneProcess(), host, "another machine"); }, false, OnceStale},
        {"half made", [&] { writeFile(lock, ""); }, false, OnceStale},
        {"by another computer that holds a file lock on it",
         [&] {
             plant(4242, elsewhere, "another machine");
             // A flock belongs to the open file, not to the process, so this one stands against
             // the export's own attempt although both run here.
             guarding = ::open(QFile::encodeName(lock).constData(), O_RDONLY);
             ::flock(guarding, LOCK_EX);
         },
         false, Never},
        // A drive without a lock service.
        {"by a process of this computer that has gone, on a drive without file locks",
         [&] { plant(goneProcess(), host, machine); }, true, AtOnce},
        {"by another computer, on a drive without file locks",
         [&] { plant(4242, elsewhere, "another machine"); }, true, OnceStale},
        {"half made, on a drive without file locks", [&] { writeFile(lock, ""); }, true, OnceStale},
        {"by a process of this computer that runs, on a drive without file locks",
         [&] { plant(QCoreApplication::applicationPid(), host, machine); }, true, Never},
    };
    for (const auto& left : cases) {
        left.plant();
        // Read before the attempt, to prove that a refusal changes nothing in the file.
        const QByteArray planted = readFile(lock);
        std::optional<NoFileLocks> noFileLocks;
        if (left.noFileLocks)
            noFileLocks.emplace();
        // Built after the lock is planted and file locks are switched off, as the case describes
        // the state that an export finds.
        ExportLock next(folder, brief);
        const auto start = std::chrono::steady_clock::now();
        const std::optional<QString> refused = take(next);
        const auto waited = std::chrono::steady_clock::now() - start;
        if (left.taken == Never) {
            EXPECT_TRUE(refused && refused->contains("is in use by")) << left.left;
            EXPECT_EQ(readFile(lock), planted) << left.left;
        } else {
            EXPECT_EQ(refused, std::nullopt) << left.left;
            EXPECT_TRUE(left.taken == AtOnce ? waited < brief.stale : waited >= brief.stale) << left.left;
            EXPECT_TRUE(next.held()) << left.left;
        }
        // Closing gives up the file lock, and the exchange resets the number so that the next case
        // does not close it again.
        if (guarding >= 0)
            ::close(std::exchange(guarding, -1));
        if (left.taken == Never)
            QFile::remove(lock);
    }
}

// Whatever stands at the lock's path without being a lock must be refused sooner than a running
// export would be, and neither it nor a link's target may change.
TEST_F(ExportLockTest, LeavesWhatIsNoLockAsItStandsAndSaysSoWithinItsWait)
{
    const QString notes = home.filePath("notes.txt");
    writeFile(notes, "my notes");
    const QString leftLock = home.filePath("Other/.export-lock");
    // Names a process that has gone, so in its own folder it would be there for the taking.
    // Reached through a link it must stay.
    writeFile(leftLock, QByteArray::number(goneProcess()) + "\nlumivane\n"
                            + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId()
                            + '\n');
    const struct
    {
        const char* what;
        std::function<bool()> make;
    } cases[]{
        {"a file of the user's", [&] { return QFile(notes).copy(lock); }},
        {"a link to nothing", [&] { return QFile::link(folder + "/gone", lock); }},
        {"a link to itself", [&] { return QFile::link(lock, lock); }},
        {"a link to a lock that a kill left elsewhere", [&] { return QFile::link(leftLock, lock); }},
        {"a link to a file of the user's", [&] { return QFile::link(notes, lock); }},
        {"a folder", [&] { return QDir().mkdir(lock); }},
        {"a device",
         [&] { return ::mknod(QFile::encodeName(lock).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
        {"a named pipe", [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }},
    };
    for (const auto& item : cases) {
        if (!item.make())
            continue; // No rights to make a device here.
        const QString before = standing(lock);
        // Both link targets are recorded in each case, because writing through a link would change
        // them and not the link.
        const QString beforeElsewhere = standing(leftLock) + standing(notes);
        ExportLock next(folder, brief);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(take(next), QString("Gala/") + ExportLock::fileName + " is no lock of an export's")
            << item.what;
        // Also catches an attempt that hangs, as a plain open for reading does on a named pipe
        // without a writer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, brief.wait) << item.what;
        EXPECT_FALSE(next.held()) << item.what;
        EXPECT_EQ(standing(lock), before) << item.what;
        EXPECT_EQ(standing(leftLock) + standing(notes), beforeElsewhere) << item.what;
        // QFile::remove does not remove a folder, so the folder case needs rmdir to clear the path
        // for the next one.
        if (!QFile::remove(lock))
            QDir().rmdir(lock);
    }
}

TEST_F(ExportLockTest, KeepsItsLockFreshWhileItWorksAndKnowsWhenAnotherExportHasTakenIt)
{
    // Makes a new QFileInfo each time, since an existing one may answer from its cache.
    const auto touched = [this] { return QFileInfo(lock).lastModified(); };
    {
        // A machine that gives no thread leaves the touching to the export's steps.
        const RefusedThreads refused;
        ExportLock alone(folder, brief);
        ASSERT_EQ(take(alone), std::nullopt);
        const QDateTime made = touched();
        // Over a second, so that a new time shows even on a file system that counts whole seconds.
        std::this_thread::sleep_for(1100ms);
        EXPECT_EQ(touched(), made);
        // With no thread at work, this call is what renews the file's time.
        EXPECT_TRUE(alone.keep());
        EXPECT_GT(touched(), made);
    }

    // One long step, longer than a waiter elsewhere waits for a change.
    ExportLock first(folder, brief);
    ASSERT_EQ(take(first), std::nullopt);
    const QDateTime made = touched();
    // No call is made to `first` meanwhile, so the newer time must come from work in the
    // background.
    std::this_thread::sleep_for(1300ms);
    EXPECT_GT(touched(), made) << "Touched while the export did not call";

    // Another computer took the lock for one that a kill left, while this export stood still.
    QFile::remove(lock);
    plant(4242, elsewhere, "another machine");
    EXPECT_FALSE(first.held());
    // Gives the background touching time to act on the planted file before its content is checked.
    std::this_thread::sleep_for(1100ms);
    // A lost lock is reported and not taken back: the file still names process 4242.
    EXPECT_FALSE(first.keep());
    EXPECT_EQ(readFile(lock).left(5), "4242\n");
}

} // namespace
