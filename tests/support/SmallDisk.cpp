/*
 * Mounts a tmpfs of a given size over a folder and takes up its room on demand. The constructor
 * tries each step in turn and keeps the outcome in m_mounted, which decides whether the destructor
 * unmounts. fill() and empty() share one filler file.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <sched.h>
#include <sys/mount.h>

SmallDisk::SmallDisk(const QString& folder, qint64 bytes, int files)
    : m_folder(folder)
    , m_filler(QDir(folder).filePath(".filler"))
{
    const QByteArray path = QFile::encodeName(folder);
    QByteArray options = "size=" + QByteArray::number(bytes);
    if (files > 0)
        options += ",nr_inodes=" + QByteArray::number(files);
    // The order matters: the new namespace comes first, then every mount in it turns private, so
    // that the tmpfs does not spread to the system's own mounts.
    m_mounted = QDir().mkpath(folder) && ::unshare(CLONE_NEWNS) == 0
                && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount("tmpfs", path.constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void SmallDisk::fill(qint64 room)
{
    QFile filler(m_filler);
    if (!filler.open(QIODevice::Append))
        return;
    const QByteArray block(512, 'f');
    // With 4096 bytes free and a room of 1000, six whole blocks leave 1024, and a last piece of 24
    // ends it.
    for (qint64 left = QStorageInfo(m_folder).bytesAvailable(); left > room; left -= block.size()) {
        const qint64 size = std::min<qint64>(block.size(), left - room);
        if (filler.write(block.constData(), size) != size || !filler.flush())
            break;
    }
    QStorageInfo disk(m_folder);
    disk.refresh();
}

void SmallDisk::empty()
{
    QFile::remove(m_filler);
}
