#include "pdf/jobs/Versions.h"

#include "data/Finders.h"
#include "data/Settings.h"
#include "pdf/jobs/SheetSet.h"
#include "platform/Database.h"
#include "platform/Folders.h"
#include "platform/Text.h"

#include <QDir>

#include <algorithm>
#include <set>

namespace {

// A show's own number can lag behind the versions that it has, as in a copy.
qint64 nextVersion(const Shows& show, Database& db)
{
    const std::vector<PDFLists> versions = DataBaseModule::FindPDFListsByShow(show.ID, db);
    return 1 + std::max(show.CueVersion, versions.empty() ? 0 : versions.front().CueVersion);
}

Shows atVersion(Shows show, const PDFLists& version)
{
    show.CueVersion = version.CueVersion;
    show.CueVersionDate = version.CueVersionDate;
    show.CueVersionDesc = version.Description;
    return show;
}

} // namespace

PDFLists DoAllPDFs(Shows& show, const CueModel& model, const QString& description, qint64 formatMask,
                   Database& db, const std::function<void()>& breathe)
{
    // What a killed removal of old versions left goes first, so that the new sheets have its room.
    removeUnlistedVersions(show.ID, db);
    PDFLists version{.ShowID = show.ID,
                     .CueVersion = nextVersion(show, db),
                     .CueVersionDate = Text::timeStamp(),
                     .Description = description,
                     .Cueformat = formatMask};

    // The show itself takes the version last: a store of the cues in the meantime must not record it.
    SheetSet sheets(atVersion(show, version), model, breathe);
    for (const SheetFormat format : sheetFormats) {
        if (formatMask & formatBit(format))
            sheets.CreatePDFs(format);
    }
    sheets.write();

    // Placed before the row is stored: a kill in between leaves a folder that neither row nor show names,
    // and that the next run, which takes the same number, removes before it writes.
    sheets.place();
    Shows raised = atVersion(show, version);
    explainSqlError<WriteProblem>("Problem committing the PDFLists information  : ", [&] {
        Transaction both(db);
        raised.UpdateShowDB(db);
        version.UpdatePDFListDB(db);
        both.commit();
    });
    sheets.keep();
    show = std::move(raised);
    return version;
}

void removeOldVersions(RowId showID, const INT_Config& settings, Database& db)
{
    if (settings.MaxPDFOpt <= INT_Config::Versions::KeepAll || settings.MaxPDFcount < 1)
        return;

    std::vector<PDFLists> versions = DataBaseModule::FindPDFListsByShow(showID, db);
    while (std::ssize(versions) > settings.MaxPDFcount) {
        const PDFLists oldest = versions.back();
        versions.pop_back();
        // The row goes first, as at the bin on the PDFs tab: a kill on the way may leave files that no row
        // lists, but never a listed version short of its sheets. Two rows with one number share a folder,
        // which goes with the last of them.
        oldest.RemovePDFListDB(db);
        if (oldest.CueVersion != versions.back().CueVersion)
            oldest.RemovePDFListFolder();
    }
}

void removeUnlistedVersions(RowId showID, Database& db)
{
    std::set<qint64> listed;
    for (const PDFLists& version : DataBaseModule::FindPDFListsByShow(showID, db))
        listed.insert(version.CueVersion);

    // Whatever cannot be removed now is tried again the next time.
    const QDir folder(PdfFiles::OurPDFShowBaseDir(showID));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (const std::optional<qint64> version = PdfFiles::versionOfFolder(name);
            version && !listed.contains(*version))
            ExtendRoutines::DeleteEntireFolder(folder.filePath(name), true, true);
    }
}
