/*
 * Names the computer and its disk for a report, starting from values that mean failure and
 * replacing each pair only when the system answers.
 */
#include "platform/Machine.h"

#include <QDir>
#include <QSysInfo>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// Empty when no disk has a serial number, and nothing when the system cannot be asked.
std::optional<QString> diskSerialNumber()
{
#ifdef Q_OS_WIN
    DWORD serial = 0;
    const std::wstring root = QDir::toNativeSeparators(QDir::rootPath()).toStdWString();
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return std::nullopt;
    // Hexadecimal without leading zeros, so a serial of 0x00AB12CD gives "AB12CD".
    return QString::number(serial, 16).toUpper();
#else
    const QDir disks("/sys/block");
    if (!disks.exists())
        return std::nullopt;
    for (const QString& disk : disks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The places are tried in this order for each disk, and the first usable answer of any
        // disk ends the search.
        for (const char* place : {"/device/serial", "/serial", "/device/wwid"}) {
            QFile file(disks.filePath(disk + place));
            const QByteArray serial =
                file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
            // A single character does not count as a serial number, nor does a file that cannot be
            // opened.
            if (serial.size() > 1)
                return QString::fromUtf8(serial);
        }
    }
    return QString();
#endif
}

} // namespace

MachineInfo Globals::GetMyInfo()
{
    MachineInfo info{"UknownComputer_ERROR1", "1", "UnknownHDD_ERROR1", "1"};
    if (const QString name = QSysInfo::machineHostName(); !name.isEmpty()) {
        info.computer = name;
        info.computerStatus = "0";
    }
    if (const std::optional<QString> serial = diskSerialNumber()) {
        // An empty serial still counts as an answer, so the status becomes "0" beside a device
        // that is named as unknown.
        info.device = serial->isEmpty() ? "UnknownHDD" : *serial;
        info.deviceStatus = "0";
    }
    return info;
}
