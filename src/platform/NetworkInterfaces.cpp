/*
 * Lists one IPv4 address for each adapter that has one, and moves loopback addresses to the end.
 */
#include "platform/NetworkInterfaces.h"

#include <QNetworkInterface>

#include <algorithm>

QList<NetworkInterface> networkInterfaces()
{
    QList<NetworkInterface> found;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                found.append({adapter.hardwareAddress(), entry.ip(), uint(adapter.index())});
                // Further IPv4 addresses of the same adapter are passed over.
                break;
            }
        }
    }
    // A stable partition keeps the system's order within both groups, which stored indexes rely
    // on.
    std::stable_partition(found.begin(), found.end(),
                          [](const NetworkInterface& each) { return !each.address.isLoopback(); });
    return found;
}
