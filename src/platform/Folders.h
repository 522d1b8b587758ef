#pragma once

#include <QString>

/// Neither routine follows a link to a folder, and neither acts on an empty path.
namespace ExtendRoutines {

/// Deletes what is in a folder, files first, and then, if asked and if all went, the folder itself.
/// Gives the system's code of the first failure, or 0.
int DeleteEntireFolder(const QString& folder, bool continueOnError, bool deleteFolderItself);

/// How copies are named: the first `find1` is replaced and then, outside that replacement, the first
/// `find2`. Without a `find1` the names stay.
struct Renaming
{
    QString find1;
    QString replace1;
    QString find2;
    QString replace2;
};

/// Copies a file, or a folder with all that is in it, into the folder `destination`. With `intoDestination`
/// the files land there directly, without their folders. False at the first failure; `problem`, when given,
/// then tells why a file could not be copied, in words for the user, and is left empty for any other cause.
bool CopyFileOrFolder(const QString& source, const QString& destination, bool intoDestination,
                      const Renaming& renaming, QString* problem = nullptr);

} // namespace ExtendRoutines
