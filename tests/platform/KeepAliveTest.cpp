/*
 * Sets keep-alive on a real local connection and asks the system which values it took.
 */
#include "platform/KeepAlive.h"

#include "support/AppTest.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

int optionOf(qintptr socket, int level, int name)
{
    // Starts at a value that none of the expected options has, so an untouched result shows.
    int value = -1;
    socklen_t size = sizeof value;
    EXPECT_EQ(::getsockopt(int(socket), level, name, &value, &size), 0);
    return value;
}

} // namespace

TEST(KeepAlive, TheSystemAsksAsOftenAsItIsTold)
{
    using namespace std::chrono_literals;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(socket.waitForConnected());

    const KeepAlive keepAlive{7s, 3s, 4};
    // 7 seconds of silence and then 4 questions 3 seconds apart: 7 + 4 * 3 = 19.
    EXPECT_EQ(keepAlive.deadline(), 19s);
    ASSERT_TRUE(setKeepAlive(socket.socketDescriptor(), keepAlive));
    const qintptr descriptor = socket.socketDescriptor();
    EXPECT_EQ(optionOf(descriptor, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(optionOf(descriptor, IPPROTO_TCP, TCP_KEEPIDLE), 7);
    EXPECT_EQ(optionOf(descriptor, IPPROTO_TCP, TCP_KEEPINTVL), 3);
    EXPECT_EQ(optionOf(descriptor, IPPROTO_TCP, TCP_KEEPCNT), 4);

    // -1 is no socket, so the system refuses and the failure must be reported.
    EXPECT_FALSE(setKeepAlive(-1, keepAlive));
}
