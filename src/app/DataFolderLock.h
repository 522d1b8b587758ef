#pragma once

#include <QString>

#include <memory>

class QLockFile;

/// Keeps a second copy of the program out of the data folder that this one works in, for as long as the
/// lock lives. A lock that a crashed program left behind is taken over.
class DataFolderLock
{
public:
    DataFolderLock();
    ~DataFolderLock();
    Q_DISABLE_COPY_MOVE(DataFolderLock)

    enum class Outcome {
        Held,
        HeldElsewhere, ///< Another running program holds the folder.
        Unavailable,   ///< The folder takes no lock file, so nobody can hold it: read-only, say, or full.
    };

    Outcome claim(const QString& folder);
    /// Lets the folder go before the lock's end, for a program that ends without unwinding.
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
