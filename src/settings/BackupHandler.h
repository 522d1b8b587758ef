#pragma once

#include "platform/DatabaseBackup.h"
#include "platform/LiveObjects.h"

#include <QEventLoopLocker>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

/// Backs the main database up from the event loop and tells the user how that ends. It belongs to no window,
/// so the backup goes on when Settings is closed, and the program waits for it after its last window.
class BackupHandler : public QObject, public Counted<BackupHandler>
{
public:
    static constexpr auto className = "BackupHandler";

    /// Returns at once. The bar shows the progress for as long as it exists.
    static void start(const QString& target, QProgressBar& bar);

private:
    BackupHandler(const QString& target, QProgressBar& bar);

    void step();
    void Progress(double fraction);
    void Complete();
    static void Error(int code);

    QEventLoopLocker m_keepsProgramRunning;
    QPointer<QProgressBar> BackupProgressBar;
    std::optional<DatabaseBackup> m_backup;
    QTimer m_pause;
};
