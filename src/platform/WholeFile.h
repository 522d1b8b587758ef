#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

/// A file is written beside its target and renamed over it once every byte is on the disk, so that the
/// target holds either what it held or the whole new content. QSaveFile does the renaming, but its commit()
/// does not notice when the last bytes find the disk full: these routines flush by hand.
namespace WholeFile {

/// How a full disk is named to the user, wherever a write meets one.
inline const QString diskFull = QStringLiteral("The disk is full");

/// Writes `content` to `path`. Empty when it did, else why not, in words for the user.
std::optional<QString> write(const QString& path, const QByteArray& content);

/// Copies what `source` has left to read to `path`, which must not be a link. Empty when it did, else why
/// not.
std::optional<QString> copy(QIODevice& source, const QString& path);

/// True when `folder`'s disk has less room than `size` bytes, at least one byte being asked for, or room for
/// no other file.
bool diskIsFull(const QString& folder, qint64 size = 1);

/// Why a write of `size` bytes into `folder` failed, given the reason its device gave: a full disk is
/// named as such, because the system often reports it as "Unknown error".
QString reason(const QString& folder, qint64 size, const QString& deviceReason);

} // namespace WholeFile
