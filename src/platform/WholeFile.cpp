#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#endif

namespace WholeFile {
namespace {

constexpr qint64 chunk = 1 << 20;

// A write that stops short of its size sets no error of its own.
std::optional<QString> written(QSaveFile& file, qint64 size, const QString& readProblem = {})
{
    if (readProblem.isEmpty() && file.flush() && file.commit())
        return std::nullopt;
    const QString because = readProblem.isEmpty() ? file.errorString() : readProblem;
    file.cancelWriting();
    return reason(QFileInfo(file.fileName()).absolutePath(), size, because);
}

} // namespace

std::optional<QString> write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reason(QFileInfo(path).absolutePath(), content.size(), file.errorString());
    if (file.write(content) != content.size())
        return written(file, content.size(), file.errorString());
    return written(file, content.size());
}

std::optional<QString> copy(QIODevice& source, const QString& path)
{
    // QSaveFile would write through a link, to wherever it points.
    if (QFileInfo(path).isSymLink())
        return QStringLiteral("A link stands in its place");
    const qint64 size = source.isSequential() ? 0 : source.size() - source.pos();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reason(QFileInfo(path).absolutePath(), size, file.errorString());

    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray block = source.read(chunk);
        if (block.isEmpty())
            return written(file, size, source.errorString());
        if (file.write(block) != block.size())
            return written(file, size, file.errorString());
        copied += block.size();
    }
    if (!source.isSequential() && copied != size)
        return written(file, size, QStringLiteral("It changed while it was copied"));
    return written(file, size);
}

bool diskIsFull(const QString& folder, qint64 size)
{
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReady() && disk.bytesAvailable() < std::max<qint64>(size, 1))
        return true;
#ifdef Q_OS_UNIX
    // A disk may also have no entry left for another file, with bytes to spare; some keep no count.
    struct statvfs entries = {};
    return ::statvfs(QFile::encodeName(folder).constData(), &entries) == 0 && entries.f_files > 0
           && entries.f_favail == 0;
#else
    return false;
#endif
}

QString reason(const QString& folder, qint64 size, const QString& deviceReason)
{
    // The partly written file has gone again by now, so the room that is left is what there was before.
    if (diskIsFull(folder, size))
        return diskFull;
    if (deviceReason.isEmpty() || deviceReason == u"Unknown error")
        return QStringLiteral("It could not be written whole");
    return deviceReason;
}

} // namespace WholeFile
