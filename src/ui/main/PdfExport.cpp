#include "ui/main/PdfExport.h"

#include "data/PdfFiles.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Paths.h"

#include <QDir>

#include <algorithm>

namespace {

struct Source
{
    const char* name; ///< What the notice calls it when it cannot be copied.
    QString path;
};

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

// The folder may well be one of the user's own that happens to bear the title: all else in it stays.
bool removeEarlierExport(const QDir& folder, const QString& name)
{
    const QStringList files =
        folder.entryList({name + "_*.pdf"}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive);
    return std::all_of(files.begin(), files.end(),
                       [&folder](const QString& file) { return QFile::remove(folder.filePath(file)); });
}

QString exportInto(const QDir& chosen, const Shows& show, const std::vector<Source>& sources)
{
    constexpr auto cannotRemove = "   Problems Removing existing Export folder/file ";
    constexpr auto cannotCreate = "   Problems Creating Export folder ";

    const QString name = exportName(show.Title);
    const QString target = QDir(chosen.canonicalPath()).filePath(name);
    if (name.isEmpty() || !chosen.exists() || isInProgramFolder(target))
        return cannotCreate;

    const QFileInfo existing(target);
    if (existing.isSymLink() || existing.isJunction() || (existing.exists() && !existing.isDir()))
        return cannotRemove;
    if (!existing.exists() && !chosen.mkdir(name))
        return cannotCreate;
    if (!removeEarlierExport(target, name))
        return cannotRemove;

    const ExtendRoutines::Renaming renaming{PdfFiles::OurPDFShowDirName(show.ID), name, "Cues_", ""};
    QStringList problems;
    for (const Source& source : sources) {
        if (!ExtendRoutines::CopyFileOrFolder(source.path, target, true, renaming))
            problems << source.name;
    }
    return problems.isEmpty() ? "   PDF export complete    "
                              : "   Problems exporting " + problems.join(", ") + "   ";
}

} // namespace

QString ExportPDF(const Shows& show)
{
    std::vector<Source> sources{{"SPOT PDF", PdfFiles::versionFolder(show.ID, show.CueVersion)},
                                {"Character PDF", PdfFiles::characterList(show.ID)},
                                {"Scene PDF", PdfFiles::sceneList(show.ID)}};
    std::erase_if(sources, [](const Source& source) { return !QFileInfo::exists(source.path); });
    if (sources.empty())
        return {};

    const QString chosen = Dialogs::choosePath({.kind = Dialogs::PathKind::Folder,
                                                .title = "Select folder for the exported files",
                                                .action = "Export"});
    return chosen.isEmpty() ? QString() : exportInto(chosen, show, sources);
}
