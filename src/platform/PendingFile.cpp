/*
 * Reserves a uniquely named file beside the target, which either replaces it or is removed.
 */
#include "platform/PendingFile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

PendingFile::PendingFile(const QString& target)
    : m_target(target)
{
    if (target.isEmpty())
        return;
    QTemporaryFile file(QFileInfo(target).absoluteFilePath() + ".XXXXXX");
    // The file must outlast this object, which only makes and closes it.
    file.setAutoRemove(false);
    if (file.open())
        m_path = file.fileName();
}

PendingFile::~PendingFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

std::error_code PendingFile::commit()
{
    // Unlike QFile::rename this replaces the target, and does so in one step.
    std::error_code error;
    std::filesystem::rename(m_path.toStdU16String(), m_target.toStdU16String(), error);
    // After a success the destructor has nothing to remove; after a failure it still removes the
    // file.
    if (!error)
        m_path.clear();
    return error;
}
