#include "platform/Product.h"

const int Product::build = LUMIVANE_BUILD;
const QString Globals::Version = QStringLiteral(LUMIVANE_VERSION);
