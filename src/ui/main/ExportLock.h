#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

/// Keeps a folder to one export at a time, among the copies of the program on this computer and on the
/// others that share the folder over a network drive. The lock is a file that is made only where none
/// stands, in one step that network drives keep as well, and that goes once the export is done. Its content
/// is what every copy of the program has always written there: the holder's process id, the program's name,
/// the computer's host name, its machine id and its boot id, a line each.
///
/// A lock that a kill left must not keep every later export out. One made on this computer (the same host
/// name and machine id) is free once its process has gone. Of one made on another computer only the file can
/// be asked: its holder touches it as it works, and a lock that stays unchanged for a while, by the waiter's
/// own clock, is one whose holder has gone. The clocks of the two computers are never compared. A lock that a
/// kill left half made is empty, and is judged in the same way. The holder also keeps a file lock on it:
/// where the drive's file locks work, a lock so guarded is never taken over, and where they are missing the
/// lock stands on the rules above alone. Anything else of that name (a file of the user's, a link, a pipe, a
/// device, a folder) is no lock: it is never followed or opened, and stays as it is.
class ExportLock
{
public:
    struct Patience
    {
        std::chrono::milliseconds wait{20'000};  ///< How long an export waits for one that is running.
        std::chrono::milliseconds stale{10'000}; ///< How long a lock that nothing can ask stays unchanged.
    };

    static constexpr auto fileName = ".export-lock";

    enum class Turn { Held, Waiting, Refused };

    explicit ExportLock(const QString& folder);
    ExportLock(const QString& folder, Patience patience);
    ~ExportLock();
    ExportLock(const ExportLock&) = delete;
    ExportLock& operator=(const ExportLock&) = delete;

    /// One try for the lock, which never waits, so that a window stays live between tries. The wait is
    /// counted from the first try; once it is over, the lock is refused as in use.
    Turn attempt();
    /// While waiting: the computer that the lock names, empty when it is this one or the lock names none.
    QString holder() const;
    /// Once refused: why, in words for the user.
    QString refusal() const;

    /// Shows the others that this export is still going. A keeper of its own does so every second while the
    /// lock lives; this does it too where the keeper could not be started. False once the lock is no longer
    /// this export's: another export took it for one that a kill left.
    bool keep();

    /// Whether the lock is still this export's.
    bool held() const;

private:
    struct Own;
    class Keeper;

    bool make();
    bool removeIfStill(const QString& sign, int found);

    QString m_folder;
    QString m_path;
    Patience m_patience;
    std::unique_ptr<Own> m_own; ///< Once made.
    std::unique_ptr<Keeper> m_keeper;
    std::optional<std::chrono::steady_clock::time_point> m_start;
    std::chrono::steady_clock::time_point m_touched;
    QString m_sign; ///< Of the lock that stands, as last seen.
    std::chrono::steady_clock::time_point m_unchangedSince;
    QString m_holder;
    QString m_refusal;
};
