#include "desklink/MscMessage.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace DeskPackets {
namespace {

// A frame is this mark, its total length in four bytes, and the message.
constexpr QByteArrayView frameMark("GMA\0MSC\0", 8);
constexpr qsizetype frameHeaderSize = 12;

// A message is F0 7F <device> 02 <format> <command> <data...> F7.
constexpr qsizetype dataOffset = 6;
constexpr qsizetype timeSize = 5;

enum class Data { Ignored, Cue, TimeAndCue };

struct Command
{
    char code;
    const char* name;
    Data data;
};

constexpr std::array commands{
    Command{0x01, "Goto", Data::Cue},    Command{0x02, "Stop", Data::Cue},
    Command{0x03, "Resume", Data::Cue},  Command{0x04, "Timed_Go", Data::TimeAndCue},
    Command{0x06, "Set", Data::Ignored}, Command{0x07, "Fire", Data::Ignored},
    Command{0x0B, "Go_Off", Data::Cue},
};

Command commandOf(char code)
{
    const auto known = std::ranges::find(commands, code, &Command::code);
    return known != commands.end() ? *known : Command{code, "", Data::Ignored};
}

QString formatName(char code)
{
    switch (code) {
    case 0x01:
        return "General Lighting";
    case 0x02:
        return "Moving Lights";
    case 0x7F:
        return "All";
    default:
        return "Unknown";
    }
}

QString hexText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

// NULs part the cue number from its list and its path.
QString cueText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes).replace(u' ', u'.').replace(QChar::Null, " Exec.Page ");
}

} // namespace

QStringList GetMSCPacket(QByteArrayView datagram)
{
    QStringList lines;
    for (qsizetype start = datagram.indexOf(frameMark); start >= 0;) {
        const QByteArrayView frame = datagram.sliced(start);
        if (frame.size() < frameHeaderSize)
            break;
        const qsizetype total = qFromLittleEndian<qint32>(frame.data() + frameMark.size());
        if (total < frameHeaderSize || total > frame.size())
            break;
        lines << DecodeMSC(frame.first(total).sliced(frameHeaderSize));
        start = datagram.indexOf(frameMark, start + total);
    }
    return lines;
}

QString DecodeMSC(QByteArrayView message)
{
    if (message.size() <= dataOffset)
        return "Invalid packet - length bytes < 7";
    if (!message.startsWith("\xF0\x7F") || !message.endsWith('\xF7') || message[3] != 0x02)
        return "Invalid packet - no start or end found";

    const Command command = commandOf(message[5]);
    const QByteArrayView data = message.sliced(dataOffset).chopped(1);
    QString cue;
    QString time;
    if (command.data == Data::Cue) {
        cue = cueText(data);
    } else if (command.data == Data::TimeAndCue && data.size() > timeSize) {
        time = hexText(data.first(timeSize));
        cue = cueText(data.sliced(timeSize));
    }

    const QStringList fields{hexText(message.sliced(2, 1)), formatName(message[4]), command.name, cue};
    return fields.join(" : ") + " :: " + time;
}

} // namespace DeskPackets
