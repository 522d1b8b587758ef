#include "transfer/ShowFiles.h"

#include "data/DataBaseModule.h"
#include "data/Schema.h"
#include "platform/PendingFile.h"
#include "transfer/ProcessFullShow.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace DataBaseModule;

namespace {

constexpr RowId exportedShowID = 1;

[[noreturn]] void failToReplace(std::error_code error)
{
    throw Problem("Unable to remove existing file, possible file access or open error : "
                  + QString::number(error.value()));
}

void writeShowFile(const Shows& show, const QString& path)
{
    try {
        const std::unique_ptr<Database> file = OpenImpExpDB(path, Database::Access::Create);
        markAsExportFile(*file);
        ProcessFullShow::copy(show, MyDB(), *file);
    } catch (const SqlError&) {
        // Every later failure has been worded where it happened.
        throw Problem("Unable to open or create database.");
    } catch (const FatalProblem& problem) {
        // The main database was only read.
        throw QuitProblem(problem.text());
    }
}

// An export writes every table and column, so a file that lacks one has lost rows, and is refused.
bool isWholeExportFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const std::unique_ptr<Database> file = OpenImpExpDB(path, Database::Access::ReadOnly);
    return isExportFile(*file) && Schema::isComplete(*file);
}

// Opening it brings its indexes up to date, which only a copy may undergo. Null for whatever is not a
// whole show export file.
std::unique_ptr<Database> openCopy(const QString& path, const QString& copyPath)
{
    try {
        if (!isWholeExportFile(path))
            return nullptr;
        if (!QFile::copy(path, copyPath)
            || !QFile::setPermissions(copyPath, QFile::ReadOwner | QFile::WriteOwner))
            throw Problem("Unable to open or create database.");
        return OpenImpExpDB(copyPath, Database::Access::ReadWrite);
    } catch (const SqlError&) {
        return nullptr;
    }
}

} // namespace

void exportShow(const Shows& show, const QString& path)
{
    if (isMainDatabase(path))
        failToReplace(std::make_error_code(std::errc::device_or_resource_busy));

    PendingFile file(path);
    writeShowFile(show, file.path());
    if (const std::error_code error = file.commit())
        failToReplace(error);
}

Shows importShow(const QString& path)
{
    const QTemporaryDir folder;
    const std::unique_ptr<Database> file = openCopy(path, folder.filePath("show"));
    std::optional<Shows> show = file ? Schema::shows.find(exportedShowID, *file) : std::nullopt;
    if (!show)
        throw Problem("This is not a valid LVN Import file");

    show->Title += "_Imported";
    return ProcessFullShow::copy(*show, *file, MyDB());
}
