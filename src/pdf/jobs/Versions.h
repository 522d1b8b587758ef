#pragma once

#include "data/Records.h"

#include <functional>

class CueModel;
struct INT_Config;

/// Writes the next version of the show's sheets in the formats of `formatMask`, and records it in the show
/// and in a new row, which it gives back. The sheets are written on the machine's cores, while this thread
/// calls `breathe` every few milliseconds.
///
/// It is all or nothing: when it throws, as with PDFStopped or PDFNotWritten, files, database and show are as
/// before. What a run that was killed left is gone too.
PDFLists DoAllPDFs(Shows& show, const CueModel& model, const QString& description, qint64 formatMask,
                   Database& db, const std::function<void()>& breathe);

/// Removes the oldest versions with their files, where the settings ask to keep only so many.
void removeOldVersions(RowId showID, const INT_Config& settings, Database& db);

/// Removes the folders in the show's own PDF folder of the versions that no row lists, as a kill between a
/// version's row and its folder leaves them. It follows no link, and leaves any other name alone.
void removeUnlistedVersions(RowId showID, Database& db);
