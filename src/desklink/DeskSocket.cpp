#include "desklink/DeskSocket.h"

#include "platform/Text.h"

#include <utility>

quint16 DeskSocket::portNumber(const QString& text)
{
    const qint64 number = Text::toInteger(text);
    return std::in_range<quint16>(number) ? quint16(number) : 0;
}

void DeskSocket::reportError(QAbstractSocket::SocketError error, const QString& text)
{
    const int code = error == QAbstractSocket::RemoteHostClosedError ? closedByDesk : int(error);
    ErrMessage = QString::number(code) + " : " + text;
    emit ErrorIn(code, text);
}
