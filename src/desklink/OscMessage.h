#pragma once

#include <QString>

namespace DeskPackets {

/// The size of an OSC string of `length` bytes with its padding of one to four NULs.
constexpr qsizetype paddedSize(qsizetype length)
{
    return length + 4 - length % 4;
}

/// One OSC message as a line, such as "/x : Types: i;f : Data: 5;1.5000". What is no message, a bundle
/// included, gives a line that begins with "Invalid packet".
QString DecodeOSC(QByteArrayView message);

} // namespace DeskPackets
