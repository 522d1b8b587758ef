/*
 * Builds the paths of the program's data and of its installed files, passing an empty path on when
 * the system names no data folder.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <filesystem>

QString Paths::programFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(Globals::MyDBFileDir);
}

QString Paths::inProgramFolder(const QString& name)
{
    const QString folder = programFolder();
    // Without this test the name alone would come back, as a path relative to the working
    // directory.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString Paths::errorLog()
{
    return inProgramFolder("ErrorReport.log");
}

QString Paths::resource(const QString& name)
{
    // Beside the program in a build folder, and under share/ once it is installed.
    const QDir program(QCoreApplication::applicationDirPath());
    // One known file decides which of the two layouts applies to all resources.
    const QString folder = program.exists("resources/defaults.ini") ? "resources/" : "../share/lumivane/";
    return QDir::cleanPath(program.filePath(folder + name));
}

bool Paths::sameFile(const QString& a, const QString& b)
{
    // Taking the error here makes a missing file give false instead of an exception.
    std::error_code noSuchFile;
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), noSuchFile);
}
