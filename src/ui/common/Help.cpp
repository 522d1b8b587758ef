/*
 * Opens the installed user guide or one of the web pages whose addresses come from SiteSettings,
 * read anew at each call.
 */
#include "ui/common/Help.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/SiteSettings.h"

#include <QFileInfo>

void Help::DisplayUserGuide()
{
    // A guide that is not a file there leads to a message instead.
    const QFileInfo guide(Paths::resource("LVN_Userguide.pdf"));
    if (guide.isFile())
        Dialogs::openFile(guide.filePath());
    else
        Dialogs::tell("The user guide " + guide.fileName() + " is not installed.");
}

void Help::openWebsite()
{
    Dialogs::openAddress(SiteSettings::read().website);
}

void Help::openUpdatesPage()
{
    Dialogs::openAddress(SiteSettings::read().updatesPage);
}

void Help::openSupportPage()
{
    Dialogs::openAddress(SiteSettings::read().helpPage);
}
