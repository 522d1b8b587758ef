#pragma once

#include <QString>

namespace Globals {

inline const QString MyDBFileDir = QStringLiteral("LVN");

} // namespace Globals

namespace Paths {

/// The "LVN" folder in the user's application data; empty when the system has no such place.
QString programFolder();

/// An item of that folder; empty when there is no folder.
QString inProgramFolder(const QString& name);

QString errorLog();

/// A file that is installed with the program.
QString resource(const QString& name);

/// Whether both paths lead to one existing file, by whatever links.
bool sameFile(const QString& a, const QString& b);

} // namespace Paths
