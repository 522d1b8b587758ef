#pragma once

#include <QString>

/// What tells one computer from another in an error report. A status is "0" when the system answered.
struct MachineInfo
{
    QString computer;
    QString computerStatus;
    QString device;
    QString deviceStatus;
    QString spare;
};

namespace Globals {

/// Never fails: what the system does not tell is named as unknown.
MachineInfo GetMyInfo();

} // namespace Globals
