#include "desklink/OscMessage.h"

#include <QLocale>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace DeskPackets {
namespace {

// A string that lacks its NUL or its padding ends with the message.
QByteArrayView takeString(QByteArrayView& rest)
{
    const QByteArrayView text(rest.begin(), std::ranges::find(rest, '\0'));
    rest = rest.sliced(std::min(paddedSize(text.size()), rest.size()));
    return text;
}

template <class Number>
Number takeNumber(QByteArrayView& rest)
{
    const auto number = qFromBigEndian<Number>(rest.data());
    rest = rest.sliced(sizeof(Number));
    return number;
}

QString floatText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding zero takes the sign off a negative zero.
    return locale.toString(std::round(value * 10000) / 10000 + 0.0, 'f', 4);
}

// Stops at the first value that cannot be read, since the place of the next is unknown.
QStringList valuesOf(const QStringList& tags, QByteArrayView rest)
{
    QStringList values;
    for (const QString& tag : tags) {
        const QString type = tag.toLower();
        if (rest.isEmpty() || (rest.size() < 4 && (type == u"i" || type == u"f")))
            break;

        if (type == u"i") {
            values << QString::number(takeNumber<qint32>(rest));
        } else if (type == u"f") {
            values << floatText(takeNumber<float>(rest));
        } else if (type == u"s") {
            values << QString::fromUtf8(takeString(rest));
        } else {
            values << "Unknown type: " + tag;
            break;
        }
    }
    return values;
}

} // namespace

QString DecodeOSC(QByteArrayView message)
{
    if (message.isEmpty())
        return "Invalid packet - length bytes are zero";
    if (!message.startsWith('/'))
        return "Invalid packet - no address found";

    const QString address = QString::fromUtf8(takeString(message));

    QStringList tags;
    if (message.startsWith(',')) {
        for (const char tag : takeString(message).sliced(1))
            tags << QString(QLatin1Char(tag));
    }
    if (tags.isEmpty())
        tags << "s";

    return address + " : Types: " + tags.join(u';') + " : Data: " + valuesOf(tags, message).join(u';');
}

} // namespace DeskPackets
