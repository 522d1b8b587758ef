#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

/// Keeps a folder to one export at a time, among the copies of the program on this computer and on the
/// others that share the folder over a network drive. The lock is a file that is made only where none
/// stands, in one step that network drives keep as well, and that goes once the export is done.
///
/// A lock that a kill left must not keep every later export out. One made on this computer is free once
/// its process has gone. Of one made on another computer only the file can be asked: its holder touches it
/// as it works, and a lock that stays unchanged for a while, by the waiter's own clock, is one whose holder
/// has gone. The clocks of the two computers are never compared. A lock that a kill left half made is
/// empty, and is judged in the same way; any other file of that name is the user's, and stays.
class ExportLock
{
public:
    struct Patience
    {
        std::chrono::milliseconds wait{20'000};  ///< How long an export waits for one that is running.
        std::chrono::milliseconds stale{10'000}; ///< How long a lock that nothing can ask stays unchanged.
    };

    static constexpr auto fileName = ".export-lock";

    explicit ExportLock(const QString& folder);
    ExportLock(const QString& folder, Patience patience);
    ~ExportLock();
    ExportLock(const ExportLock&) = delete;
    ExportLock& operator=(const ExportLock&) = delete;

    /// Waits while another export holds the folder, and then holds it. Empty once held, else why not, in
    /// words for the user.
    std::optional<QString> take();

    /// Shows the others that this export is still going, at most once a second. False once the lock is no
    /// longer this export's: another export took it for one that a kill left.
    bool keep();

    /// Whether the lock is still this export's.
    bool held() const;

private:
    bool removeIfStill(const QString& sign);

    QString m_folder;
    QString m_path;
    Patience m_patience;
    std::unique_ptr<QLockFile> m_lock;
    std::chrono::steady_clock::time_point m_touched;
};
