/*
 * Backs up the database in steps run by a single-shot timer, which gives the event loop its turn
 * between them. start() makes the object; step() then drives it until the backup completes or an
 * SqlError ends it, and in both cases the object deletes itself.
 */
#include "settings/BackupHandler.h"

#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "platform/SiteSettings.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

void BackupHandler::start(const QString& target, QProgressBar& bar)
{
    try {
        // No pointer is kept: the application is the parent, and step() ends the object's life.
        new BackupHandler(target, bar);
    } catch (const SqlError& error) {
        Error(error.code());
    }
}

BackupHandler::BackupHandler(const QString& target, QProgressBar& bar)
    : QObject(QCoreApplication::instance())
    , BackupProgressBar(&bar)
    , m_backup(std::in_place, DataBaseModule::MyDB(), target, SiteSettings::read().databaseKey)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(10ms);
    m_pause.callOnTimeout(this, &BackupHandler::step);
    m_pause.start();
}

void BackupHandler::step()
{
    try {
        const bool complete = m_backup->step();
        Progress(m_backup->fractionDone());
        if (!complete) {
            // Started again only after a step has returned, so steps do not overlap.
            m_pause.start();
            return;
        }
        Complete();
    } catch (const SqlError& error) {
        // The half-made file goes first: it may be what has filled the disk.
        m_backup.reset();
        Error(error.code());
    }
    // Deferred, because this runs inside a signal from the object's own timer.
    deleteLater();
}

void BackupHandler::Progress(double fraction)
{
    if (!BackupProgressBar)
        return;
    BackupProgressBar->setValue(int(100 * fraction));
    BackupProgressBar->show();
}

void BackupHandler::Complete()
{
    Dialogs::tell("Backup Complete.");
    if (BackupProgressBar)
        BackupProgressBar->hide();
}

void BackupHandler::Error(int code)
{
    Dialogs::tell("There was an error during the backup: " + QString::number(code));
}
