#include "desklink/Framing.h"

#include "desklink/MscMessage.h"
#include "desklink/OscMessage.h"

#include <QtEndian>

namespace DeskPackets {
namespace {

enum class Framing { LengthPrefix, Bare, Slip, NotOsc };

constexpr qsizetype prefixSize = 4;

// RFC 1055.
constexpr char slipEnd = '\xC0';
constexpr char slipEscape = '\xDB';
constexpr char slipEscapedEnd = '\xDC';
constexpr char slipEscapedEscape = '\xDD';

Framing framingOf(const xSC_Config& settings)
{
    switch (settings.OSCProtocol) {
    case xSC_Config::Protocol::Osc10:
        return settings.IPProtocol == xSC_Config::Transport::Tcp ? Framing::LengthPrefix : Framing::Bare;
    case xSC_Config::Protocol::Osc11Slip:
        return Framing::Slip;
    default:
        return Framing::NotOsc;
    }
}

QByteArray withLength(const QByteArray& packet)
{
    QByteArray prefix(prefixSize, '\0');
    qToBigEndian(qint32(packet.size()), prefix.data());
    return prefix + packet;
}

QByteArray withSlip(QByteArray packet)
{
    packet.replace(slipEscape, QByteArray() + slipEscape + slipEscapedEscape);
    packet.replace(slipEnd, QByteArray() + slipEscape + slipEscapedEnd);
    return slipEnd + packet + slipEnd;
}

char unescaped(char byte)
{
    if (byte == slipEscapedEnd)
        return slipEnd;
    return byte == slipEscapedEscape ? slipEscape : byte;
}

struct Split
{
    QStringList lines;
    qsizetype used = 0;
};

qsizetype lengthAt(QByteArrayView data, qsizetype at)
{
    return std::max(qFromBigEndian<qint32>(data.data() + at), 0);
}

// Where a frame could begin: a length that a desk could send, and a message after it. Too few bytes to tell
// are kept for the next read.
qsizetype nextLikelyFrame(QByteArrayView data, qsizetype from)
{
    for (qsizetype at = from; at < data.size(); ++at) {
        if (data.size() - at <= prefixSize)
            return at;
        const qsizetype length = lengthAt(data, at);
        const char first = data[at + prefixSize];
        if (length > 0 && length <= maxFrameSize && length % 4 == 0 && (first == '/' || first == '#'))
            return at;
    }
    return data.size();
}

Split splitByLength(QByteArrayView data)
{
    Split split;
    while (data.size() - split.used >= prefixSize) {
        const qsizetype length = lengthAt(data, split.used);
        if (length > maxFrameSize) {
            // A garbled length. Waiting for its end would leave us deaf for the rest of the show.
            split.used = nextLikelyFrame(data, split.used + 1);
            continue;
        }
        const QByteArrayView rest = data.sliced(split.used + prefixSize);
        if (length > rest.size())
            break;
        if (length > 0)
            split.lines << DecodeOSC(rest.first(length));
        split.used += prefixSize + length;
    }
    return split;
}

Split splitAtSlipEnds(QByteArrayView data)
{
    Split split;
    QByteArray frame;
    for (qsizetype at = 0; at < data.size(); ++at) {
        if (data[at] == slipEnd) {
            if (!frame.isEmpty())
                split.lines << DecodeOSC(std::exchange(frame, {}));
            split.used = at + 1;
        } else if (data[at] != slipEscape) {
            frame += data[at];
        } else if (++at < data.size()) {
            frame += unescaped(data[at]);
        }
    }
    return split;
}

Split splitFrames(QByteArrayView data, Framing framing)
{
    if (framing == Framing::LengthPrefix)
        return splitByLength(data);
    if (framing == Framing::Slip)
        return splitAtSlipEnds(data);
    if (framing == Framing::Bare && !data.isEmpty())
        return {{DecodeOSC(data)}, data.size()};
    return {{}, data.size()};
}

} // namespace

QByteArray SetOSCPacket(const QString& message, const xSC_Config& settings)
{
    const QByteArray address = message.toUtf8();
    QByteArray packet = address.leftJustified(paddedSize(address.size()), '\0');
    switch (framingOf(settings)) {
    case Framing::LengthPrefix:
        return withLength(packet);
    case Framing::Bare:
        return packet;
    case Framing::Slip:
        return withSlip(packet);
    default:
        return QByteArray(1, '\0');
    }
}

QStringList GetOSCPacket(QByteArray& received, const xSC_Config& settings)
{
    const auto [lines, used] = splitFrames(received, framingOf(settings));
    received.remove(0, used);
    if (received.size() > maxFrameSize)
        received.clear();
    return lines;
}

QStringList Get_SCPacket(QByteArray datagram, const xSC_Config& settings)
{
    return settings.OSCProtocol == xSC_Config::Protocol::Msc ? GetMSCPacket(datagram)
                                                             : GetOSCPacket(datagram, settings);
}

} // namespace DeskPackets
