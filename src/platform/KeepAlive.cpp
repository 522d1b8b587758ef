/*
 * Turns on the system's own probing of a quiet connection, through one helper that hides how
 * Windows and POSIX differ in passing an option.
 */
#include "platform/KeepAlive.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

#ifdef TCP_KEEPIDLE
constexpr int idleOption = TCP_KEEPIDLE;
#else
constexpr int idleOption = TCP_KEEPALIVE; // The same option under the name that macOS gives it.
#endif

bool setOption(qintptr socket, int level, int name, int value)
{
#ifdef Q_OS_WIN
    // Winsock takes the value as a DWORD behind a char pointer, while POSIX reads the int itself.
    const DWORD option = DWORD(value);
    return ::setsockopt(SOCKET(socket), level, name, reinterpret_cast<const char*>(&option), sizeof option)
           == 0;
#else
    return ::setsockopt(int(socket), level, name, &value, sizeof value) == 0;
#endif
}

} // namespace

bool setKeepAlive(qintptr socket, const KeepAlive& keepAlive)
{
    // The first refusal ends the chain, and settings made before it stay in force.
    return setOption(socket, SOL_SOCKET, SO_KEEPALIVE, 1)
           && setOption(socket, IPPROTO_TCP, idleOption, int(keepAlive.idle.count()))
           && setOption(socket, IPPROTO_TCP, TCP_KEEPINTVL, int(keepAlive.interval.count()))
           && setOption(socket, IPPROTO_TCP, TCP_KEEPCNT, keepAlive.count);
}
