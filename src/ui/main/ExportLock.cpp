#include "ui/main/ExportLock.h"

#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Whatever changes when a holder touches its lock, or when one lock gives way to another.
QString signOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    QFile lock(path);
    const QByteArray content = lock.open(QIODevice::ReadOnly) ? lock.read(1024) : QByteArray();
    return QString::number(file.lastModified().toMSecsSinceEpoch()) + u'/' + QString::number(file.size())
           + u'/' + QString::fromUtf8(content);
}

} // namespace

ExportLock::ExportLock(const QString& folder)
    : ExportLock(folder, Patience{})
{
}

ExportLock::ExportLock(const QString& folder, Patience patience)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(fileName))
    , m_patience(patience)
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Only the holder's process tells whether it has gone: a lock's age says nothing of it.
    m_lock->setStaleLockTime(0);
}

ExportLock::~ExportLock()
{
    // A lock that another export has taken over is that export's now, and a QLockFile removes its file as it
    // goes, whoever holds it: this one is kept, unused, until the program ends.
    static auto* const overtaken = new std::vector<std::unique_ptr<QLockFile>>;
    if (m_lock->isLocked() && !held())
        overtaken->push_back(std::move(m_lock));
}

std::optional<QString> ExportLock::take()
{
    const QString name = QDir(m_folder).dirName();
    const Clock::time_point start = Clock::now();
    QString sign;
    Clock::time_point unchangedSince = start;
    for (;;) {
        // A lock of this computer whose process has gone is taken over here.
        if (m_lock->tryLock(0)) {
            m_touched = Clock::now();
            return std::nullopt;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            return WholeFile::diskIsFull(m_folder) ? WholeFile::diskFull
                                                   : QString("%1 cannot be written to").arg(name);
        }

        const QString now = signOf(m_path);
        if (now.isEmpty())
            continue; // Its export has just finished.
        qint64 pid = 0;
        QString host;
        QString program;
        const bool isLock = m_lock->getLockInfo(&pid, &host, &program);
        const bool halfMade = !isLock && QFileInfo(m_path).size() == 0;
        if (!isLock && !halfMade)
            return QString("%1 is no lock of an export's").arg(name + u'/' + fileName);

        const Clock::time_point at = Clock::now();
        if (now != sign) {
            sign = now;
            unchangedSince = at;
        } else if ((halfMade || host != QSysInfo::machineHostName())
                   && at - unchangedSince >= m_patience.stale && removeIfStill(sign)) {
            continue;
        }
        if (at - start >= m_patience.wait) {
            return host.isEmpty() || host == QSysInfo::machineHostName()
                       ? QString("%1 is in use by another export").arg(name)
                       : QString("%1 is in use by an export on %2").arg(name, host);
        }
        QThread::msleep(50);
    }
}

// Two exports may find the same lock left at once: only one removes it, and only while it is the lock
// that both judged. The other then finds the new holder's lock, which has changed.
bool ExportLock::removeIfStill(const QString& sign)
{
    QLockFile removal(m_path + ".rmlock");
    if (!removal.tryLock(0) || signOf(m_path) != sign)
        return false;
    return m_lock->removeStaleLockFile();
}

bool ExportLock::keep()
{
    const Clock::time_point now = Clock::now();
    if (now - m_touched < std::chrono::seconds(1))
        return true;
    if (!held())
        return false;
    m_touched = now;
    std::error_code error;
    std::filesystem::last_write_time(m_path.toStdU16String(), std::filesystem::file_time_type::clock::now(),
                                     error);
    return true;
}

bool ExportLock::held() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    return m_lock->isLocked() && m_lock->getLockInfo(&pid, &host, &program)
           && pid == QCoreApplication::applicationPid() && host == QSysInfo::machineHostName();
}
