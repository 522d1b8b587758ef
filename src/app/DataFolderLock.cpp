#include "app/DataFolderLock.h"

#include <QDir>
#include <QLockFile>

DataFolderLock::DataFolderLock() = default;

DataFolderLock::~DataFolderLock() = default;

DataFolderLock::Outcome DataFolderLock::claim(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return Outcome::Unavailable;

    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath("LVNdb.lock"));
    // The program runs for hours: only a holder that is no longer running makes a lock stale, never its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Outcome::Held;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

void DataFolderLock::release()
{
    m_lock.reset();
}
