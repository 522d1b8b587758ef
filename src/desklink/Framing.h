#pragma once

#include "data/Settings.h"

#include <QStringList>

/// How messages travel to and from a desk. The settings' protocol and transport choose the framing:
/// OSC 1.0 has a length before each message on TCP and none on UDP, and OSC 1.1 is SLIP on both.
namespace DeskPackets {

/// More than a desk ever puts in one frame, and so the most that is kept of an incomplete one.
inline constexpr qsizetype maxFrameSize = 64 * 1024;

/// The frame of an OSC message that is only an address.
QByteArray SetOSCPacket(const QString& message, const xSC_Config& settings);

/// Takes every complete OSC message off the front of `received`, and gives its line. An incomplete frame
/// stays there for the next read to complete, unless it is too large to be believed: then the stream goes on
/// where the next frame seems to begin.
QStringList GetOSCPacket(QByteArray& received, const xSC_Config& settings);

/// The lines of one datagram, OSC or MIDI Show Control.
QStringList Get_SCPacket(QByteArray datagram, const xSC_Config& settings);

} // namespace DeskPackets
