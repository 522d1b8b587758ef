#include "ui/main/PdfExport.h"

#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"
#include "ui/main/ExportLock.h"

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

/// A notice of the copies' problems: which parts, why, and what came of the export.
QString problemsWith(const QStringList& names, const QString& why, const QString& outcome)
{
    return "   Problems exporting " + names.join(", ") + ": " + why + "; " + outcome + "   ";
}

/// A notice of a problem that no part of the export has.
QString problemExporting(const QString& why, const QString& outcome)
{
    return "   Problems exporting: " + why + "; " + outcome + "   ";
}

constexpr auto nothingExported = "nothing was exported";
constexpr auto nothingChanged = "nothing was changed";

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
std::error_code replace(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    return error;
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

/// Why a swap did not end cleanly.
struct Unsettled
{
    enum Kind {
        Placing,  ///< A copy could not take its place: the swap stays half done until it can.
        Staying,  ///< The swap went through, but something that it had to remove stayed.
        TakenOver ///< Another export took the lock over, and this one stopped there.
    } kind;
    QString why;
    QString stayed; ///< What stayed, for Staying.
    int placed = 0; ///< For TakenOver: how many copies this one had placed.
};

Unsettled takenOver(int placed = 0)
{
    return {Unsettled::TakenOver, {}, {}, placed};
}

Unsettled staying(const QString& why, const QString& stayed)
{
    return {Unsettled::Staying, why, stayed};
}

// Every step can be taken again, so a swap that a kill or a failure stopped is finished by the next export.
// The copies whose names are free go in first and the earlier files go last: until the last copy is in,
// the earlier export stays whole, and from then on the new one is. In between, only the names that both
// share change, each in one step. Empty when the staging folder has gone.
//
// Only the holder of the lock works in the folder. An export that finds its lock taken over, by another
// computer that judged it left, stops where it is: its copies would take the places of the other export's.
std::optional<Unsettled> finishOrUndo(const QDir& folder, const QDir& stage, ExportLock& lock)
{
    if (!lock.held())
        return takenOver();
    // A plan is stored whole, and never as a link.
    const QFileInfo planFile(stage.filePath(planName));
    if (!planFile.isFile() || planFile.isSymLink()) {
        if (const std::optional<QString> problem = removeStaging(stage))
            return staying(*problem, "its staging folder stayed");
        return std::nullopt;
    }
    QFile plan(planFile.filePath());
    if (!plan.open(QIODevice::ReadOnly))
        return Unsettled{Unsettled::Placing,
                         unremovable(stage.dirName() + u'/' + planName, plan.errorString())};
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

    // Every copy that can take its place does, and the first that cannot is named.
    std::optional<Unsettled> problem;
    int placed = 0;
    for (const QString& copy : copies) {
        if (!lock.keep())
            return takenOver(placed);
        const QString name = QFileInfo(copy).fileName();
        if (const std::error_code error = replace(stage.filePath(copy), folder.filePath(name)); !error)
            ++placed;
        else if (!problem)
            problem = Unsettled{Unsettled::Placing, unremovable(name, error)};
    }
    if (problem)
        return problem;
    // Every earlier file that can go goes. One that cannot stays, and is named: the export has gone through,
    // and the next one tries again, as that file is still one of its sheets.
    QStringList stayed;
    QString why;
    for (const QString& file : earlier) {
        if (!lock.keep())
            return takenOver(placed);
        QFile earlierFile(folder.filePath(file));
        if (!earlierFile.remove() && earlierFile.exists()) {
            if (stayed.isEmpty())
                why = unremovable(file, earlierFile.errorString());
            stayed << file;
        }
    }
    if (!lock.keep())
        return takenOver(placed);
    if (const std::optional<QString> left = removeStaging(stage))
        return staying(stayed.isEmpty() ? *left : why,
                       stayed.isEmpty() ? "its staging folder stayed" : QString());
    if (stayed.size() == 1)
        return staying(why, "that earlier file stayed");
    if (stayed.size() > 1)
        return staying(why, QString("that earlier file and %1 others stayed").arg(stayed.size() - 1));
    return std::nullopt;
}

/// Finishes or undoes every export whose staging folder is left in `folder`. Empty when none is left, else
/// why one is: one that is half done, or taken over, before one that only left something behind.
std::optional<Unsettled> finishOrUndo(const QDir& folder, ExportLock& lock)
{
    std::optional<Unsettled> problem;
    for (const QFileInfo& place : folder.entryInfoList(
             QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (!isStagingName(place.fileName()) || !isRealFolder(place))
            continue;
        const QDir stage(place.filePath());
        if (isStaging(stage)) {
            const std::optional<Unsettled> unsettled = finishOrUndo(folder, stage, lock);
            if (unsettled && unsettled->kind == Unsettled::TakenOver)
                return unsettled;
            if (unsettled && (!problem || problem->kind == Unsettled::Staying))
                problem = unsettled;
        } else if (stage.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            folder.rmdir(place.fileName());
        }
    }
    return problem;
}

/// What the notice says of a swap that went through but left something behind.
QString wentThrough(const Unsettled& unsettled)
{
    return cannotRemove
           + (": " + unsettled.why + "; the export went through, but " + unsettled.stayed + "   ");
}

/// What the notice says of an export whose lock another export took over.
QString overtaken(const QString& name, int placed)
{
    return placed == 0
               ? problemExporting(name + " was taken over by another export", nothingExported)
               : problemExporting(name + " was taken over by another export before this one had finished",
                                  "only part of it may stand there");
}

/// What the waiting box says.
QString waitingFor(const QString& name, const QString& holder)
{
    const QString running =
        holder.isEmpty()
            ? QString("Another export into %1 is running.").arg(name)
            : QString("Another export into %1 is running, on %2 as its lock says.").arg(name, holder);
    return running + " This export waits for it to finish.";
}

QString cannotCreateFor(const QString& reason, const QString& outcome = nothingExported)
{
    return cannotCreate + (": " + reason + "; " + outcome);
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why a folder could not be made there: a full disk is named as such, since the system may say otherwise.
QString whyNotMade(const QString& path, const std::error_code& error)
{
    return WholeFile::diskIsFull(QFileInfo(path).path())
               ? WholeFile::diskFull
               : nativePath(path) + ": " + QString::fromStdString(error.message());
}

/// Makes a staging folder under a new name, or says why it cannot.
std::variant<QDir, QString> makeStaging(const QDir& folder)
{
    const QString name = newStagingName();
    std::error_code error;
    if (!std::filesystem::create_directory(folder.filePath(name).toStdU16String(), error))
        return cannotCreateFor(whyNotMade(folder.filePath(name), error));
    const QDir stage(folder.filePath(name));
    if (const std::optional<QString> problem = WholeFile::write(stage.filePath(ownerName), ownerText)) {
        folder.rmdir(name);
        return cannotCreateFor(*problem);
    }
    return stage;
}

/// Why a source could not be copied.
struct CopyProblem
{
    QString why;
    bool full = false;
    bool takenOver = false;
};

// A folder is copied a file at a time, so that the lock shows between the files that the export still goes.
std::optional<CopyProblem> copyPart(const QString& source, const QString& part,
                                    const ExtendRoutines::Renaming& renaming, ExportLock& lock)
{
    const QFileInfo item(source);
    const QFileInfoList files = isRealFolder(item) ? QDir(source).entryInfoList(
                                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                    QDir::Name | QDir::DirsLast)
                                                   : QFileInfoList{item};
    for (const QFileInfo& file : files) {
        QString why;
        if (!ExtendRoutines::CopyFileOrFolder(file.filePath(), part, true, renaming, &why)) {
            if (why == WholeFile::diskFull || WholeFile::diskIsFull(part))
                return CopyProblem{WholeFile::diskFull, true};
            return CopyProblem{why.isEmpty() ? file.fileName() + " cannot be read"
                                             : file.fileName() + ": " + why};
        }
        if (!lock.keep())
            return CopyProblem{.takenOver = true};
    }
    return std::nullopt;
}

// The new copies are all written beside the earlier export before any of it goes, so that a copy that
// fails leaves the folder as it was. The folder may well be one of the user's own that happens to bear the
// title: only the files that the new copies replace go, and all else in it stays. A list that the show no
// longer has keeps its earlier copy.
QString exportInto(const QDir& chosen, const Shows& show, const std::vector<Source>& sources)
{
    const QString name = exportName(show.Title);
    if (name.isEmpty())
        return cannotCreateFor("the show has no title");
    if (!chosen.exists())
        return cannotCreateFor(nativePath(chosen.path()) + " does not exist");
    const QString target = QDir(chosen.canonicalPath()).filePath(name);
    if (isInProgramFolder(target))
        return cannotCreateFor(nativePath(target) + " lies in the program's own folder");

    // Another export may make the folder at the same moment: what counts is what stands there afterwards.
    std::error_code made;
    if (const QFileInfo before(target); !before.exists() && !before.isSymLink())
        std::filesystem::create_directory(target.toStdU16String(), made);
    // A link could lead the export's removals into any folder at all, so it is left as it is.
    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isJunction())
        return cannotCreateFor(name + " is a link, which an export does not follow", nothingChanged);
    if (existing.exists() && !existing.isDir())
        return cannotCreateFor(name + " is a file, which an export does not replace", nothingChanged);
    if (!existing.exists())
        return cannotCreateFor(whyNotMade(target, made));

    // Another export in the folder stages and swaps there too, and its staging folder would pass for one
    // that a kill left: only one works there at a time.
    // The wait runs under a box, with the window live, and the user may stop it.
    const QDir folder(target);
    ExportLock lock(target);
    const bool waited = Dialogs::wait([&lock, &name]() -> std::optional<QString> {
        if (lock.attempt() != ExportLock::Turn::Waiting)
            return std::nullopt;
        return waitingFor(name, lock.holder());
    });
    if (!waited)
        return {};
    if (!lock.refusal().isEmpty())
        return problemExporting(lock.refusal(), nothingChanged);
    // What a kill left is finished or undone first. What an earlier swap could not remove is no reason to
    // stop this one, and is named once it is in.
    const std::optional<Unsettled> unsettled = finishOrUndo(folder, lock);
    if (unsettled && unsettled->kind == Unsettled::TakenOver)
        return overtaken(name, 0);
    if (unsettled && unsettled->kind == Unsettled::Placing) {
        return "   Problems finishing an earlier export: " + unsettled->why + "; " + nothingExported + "   ";
    }
    if (!lock.held())
        return overtaken(name, 0);
    const std::variant<QDir, QString> staging = makeStaging(folder);
    if (const QString* problem = std::get_if<QString>(&staging))
        return *problem;
    const QDir& stage = std::get<QDir>(staging);

    // Each source has its own staging folder, so that a copy that cannot take its place is told by name.
    // Once the disk is full no other copy is tried: whatever fits then says nothing.
    const ExtendRoutines::Renaming renaming{PdfFiles::OurPDFShowDirName(show.ID), name, "Cues_", ""};
    QStringList problems;
    QString why;
    std::vector<QStringList> copies;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const QString part = QString::number(index);
        std::optional<CopyProblem> problem;
        std::error_code error;
        if (std::filesystem::create_directory(stage.filePath(part).toStdU16String(), error)) {
            problem = copyPart(sources[index].path, stage.filePath(part), renaming, lock);
        } else {
            const QString notMade = whyNotMade(stage.filePath(part), error);
            problem = CopyProblem{notMade, notMade == WholeFile::diskFull};
        }
        if (problem && problem->takenOver)
            return overtaken(name, 0);
        if (problem && problem->full) {
            finishOrUndo(folder, stage, lock);
            return problemExporting(WholeFile::diskFull, nothingExported);
        }
        copies.push_back(filesIn(stage.filePath(part)));
        const auto inTheWay = std::ranges::find_if(copies.back(), [&folder](const QString& copy) {
            return isRealFolder(QFileInfo(folder.filePath(copy)));
        });
        if (!problem && inTheWay != copies.back().end())
            problem = CopyProblem{*inTheWay + " is a folder"};
        if (problem) {
            problems << sources[index].name;
            if (why.isEmpty())
                why = problem->why;
        }
    }
    if (!problems.isEmpty()) {
        finishOrUndo(folder, stage, lock);
        return problemsWith(problems, why, nothingExported);
    }

    const bool sheets = std::ranges::any_of(sources, &Source::sheets);
    QStringList earlier = filesIn(folder, QDir::Files | QDir::NoSymLinks);
    earlier.removeIf([&](const QString& file) {
        return !(sheets && PdfFiles::isExportedSheet(file, name))
               || std::ranges::any_of(copies,
                                      [&file](const QStringList& files) { return files.contains(file); });
    });
    // From the moment the plan is stored the swap goes forward, so it is stored only while the lock is held.
    // A plan stored just as the lock was taken over is taken back: a later export would otherwise finish it,
    // over the export of the one that took the lock.
    if (!lock.held())
        return overtaken(name, 0);
    if (const std::optional<QString> problem =
            WholeFile::write(stage.filePath(planName), earlier.join(u'\n').toUtf8())) {
        finishOrUndo(folder, stage, lock);
        return problemExporting(*problem, nothingExported);
    }
    if (!lock.held()) {
        QFile::remove(stage.filePath(planName));
        return overtaken(name, 0);
    }

    const std::optional<Unsettled> swapped = finishOrUndo(folder, stage, lock);
    if (!swapped)
        return unsettled ? wentThrough(*unsettled) : "   PDF export complete    ";
    if (swapped->kind == Unsettled::TakenOver)
        return overtaken(name, swapped->placed);
    if (swapped->kind == Unsettled::Staying)
        return wentThrough(*swapped);
    // What is still staged could not take its place.
    for (std::size_t index = 0; index < sources.size(); ++index) {
        if (!filesIn(stage.filePath(QString::number(index))).isEmpty())
            problems << sources[index].name;
    }
    return problemsWith(problems, swapped->why, "only part was exported");
}

} // namespace

QString ExportPDF(const Shows& show, Database& db)
{
    const QString version = PdfFiles::versionFolder(show.ID, show.CueVersion);
    // Without the current version's sheets an export would only take the earlier ones away.
    if (show.CueVersion > 0 && versionIsMissing(show, version, db)) {
        return problemsWith({"SPOT PDF"}, QString("the sheets of version %1 are gone").arg(show.CueVersion),
                            nothingExported);
    }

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
