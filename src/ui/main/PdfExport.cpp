#include "ui/main/PdfExport.h"

#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>

namespace {

constexpr auto cannotRemove = "   Problems Removing existing Export folder/file ";
constexpr auto cannotCreate = "   Problems Creating Export folder ";

struct Source
{
    const char* name; ///< What the notice calls it when it cannot be copied.
    QString path;
    bool sheets = false; ///< Its copies replace the sheets of every earlier version.
};

QString problemsWith(const QStringList& names, bool diskFull = false)
{
    return "   Problems exporting " + names.join(", ") + (diskFull ? ": " + WholeFile::diskFull : QString())
           + "   ";
}

// Letters lose their accents, and whatever is no plain letter or digit then becomes "_".
QString exportName(const QString& title)
{
    QString name;
    for (const char32_t character : title.normalized(QString::NormalizationForm_C).toStdU32String()) {
        const QChar bare = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D).front();
        name += bare.unicode() < 128 && bare.isLetterOrNumber() ? bare : u'_';
    }
    return name;
}

bool isInProgramFolder(const QString& canonicalPath)
{
    return (canonicalPath + u'/').startsWith(QFileInfo(Paths::programFolder()).canonicalFilePath() + u'/');
}

// The version that the show calls current is gone with its row, or when the formats that the row records
// have left no file behind. A version made without any format has nothing to copy.
bool versionIsMissing(const Shows& show, const QString& folder, Database& db)
{
    const std::vector<PDFLists> versions = DataBaseModule::FindPDFListsByShow(show.ID, db);
    const auto row = std::ranges::find(versions, show.CueVersion, &PDFLists::CueVersion);
    return row == versions.end() || (row->Cueformat != 0 && QDir(folder).entryList(QDir::Files).isEmpty());
}

QStringList filesIn(const QDir& folder, QDir::Filters kinds = QDir::Files)
{
    return folder.entryList(kinds | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

/// Renames a file over whatever bears its name at the target, in one step.
bool replace(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    return !error;
}

bool isRealFolder(const QFileInfo& item)
{
    return item.isDir() && !item.isSymLink() && !item.isJunction();
}

// An export is staged in a folder of its own inside the target, so that the next one finds what a kill
// left: each source's copies in a folder named by its place among the sources and then, once every copy is
// written, the plan. The plan names the earlier files that no copy replaces by name; from the moment it is
// stored the swap goes forward, and before then it is undone.
//
// The target is often a folder of the user's, which may hold anything. A staging folder bears a name that
// the export drew at random, and is the export's only when the owner file that it writes first says so;
// empty, it is one that a kill stopped before that file.
constexpr auto stagingPrefix = ".export-";
constexpr int stagingDigits = 12;
constexpr auto ownerName = "owner";
constexpr auto ownerText = "Staged by Lumivane's PDF Export\n";
constexpr auto planName = "plan";

bool isStagingName(const QString& name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(stagingPrefix) + QString("[0-9a-f]{%1}").arg(stagingDigits)));
    return pattern.match(name).hasMatch();
}

QString newStagingName()
{
    QString name = stagingPrefix;
    for (int digit = 0; digit < stagingDigits; ++digit)
        name += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return name;
}

bool isStaging(const QDir& stage)
{
    const QFileInfo place(stage.path());
    const QFileInfo owner(stage.filePath(ownerName));
    if (!isRealFolder(place) || !owner.isFile() || owner.isSymLink() || owner.size() > 1024)
        return false;
    QFile file(owner.filePath());
    return file.open(QIODevice::ReadOnly) && file.readAll() == ownerText;
}

// The copies in each source's folder. Nothing staged is a link, so a link found there is none of the
// export's and is not followed: the staging folder's removal takes it away as a link.
QStringList stagedCopies(const QDir& stage)
{
    constexpr QDir::Filters noLinks = QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    QStringList copies;
    for (const QFileInfo& part : stage.entryInfoList(QDir::Dirs | noLinks, QDir::Name)) {
        if (!isRealFolder(part))
            continue;
        for (const QString& copy : QDir(part.filePath()).entryList(QDir::Files | noLinks, QDir::Name))
            copies << part.fileName() + u'/' + copy;
    }
    return copies;
}

/// What the notice says of an item that could not be removed.
QString unremovable(const QString& name, const QString& why)
{
    return name + ": " + why;
}

QString unremovable(const QString& name, const std::error_code& error)
{
    return unremovable(name, QString::fromStdString(error.message()));
}

// The owner file goes last, so that a kill on the way leaves a folder that is still the export's, or empty.
// Empty when the folder has gone, else why not.
std::optional<QString> removeStaging(const QDir& stage)
{
    int firstError = 0;
    for (const QFileInfo& item :
         stage.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (item.fileName() == ownerName)
            continue;
        const int error = ExtendRoutines::DeleteEntireFolder(item.filePath(), true, true);
        if (firstError == 0)
            firstError = error;
    }
    if (firstError != 0)
        return unremovable(stage.dirName(), std::error_code(firstError, std::system_category()));
    QFile owner(stage.filePath(ownerName));
    if (!owner.remove() && owner.exists())
        return unremovable(stage.dirName(), owner.errorString());
    std::error_code error;
    std::filesystem::remove(stage.path().toStdU16String(), error);
    if (error)
        return unremovable(stage.dirName(), error);
    return std::nullopt;
}

// The names that an export gives its copies. Whoever can write to the folder can put a staging folder there
// too: its copies may take the places of this export's files, and of nothing else.
bool isExportedFile(const QString& file, const QString& exportName)
{
    return PdfFiles::isExportedSheet(file, exportName) || file == exportName + "_CharacterList.pdf"
           || file == exportName + "_SceneList.pdf";
}

// Every step can be taken again, so a swap that a kill or a failure stopped is finished by the next export.
// The copies whose names are free go in first and the earlier files go last: until the last copy is in,
// the earlier export stays whole, and from then on the new one is. In between, only the names that both
// share change, each in one step. Empty when the staging folder has gone, else why not: empty too when a
// copy could not take its place, which the caller names.
std::optional<QString> finishOrUndo(const QDir& folder, const QDir& stage)
{
    // A plan is stored whole, and never as a link.
    const QFileInfo planFile(stage.filePath(planName));
    if (!planFile.isFile() || planFile.isSymLink())
        return removeStaging(stage);
    QFile plan(planFile.filePath());
    if (!plan.open(QIODevice::ReadOnly))
        return unremovable(stage.dirName() + u'/' + planName, plan.errorString());
    QStringList earlier = QString::fromUtf8(plan.readAll()).split(u'\n', Qt::SkipEmptyParts);
    plan.close();
    // Whoever can write to the folder can write the plan too: it may remove this export's sheets, and nothing
    // else, here or elsewhere.
    earlier.removeIf(
        [&folder](const QString& file) { return !PdfFiles::isExportedSheet(file, folder.dirName()); });

    QStringList copies = stagedCopies(stage);
    copies.removeIf([&folder](const QString& copy) {
        return !isExportedFile(QFileInfo(copy).fileName(), folder.dirName());
    });
    const auto free = [&folder](const QString& copy) { return !folder.exists(QFileInfo(copy).fileName()); };
    std::stable_partition(copies.begin(), copies.end(), free);

    bool placed = true;
    for (const QString& copy : copies)
        placed = replace(stage.filePath(copy), folder.filePath(QFileInfo(copy).fileName())) && placed;
    if (!placed)
        return QString();
    // Every earlier file that can go goes, and the first that cannot is named: the next export tries again.
    std::optional<QString> problem;
    for (const QString& file : earlier) {
        QFile earlierFile(folder.filePath(file));
        if (!earlierFile.remove() && earlierFile.exists() && !problem)
            problem = unremovable(file, earlierFile.errorString());
    }
    return problem ? problem : removeStaging(stage);
}

/// Finishes or undoes every export whose staging folder is left in `folder`. Empty when none is left, else
/// why one is.
std::optional<QString> finishOrUndo(const QDir& folder)
{
    std::optional<QString> problem;
    for (const QFileInfo& place : folder.entryInfoList(
             QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!isStagingName(place.fileName()) || !isRealFolder(place))
            continue;
        const QDir stage(place.filePath());
        if (isStaging(stage)) {
            const std::optional<QString> unsettled = finishOrUndo(folder, stage);
            if (!problem)
                problem = unsettled;
        } else if (stage.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            folder.rmdir(place.fileName());
        }
    }
    return problem;
}

QString cannotCreateIn(const QString& folder, const QString& reason = {})
{
    if (!reason.isEmpty())
        return cannotCreate + (": " + reason);
    return WholeFile::diskIsFull(folder) ? cannotCreate + (": " + WholeFile::diskFull)
                                         : QString(cannotCreate);
}

QString cannotRemoveFor(const QString& reason)
{
    return reason.isEmpty() ? QString(cannotRemove) : cannotRemove + (": " + reason);
}

/// Makes a staging folder under a new name, or says why it cannot.
std::variant<QDir, QString> makeStaging(const QDir& folder)
{
    const QString name = newStagingName();
    if (!folder.mkdir(name))
        return cannotCreateIn(folder.path());
    const QDir stage(folder.filePath(name));
    if (const std::optional<QString> problem = WholeFile::write(stage.filePath(ownerName), ownerText)) {
        folder.rmdir(name);
        return cannotCreateIn(folder.path(), *problem);
    }
    return stage;
}

// The new copies are all written beside the earlier export before any of it goes, so that a copy that
// fails leaves the folder as it was. The folder may well be one of the user's own that happens to bear the
// title: only the files that the new copies replace go, and all else in it stays. A list that the show no
// longer has keeps its earlier copy.
QString exportInto(const QDir& chosen, const Shows& show, const std::vector<Source>& sources)
{
    const QString name = exportName(show.Title);
    const QString target = QDir(chosen.canonicalPath()).filePath(name);
    if (name.isEmpty() || !chosen.exists() || isInProgramFolder(target))
        return cannotCreate;

    // A link could lead the export's removals into any folder at all, so it is left as it is.
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isJunction())
        return cannotRemoveFor(name + " is a link, which an export does not follow; nothing was changed");
    if (existing.exists() && !existing.isDir())
        return cannotRemove;
    if (!existing.exists() && !chosen.mkdir(name))
        return cannotCreateIn(chosen.path());

    const QDir folder(target);
    if (const std::optional<QString> unsettled = finishOrUndo(folder))
        return cannotRemoveFor(*unsettled);
    const std::variant<QDir, QString> staging = makeStaging(folder);
    if (const QString* problem = std::get_if<QString>(&staging))
        return *problem;
    const QDir& stage = std::get<QDir>(staging);

    // Each source has its own staging folder, so that a copy that cannot take its place is told by name.
    const ExtendRoutines::Renaming renaming{PdfFiles::OurPDFShowDirName(show.ID), name, "Cues_", ""};
    QStringList problems;
    bool full = false;
    std::vector<QStringList> copies;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const QString part = QString::number(index);
        QString why;
        const bool written = stage.mkdir(part)
                             && ExtendRoutines::CopyFileOrFolder(sources[index].path, stage.filePath(part),
                                                                 true, renaming, &why);
        // A copy that fails takes its part away again, and with it the sign of the full disk.
        full = full || why == WholeFile::diskFull;
        copies.push_back(filesIn(stage.filePath(part)));
        const bool placeFree = std::ranges::none_of(copies.back(), [&folder](const QString& copy) {
            const QFileInfo place(folder.filePath(copy));
            return place.isDir() && !place.isSymLink();
        });
        if (!written || !placeFree)
            problems << sources[index].name;
    }
    if (!problems.isEmpty()) {
        full = full || WholeFile::diskIsFull(folder.path());
        finishOrUndo(folder, stage);
        return problemsWith(problems, full);
    }

    const bool sheets = std::ranges::any_of(sources, &Source::sheets);
    QStringList earlier = filesIn(folder, QDir::Files | QDir::NoSymLinks);
    earlier.removeIf([&](const QString& file) {
        return !(sheets && PdfFiles::isExportedSheet(file, name))
               || std::ranges::any_of(copies,
                                      [&file](const QStringList& files) { return files.contains(file); });
    });
    if (const std::optional<QString> problem =
            WholeFile::write(stage.filePath(planName), earlier.join(u'\n').toUtf8())) {
        finishOrUndo(folder, stage);
        return cannotCreateIn(folder.path(), *problem);
    }

    const std::optional<QString> unsettled = finishOrUndo(folder, stage);
    if (!unsettled)
        return "   PDF export complete    ";
    // What is still staged could not take its place; else an earlier file could not go.
    for (std::size_t index = 0; index < sources.size(); ++index) {
        if (!filesIn(stage.filePath(QString::number(index))).isEmpty())
            problems << sources[index].name;
    }
    return problems.isEmpty() ? cannotRemoveFor(*unsettled) : problemsWith(problems);
}

} // namespace

QString ExportPDF(const Shows& show, Database& db)
{
    const QString version = PdfFiles::versionFolder(show.ID, show.CueVersion);
    // Without the current version's sheets an export would only take the earlier ones away.
    if (show.CueVersion > 0 && versionIsMissing(show, version, db))
        return problemsWith({"SPOT PDF"});

    std::vector<Source> sources{{"SPOT PDF", version, true},
                                {"Character PDF", PdfFiles::characterList(show.ID)},
                                {"Scene PDF", PdfFiles::sceneList(show.ID)}};
    // A link that leads nowhere is a file that cannot be read, and is reported.
    std::erase_if(sources, [](const Source& source) {
        const QFileInfo item(source.path);
        return !item.exists() && !item.isSymLink();
    });
    if (sources.empty())
        return {};

    const QString chosen = Dialogs::choosePath({.kind = Dialogs::PathKind::Folder,
                                                .title = "Select folder for the exported files",
                                                .action = "Export"});
    return chosen.isEmpty() ? QString() : exportInto(chosen, show, sources);
}
