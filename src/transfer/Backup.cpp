#include "transfer/Backup.h"

#include "platform/Text.h"
#include "transfer/ProcessFullShow.h"

Shows BackupShow(const Shows& show, Database& db)
{
    Shows backup = show.clone(false);
    backup.Title = "BAK_" + show.Title + '_' + Text::timeStamp();
    return ProcessFullShow::copy(backup, db, db);
}
