#pragma once

#include <QString>

#include <system_error>

/// A file that is written beside its target and takes the target's place only when it is complete.
/// It is QSaveFile for writers that want a path of their own, as a database does.
class PendingFile
{
public:
    /// Makes an empty file that only its owner can read.
    explicit PendingFile(const QString& target);
    /// Removes the file unless it was committed.
    ~PendingFile();
    Q_DISABLE_COPY_MOVE(PendingFile)

    /// Empty when the file could not be made.
    const QString& path() const { return m_path; }

    /// Renames the file, which must be closed by now, over the target.
    [[nodiscard]] std::error_code commit();

private:
    QString m_target;
    QString m_path;
};
