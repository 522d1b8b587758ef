#include "ui/main/ExportLock.h"

#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#else
#include <QDateTime>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The program is named as its process is, by its file's name.
QByteArray lockText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
           + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
           + QSysInfo::bootUniqueId() + '\n';
}

struct Holder
{
    qint64 pid = 0;
    QString host;
    QByteArray machine;

    /// Only the process of a lock of this computer can be asked whether it still runs. A computer cloned from
    /// another, or one left at a default name, shares the host name of others: its machine id tells them
    /// apart, where the lock has one.
    bool isHere() const
    {
        return host == QSysInfo::machineHostName()
               && (machine.isEmpty() || machine == QSysInfo::machineUniqueId());
    }
};

/// A lock names at least its process and its computer.
std::optional<Holder> holderOf(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (lines.size() < 3 || !number || pid <= 0)
        return std::nullopt;
    return Holder{pid, QString::fromUtf8(lines[2]), lines.value(3).trimmed()};
}

/// What a file lock on the lock file says of its holder.
enum class Guard {
    Free,    ///< None holds one.
    Held,    ///< A holder that lives holds one, wherever the drive's file locks reach.
    Missing, ///< The drive keeps no file locks, so it tells nothing.
};

// The file descriptor of a lock, or of what stands in its place, closed with it.
struct Descriptor
{
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
#ifdef Q_OS_UNIX
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
#else
    QFile file;
#endif
};

} // namespace

#ifdef Q_OS_UNIX

struct ExportLock::Own
{
    Descriptor file;
    dev_t device = 0;
    ino_t node = 0;
};

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Where the drive's file locks work, every holder keeps one on its lock from the moment it is made.
Guard guard(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Guard::Free;
    return errno == EWOULDBLOCK ? Guard::Held : Guard::Missing;
}

void touch(int fd)
{
    ::futimens(fd, nullptr);
}

bool isGone(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

/// What stands at a lock's name.
struct Found
{
    enum Kind { Gone, NoLock, Lock } kind = Gone;
    Descriptor file;
    std::optional<Holder> holder; ///< None for a lock that a kill left empty.
    QString sign; ///< Whatever changes when a holder touches its lock, or when one lock gives way
                  ///< to another.
};

// Only a plain file is opened, and never through a link: a pipe or a device would answer its opening or its
// reading in its own way, or not at all.
void look(const QString& path, Found& found)
{
    struct stat named
    {
    };
    if (::lstat(encoded(path).constData(), &named) != 0) {
        found.kind = errno == ENOENT ? Found::Gone : Found::NoLock;
        return;
    }
    found.kind = Found::NoLock;
    if (!S_ISREG(named.st_mode))
        return;
    found.file.fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened
    {
    };
    if (found.file.fd < 0) {
        found.kind = errno == ENOENT ? Found::Gone : Found::NoLock;
        return;
    }
    if (::fstat(found.file.fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    QByteArray text(1024, Qt::Uninitialized);
    const ssize_t length = ::read(found.file.fd, text.data(), text.size());
    text.truncate(std::max<ssize_t>(length, 0));
    found.holder = holderOf(text);
    if (!found.holder && opened.st_size != 0)
        return;
    found.kind = Found::Lock;
    found.sign = QString("%1.%2/%3/%4/")
                     .arg(opened.st_mtim.tv_sec)
                     .arg(opened.st_mtim.tv_nsec)
                     .arg(opened.st_size)
                     .arg(opened.st_ino)
                 + QString::fromUtf8(text);
}

bool names(const QString& path, dev_t device, ino_t node)
{
    struct stat named
    {
    };
    return ::lstat(encoded(path).constData(), &named) == 0 && named.st_dev == device && named.st_ino == node;
}

} // namespace

bool ExportLock::make()
{
    auto own = std::make_unique<Own>();
    own->file.fd =
        ::open(encoded(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (own->file.fd < 0) {
        if (errno != EEXIST) {
            m_refusal = errno == ENOSPC || WholeFile::diskIsFull(m_folder)
                            ? WholeFile::diskFull
                            : QString("%1 cannot be written to").arg(QDir(m_folder).dirName());
        }
        return false;
    }
    // Before the content: a waiter that finds the file still empty finds it guarded already.
    guard(own->file.fd);
    const QByteArray text = lockText();
    struct stat made
    {
    };
    if (::write(own->file.fd, text.constData(), text.size()) != text.size()
        || ::fstat(own->file.fd, &made) != 0) {
        m_refusal = WholeFile::diskIsFull(m_folder)
                        ? WholeFile::diskFull
                        : QString("%1 cannot be written to").arg(QDir(m_folder).dirName());
        ::unlink(encoded(m_path).constData());
        return false;
    }
    own->device = made.st_dev;
    own->node = made.st_ino;
    m_own = std::move(own);
    return true;
}

// Two exports may find the same lock left at once. Where a file lock guards it, the one that holds the guard
// removes the lock, and the other then finds the new holder's. Where none does, both may remove: the later
// removal may then take the new lock of the earlier one, which finds its lock gone at its next check and
// stops with nothing changed.
bool ExportLock::removeIfStill(const QString& sign, int found)
{
    struct stat now
    {
    };
    if (::fstat(found, &now) != 0 || !names(m_path, now.st_dev, now.st_ino))
        return false;
    Found again;
    look(m_path, again);
    return again.kind == Found::Lock && again.sign == sign && ::unlink(encoded(m_path).constData()) == 0;
}

bool ExportLock::held() const
{
    return m_own && names(m_path, m_own->device, m_own->node);
}

ExportLock::~ExportLock()
{
    m_keeper.reset();
    // A lock that another export has taken over is that export's now.
    if (held())
        ::unlink(encoded(m_path).constData());
}

#else

// Elsewhere the system keeps anyone from removing a file that its holder has open, which guards the lock as a
// file lock does, and a link or a device is no file to read.
struct ExportLock::Own
{
    Descriptor file;
};

namespace {

Guard guard(QFile&)
{
    return Guard::Missing;
}

void touch(QFile& file)
{
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

// Whether a lock of this computer still has its process is seen in its removal, which fails while the process
// holds the file open.
bool isGone(qint64)
{
    return true;
}

struct Found
{
    enum Kind { Gone, NoLock, Lock } kind = Gone;
    Descriptor file;
    std::optional<Holder> holder;
    QString sign;
};

void look(const QString& path, Found& found)
{
    const QFileInfo named(path);
    if (!named.exists() && !named.isSymLink()) {
        found.kind = Found::Gone;
        return;
    }
    found.kind = Found::NoLock;
    if (named.isSymLink() || named.isJunction() || !named.isFile())
        return;
    found.file.file.setFileName(path);
    if (!found.file.file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = found.file.file.read(1024);
    found.holder = holderOf(text);
    if (!found.holder && named.size() != 0)
        return;
    found.kind = Found::Lock;
    found.sign = QString::number(named.lastModified().toMSecsSinceEpoch()) + u'/'
                 + QString::number(named.size()) + u'/' + QString::fromUtf8(text);
}

} // namespace

bool ExportLock::make()
{
    auto own = std::make_unique<Own>();
    own->file.file.setFileName(m_path);
    if (!own->file.file.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
            m_refusal = WholeFile::diskIsFull(m_folder)
                            ? WholeFile::diskFull
                            : QString("%1 cannot be written to").arg(QDir(m_folder).dirName());
        return false;
    }
    const QByteArray text = lockText();
    if (own->file.file.write(text) != text.size() || !own->file.file.flush()) {
        m_refusal = WholeFile::diskFull;
        own->file.file.close();
        QFile::remove(m_path);
        return false;
    }
    m_own = std::move(own);
    return true;
}

bool ExportLock::removeIfStill(const QString& sign, int)
{
    Found again;
    look(m_path, again);
    if (again.kind != Found::Lock || again.sign != sign)
        return false;
    again.file.file.close();
    return QFile::remove(m_path);
}

bool ExportLock::held() const
{
    return m_own && m_own->file.file.isOpen();
}

ExportLock::~ExportLock()
{
    m_keeper.reset();
    if (held()) {
        m_own->file.file.close();
        QFile::remove(m_path);
    }
}

#endif

// Touches the lock every second while it lives, so that a long step (one large copy, or the removal of a
// large staging folder that a kill left) never lets it look left to a waiter that judges by the file alone.
// Touching reaches only this export's own file, even once another export has taken its name over.
class ExportLock::Keeper
{
public:
    explicit Keeper(Own& own)
        : m_thread([&own](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any tick;
            std::unique_lock hold(mutex);
            while (!tick.wait_for(hold, stop, std::chrono::seconds(1),
                                  [&stop] { return stop.stop_requested(); }))
#ifdef Q_OS_UNIX
                touch(own.file.fd);
#else
                touch(own.file.file);
#endif
        })
    {
    }

private:
    std::jthread m_thread;
};

ExportLock::ExportLock(const QString& folder)
    : ExportLock(folder, Patience{})
{
}

ExportLock::ExportLock(const QString& folder, Patience patience)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(fileName))
    , m_patience(patience)
{
}

ExportLock::Turn ExportLock::attempt()
{
    if (m_own)
        return Turn::Held;
    const Clock::time_point now = Clock::now();
    if (!m_start) {
        m_start = now;
        m_unchangedSince = now;
    }
    const QString name = QDir(m_folder).dirName();

    // A lock that has just gone, or that was taken away here, is followed by one more try at once.
    for (int tries = 0; tries < 3; ++tries) {
        m_refusal.clear();
        if (make()) {
            m_touched = now;
            try {
                m_keeper = std::make_unique<Keeper>(*m_own);
            } catch (const std::system_error&) {
                // A machine that gives no thread: keep() then touches the lock between the export's steps,
                // and a step longer than the stale time lets another computer take the lock over. The export
                // notices that before it places anything more, and says so.
            }
            return Turn::Held;
        }
        if (!m_refusal.isEmpty())
            return Turn::Refused;

        Found found;
        look(m_path, found);
        if (found.kind == Found::Gone)
            continue;
        if (found.kind == Found::NoLock) {
            m_refusal = QString("%1 is no lock of an export's").arg(name + u'/' + fileName);
            return Turn::Refused;
        }
        if (found.sign != m_sign) {
            m_sign = found.sign;
            m_unchangedSince = now;
        }
        const bool here = found.holder && found.holder->isHere();
        m_holder = found.holder && !here ? found.holder->host : QString();
#ifdef Q_OS_UNIX
        const Guard guarded = guard(found.file.fd);
        const int opened = found.file.fd;
#else
        const Guard guarded = guard(found.file.file);
        const int opened = 0;
#endif
        // Where file locks work, a holder of this computer keeps one for as long as it lives: a lock that
        // none guards has lost its process, even one whose number another program has taken since.
        const bool left =
            here ? guarded == Guard::Free || (guarded == Guard::Missing && isGone(found.holder->pid))
                 : guarded != Guard::Held && now - m_unchangedSince >= m_patience.stale;
        if (!left || !removeIfStill(found.sign, opened))
            break;
    }

    if (now - *m_start >= m_patience.wait) {
        m_start.reset(); // A later try waits anew.
        m_refusal = m_holder.isEmpty() ? QString("%1 is in use by another export").arg(name)
                                       : QString("%1 is in use by an export on %2").arg(name, m_holder);
        return Turn::Refused;
    }
    return Turn::Waiting;
}

QString ExportLock::holder() const
{
    return m_holder;
}

QString ExportLock::refusal() const
{
    return m_refusal;
}

bool ExportLock::keep()
{
    if (!held())
        return false;
    const Clock::time_point now = Clock::now();
    if (!m_keeper && now - m_touched >= std::chrono::seconds(1)) {
        m_touched = now;
#ifdef Q_OS_UNIX
        touch(m_own->file.fd);
#else
        touch(m_own->file.file);
#endif
    }
    return true;
}
