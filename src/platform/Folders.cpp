/*
 * Deletes and copies folder trees by recursion. Both routines list a folder with itemsOf() and
 * descend only where isRealFolder() agrees, so the contents behind a link to a folder stay
 * untouched. In copying, every name goes through renamed() at each level, and isPlainName() checks
 * it before a file or folder is made under it.
 */
#include "platform/Folders.h"

#include "platform/WholeFile.h"

#include <QDir>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace ExtendRoutines {
namespace {

QFileInfoList itemsOf(const QString& folder)
{
    // Hidden and system items are included, because one left behind would keep its folder from
    // being removed.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::DirsLast);
}

bool isRealFolder(const QFileInfo& item)
{
    // isDir() looks through a link to its target, so links and junctions have to be ruled out
    // separately.
    return item.isDir() && !item.isSymLink() && !item.isJunction();
}

int removeItem(const QString& path)
{
    // Removes a link rather than its target, and a folder only when it is empty. An item that is
    // already gone gives 0.
    std::error_code error;
    std::filesystem::remove(path.toStdU16String(), error);
    return error.value();
}

bool replaceFirst(QString& text, const QString& find, const QString& replacement)
{
    // indexOf() finds an empty text at 0, which would put the replacement in front of every name.
    const qsizetype at = find.isEmpty() ? -1 : text.indexOf(find);
    if (at >= 0)
        text.replace(at, find.size(), replacement);
    return at >= 0;
}

QString renamed(QString name, const Renaming& renaming)
{
    if (renaming.find1.isEmpty())
        return name;
    const qsizetype at = name.indexOf(renaming.find1);
    if (at < 0) {
        replaceFirst(name, renaming.find2, renaming.replace2);
        return name;
    }

    // The two sides are searched apart so that `find2` never hits `replace1`. With "a" to "1" and
    // "1" to "2", "a1b1" becomes "12b1", not "21b1".
    QString before = name.first(at);
    QString after = name.sliced(at + renaming.find1.size());
    if (!replaceFirst(before, renaming.find2, renaming.replace2))
        replaceFirst(after, renaming.find2, renaming.replace2);
    return before + renaming.replace1 + after;
}

bool isPlainName(const QString& name)
{
    // A renaming can produce any text, and a separator or ".." would lead out of the destination.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains(u'/') && !name.contains(u'\\');
}

std::optional<QString> copyFile(const QString& source, const QString& target)
{
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        return original.errorString();
    return WholeFile::copy(original, target);
}

} // namespace

int DeleteEntireFolder(const QString& folder, bool continueOnError, bool deleteFolderItself)
{
    const QFileInfo self(QDir::cleanPath(folder));
    if (folder.isEmpty() || !self.exists())
        return 0;
    if (!isRealFolder(self))
        return deleteFolderItself ? removeItem(self.filePath()) : int(std::errc::not_a_directory);

    int firstError = 0;
    for (const QFileInfo& item : itemsOf(folder)) {
        const int error = isRealFolder(item) ? DeleteEntireFolder(item.filePath(), continueOnError, true)
                                             : removeItem(item.filePath());
        if (error != 0 && !continueOnError)
            return error;
        // With continueOnError the loop goes on but keeps the first code: 0, 13, 5 gives 13, and
        // the folder itself then stays.
        if (firstError == 0)
            firstError = error;
    }
    return firstError == 0 && deleteFolderItself ? removeItem(folder) : firstError;
}

bool CopyFileOrFolder(const QString& source, const QString& destination, bool intoDestination,
                      const Renaming& renaming, QString* problem)
{
    // Without cleanPath(), "photos/" would have an empty fileName().
    const QFileInfo item(QDir::cleanPath(source));
    if (source.isEmpty() || destination.isEmpty() || !isRealFolder(QFileInfo(QDir::cleanPath(destination))))
        return false;

    const QString name = renamed(item.fileName(), renaming);
    const QString namesake = QDir(destination).filePath(name);
    if (!isRealFolder(item)) {
        if (!item.isFile() || !isPlainName(name))
            return false;
        const std::optional<QString> failure = copyFile(source, namesake);
        if (failure && problem)
            *problem = *failure;
        return !failure;
    }

    // mkpath() also succeeds for a folder that exists, so a copy merges into it.
    if (!intoDestination && !(isPlainName(name) && QDir(destination).mkpath(name)))
        return false;
    const QFileInfoList items = itemsOf(source);
    // Stops at the first failure and leaves what was copied before it. An empty folder counts as
    // copied.
    return std::all_of(items.begin(), items.end(), [&](const QFileInfo& child) {
        return CopyFileOrFolder(child.filePath(), intoDestination ? destination : namesake, intoDestination,
                                renaming, problem);
    });
}

} // namespace ExtendRoutines
