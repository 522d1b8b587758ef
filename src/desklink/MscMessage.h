#pragma once

#include <QStringList>

/// MIDI Show Control, as a desk sends it over UDP.
namespace DeskPackets {

/// One line for each whole frame in a datagram. Bytes between frames are skipped, and a frame whose length
/// cannot be right ends the scan.
QStringList GetMSCPacket(QByteArrayView datagram);

/// One System Exclusive message as the line "device : format : command : cue :: time". What is no such
/// message gives a line that begins with "Invalid packet".
QString DecodeMSC(QByteArrayView message);

} // namespace DeskPackets
