#pragma once

#include "platform/Database.h"
#include "platform/PendingFile.h"

#include <optional>

struct sqlite3_backup;

/// Copies an open database step by step while it stays in use. What is stored meanwhile is in the copy too.
/// The target is replaced only by a complete copy, which only its owner can read.
/// Every failure throws an SqlError.
class DatabaseBackup
{
public:
    /// `key` encrypts the copy. The source's own file is refused as the target.
    DatabaseBackup(Database& source, const QString& target, const QString& key);

    /// Copies some pages, or none while the source is busy. True when the copy has taken the target's place.
    bool step();

    /// From 0 to 1.
    double fractionDone() const { return m_fractionDone; }

private:
    void finish();

    Database& m_source;
    double m_fractionDone = 0;

    // Each of these needs the one before it.
    PendingFile m_file;
    std::optional<Database> m_copy;
    std::unique_ptr<sqlite3_backup, int (*)(sqlite3_backup*)> m_backup;
};
