/*
 * Lays out the backup page and, on save, asks for a file and hands it to BackupHandler with the
 * progress bar, which stays hidden until progress is reported.
 */
#include "settings/BackupTab.h"

#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "settings/BackupHandler.h"
#include "ui/common/Form.h"

BackupTab::BackupTab()
{
    Form form(*this);
    form.label("Save a copy of the current LVN database.\n\nClick Save to start the backup.",
               {40, 70, 518, 70}, {.align = Qt::AlignHCenter, .multiline = true});
    BackupProgress = form.add<QProgressBar>({40, 170, 518, 20});
    BackupProgress->hide();
}

QString BackupTab::save()
{
    const QString target =
        Dialogs::choosePath({.kind = Dialogs::PathKind::SaveFile,
                             .proposal = DataBaseModule::MyDBFileName + Text::timeStamp() + ".bak"});
    if (!target.isEmpty())
        BackupHandler::start(target, *BackupProgress);
    // The backup has barely begun by now, so there is no outcome to return.
    return {};
}
