#pragma once

#include "platform/DatabaseBackup.h"
#include "platform/LiveObjects.h"

#include <QPointer>
#include <QProgressBar>
#include <QTimer>

/// Backs the main database up from the event loop and tells the user how that ends. It belongs to no window,
/// so the backup goes on when Settings is closed.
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

    QPointer<QProgressBar> BackupProgressBar;
    std::optional<DatabaseBackup> m_backup;
    QTimer m_pause;
};
