#pragma once

#include <QString>

namespace Product {

inline const QString name = QStringLiteral("Lumivane");
inline const QString maker = QStringLiteral("Brelmark");
inline const QString copyright = QStringLiteral("Copyright © 2026 Brelmark. All rights reserved.");
extern const int build;

} // namespace Product

namespace Globals {

/// Major, minor and third version number, as in "1.1.4".
extern const QString Version;

} // namespace Globals
