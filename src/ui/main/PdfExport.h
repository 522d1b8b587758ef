#pragma once

#include <QString>

class Database;
struct Shows;

/// Copies the sheets of the show's current version and its two lists into a folder that is named after its
/// title, inside one that the user picks. In their names the title stands for the show's id.
///
/// An earlier export in that folder is replaced only once every copy is written, and only by name: the
/// user's own files beside it stay. An export that a kill stopped half way is finished or undone by the next
/// one, so that the folder holds one whole export. Only one export works in a folder at a time, whichever
/// program or computer runs it: another waits for it, or says that the folder is in use. When the show's
/// current version is gone, nothing is copied.
///
/// Gives the notice that tells how it went; empty when there is nothing to export, or the user cancels.
QString ExportPDF(const Shows& show, Database& db);
