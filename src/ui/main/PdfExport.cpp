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

// The owner file goes last, so that a kill on the way leaves a folder that is still the export's, or empty.
bool removeStaging(const QDir& stage)
{
    bool removed = true;
    for (const QFileInfo& item :
         stage.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (item.fileName() != ownerName)
            removed = ExtendRoutines::DeleteEntireFolder(item.filePath(), true, true) == 0 && removed;
    }
    return removed && QFile::remove(stage.filePath(ownerName)) && QDir().rmdir(stage.path());
}

// Every step can be taken again, so a swap that a kill or a failure stopped is finished by the next export.
// The copies whose names are free go in first and the earlier files go last: until the last copy is in,
// the earlier export stays whole, and from then on the new one is. In between, only the names that both
// share change, each in one step. True when the staging folder has gone.
bool finishOrUndo(const QDir& folder, const QDir& stage)
{
    // A plan is stored whole, and never as a link.
    const QFileInfo planFile(stage.filePath(planName));
    if (!planFile.isFile() || planFile.isSymLink())
        return removeStaging(stage);
    QFile plan(planFile.filePath());
    if (!plan.open(QIODevice::ReadOnly))
        return false;
    QStringList earlier = QString::fromUtf8(plan.readAll()).split(u'\n', Qt::SkipEmptyParts);
    plan.close();
    // Whoever can write to the folder can write the plan too: it may remove this export's sheets, and nothing
    // else, here or elsewhere.
    earlier.removeIf(
        [&folder](const QString& file) { return !PdfFiles::isExportedSheet(file, folder.dirName()); });

    QStringList copies = stagedCopies(stage);
    const auto free = [&folder](const QString& copy) { return !folder.exists(QFileInfo(copy).fileName()); };
    std::stable_partition(copies.begin(), copies.end(), free);

    bool placed = true;
    for (const QString& copy : copies)
        placed = replace(stage.filePath(copy), folder.filePath(QFileInfo(copy).fileName())) && placed;
    if (!placed)
        return false;
    for (const QString& file : earlier) {
        if (!QFile::remove(folder.filePath(file)) && folder.exists(file))
            return false;
    }
    return removeStaging(stage);
}

/// Finishes or undoes every export whose staging folder is left in `folder`. True when none is left.
bool finishOrUndo(const QDir& folder)
{
    bool settled = true;
    for (const QFileInfo& place : folder.entryInfoList(
             QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!isStagingName(place.fileName()) || !isRealFolder(place))
            continue;
        const QDir stage(place.filePath());
        if (isStaging(stage))
            settled = finishOrUndo(folder, stage) && settled;
        else if (stage.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            folder.rmdir(place.fileName());
    }
    return settled;
}

QString cannotCreateIn(const QString& folder, const QString& reason = {})
{
    if (!reason.isEmpty())
        return cannotCreate + (": " + reason);
    return WholeFile::diskIsFull(folder) ? cannotCreate + (": " + WholeFile::diskFull)
                                         : QString(cannotCreate);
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

    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isJunction() || (existing.exists() && !existing.isDir()))
        return cannotRemove;
    if (!existing.exists() && !chosen.mkdir(name))
        return cannotCreateIn(chosen.path());

    const QDir folder(target);
    if (!finishOrUndo(folder))
        return cannotRemove;
    const std::variant<QDir, QString> staging = makeStaging(folder);
    if (const QString* problem = std::get_if<QString>(&staging))
        return *problem;
    const QDir& stage = std::get<QDir>(staging);

    // Each source has its own staging folder, so that a copy that cannot take its place is told by name.
    const ExtendRoutines::Renaming renaming{PdfFiles::OurPDFShowDirName(show.ID), name, "Cues_", ""};
    QStringList problems;
    std::vector<QStringList> copies;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const QString part = QString::number(index);
        const bool written =
            stage.mkdir(part)
            && ExtendRoutines::CopyFileOrFolder(sources[index].path, stage.filePath(part), true, renaming);
        copies.push_back(filesIn(stage.filePath(part)));
        const bool placeFree = std::ranges::none_of(copies.back(), [&folder](const QString& copy) {
            const QFileInfo place(folder.filePath(copy));
            return place.isDir() && !place.isSymLink();
        });
        if (!written || !placeFree)
            problems << sources[index].name;
    }
    if (!problems.isEmpty()) {
        const bool full = WholeFile::diskIsFull(folder.path());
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

    if (finishOrUndo(folder, stage))
        return "   PDF export complete    ";
    // What is still staged could not take its place; else an earlier file could not go.
    for (std::size_t index = 0; index < sources.size(); ++index) {
        if (!filesIn(stage.filePath(QString::number(index))).isEmpty())
            problems << sources[index].name;
    }
    return problems.isEmpty() ? cannotRemove : problemsWith(problems);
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
