#pragma once

#include <QHostAddress>
#include <QList>

struct NetworkInterface
{
    QString hardwareAddress;
    QHostAddress address;
    uint systemIndex = 0; ///< By which a datagram tells where it came in.
};

/// The machine's interfaces that have an IPv4 address, in the system's order but with loopback last, so that
/// the first one can hear another machine. A stored interface is an index into this list.
QList<NetworkInterface> networkInterfaces();
