#pragma once

#include <QString>

/// What must be known before the database opens, or belongs to whoever installs the program:
/// the shipped defaults.ini, overridden by lumivane.ini in the "LVN" folder.
/// The program never writes these values, and never logs or shows them.
struct SiteSettings
{
    QString databaseKey;

    QString mailHost;
    QString mailPort;
    QString mailUser;
    QString mailPassword; ///< Not taken from a file that others can read.
    QString mailCaFile;

    QString supportMailbox;
    QString website;
    QString updatesPage;
    QString helpPage;

    /// Reads both files as they are now.
    static SiteSettings read();
};
