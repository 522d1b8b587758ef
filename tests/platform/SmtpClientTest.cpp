/*
 * Sends mail through SmtpClient to a server on this machine and checks both ends: what the client
 * reports, and what the server received. The fixture turns the client's signals into short texts
 * in one list, so a test can compare a whole run, in order, with the texts it expects. run()
 * starts a queue and waits until the client reports its end. Tests that cancel a run, or look at
 * the moment after send() returns, call the client directly instead.
 */
#include "platform/SmtpClient.h"

#include "support/AppTest.h"
#include "support/Refusals.h"
#include "support/SmtpServer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace testing;
using Security = SmtpServer::Security;

EmailMessage messageTo(const QString& recipient)
{
    return {.recipient = recipient, .subject = recipient.section(u'@', 0, 0), .body = "Stand by"};
}

class SmtpClientTest : public Test
{
protected:
    SmtpClientTest()
    {
        QObject::connect(&client, &SmtpClient::connected, [this] { events << "connected"; });
        QObject::connect(&client, &SmtpClient::progress, [this](qint64 bytes) { bytesSent = bytes; });
        QObject::connect(&client, &SmtpClient::messageSent,
                         [this](const QString& subject) { events << "sent " + subject; });
        QObject::connect(&client, &SmtpClient::serverError, [this](const QString& text, qsizetype message) {
            events << text;
            refusedAt.push_back(message);
        });
        QObject::connect(&client, &SmtpClient::finished,
                         [this](bool allSent) { end(allSent ? "all sent" : "some refused"); });
        // A failure with runGoesOn set costs one message and is only noted, as more events follow.
        // Without it no finished signal comes, so this has to end the wait in run() itself.
        QObject::connect(&client, &SmtpClient::failed, [this](int code, const QString&, bool runGoesOn) {
            const QString event = "failed " + QString::number(code);
            if (runGoesOn)
                events << event + ", goes on";
            else
                end(event);
        });
        QObject::connect(&client, &SmtpClient::failed,
                         [this](int, const QString& reason) { lastReason = reason; });
    }

    // Returns the events of this run alone. bytesSent and lastReason are not reset and keep their
    // last values. If the end never comes, the expectation fails, but the events so far are still
    // returned.
    QStringList run(const SmtpAccount& account, std::vector<EmailMessage> queue,
                    std::chrono::seconds patience = SmtpClient::usualPatience)
    {
        events.clear();
        refusedAt.clear();
        m_ended = false;
        client.send(account, std::move(queue), patience);
        EXPECT_TRUE(waitUntil([this] { return m_ended; }));
        return events;
    }

    // Declared before client, whose initializer uses it. Tests set it later, and the client's next
    // starts follow the new value.
    int threadsRefused = 0; ///< So many runs find the machine without a thread to give.
    SmtpClient client{nullptr, startingUnless(threadsRefused)};
    QStringList events;
    std::vector<qsizetype> refusedAt; ///< Of the messages that the server refused, or -1 for the login.
    QString lastReason;
    qint64 bytesSent = 0;

private:
    void end(const QString& event)
    {
        events << event;
        m_ended = true;
    }

    bool m_ended = false;
};

TEST_F(SmtpClientTest, ARunArrivesIntactOverOneConnection)
{
    // The fixed seed gives the same bytes each time. 300,001 is one more than a multiple of three,
    // so the base64 text has to end in padding.
    QByteArray noise(300'001, 0);
    std::ranges::generate(noise, [random = QRandomGenerator(1)]() mutable { return char(random()); });
    // Each part is awkward in its own way: the address has spaces around it and a comma inside the
    // quoted name, the subject is 130 bytes of UTF-8 and too long for a single encoded word, and
    // the body holds a line with a lone dot, which would end the message early if it were sent as
    // it is.
    const EmailMessage message{
        .recipient = " \"Šimić, Zoë\" <zoe@theatre.example> ",
        .subject = QString("Così fan tutte 🎭 ").repeated(6) + "Cues",
        .body = "Zoë <3\r\n.\r\nstill the body",
        .attachments = {{"noise.pdf", noise}, {"empty.log", {}}},
    };

    for (const Security security : {Security::StartTls, Security::ImplicitTls}) {
        const SmtpServer server(security);
        EXPECT_THAT(run(server.account(), {messageTo("first@theatre.example"), message}),
                    ElementsAre("connected", "sent first", "sent " + message.subject, "all sent"));
        // Base64 turns every 3 bytes into 4 characters, so the noise alone takes 400,004 on the
        // wire.
        EXPECT_GT(bytesSent, noise.size());
        EXPECT_EQ(server.connections(), 1);
        EXPECT_EQ(server.logins(), 1);
        EXPECT_TRUE(waitUntil([&] { return server.closedConnections() == 1; }));

        ASSERT_EQ(server.messages().size(), 2);
        const ReceivedMail mail = server.messages()[1];
        EXPECT_EQ(mail.sender, SmtpServer::user);
        EXPECT_THAT(mail.recipients, ElementsAre("zoe@theatre.example"));
        EXPECT_EQ(mail.headers["To"], "\"Šimić, Zoë\" <zoe@theatre.example>");
        EXPECT_EQ(mail.headers["Subject"], message.subject);
        EXPECT_EQ(mail.plain, message.body);
        EXPECT_THAT(mail.html.toStdString(), StartsWith("Zoë &lt;3"));
        EXPECT_THAT(mail.fileNames, ElementsAre("noise.pdf", "empty.log"));
        EXPECT_THAT(mail.fileTypes, Each("application/base64"));
        EXPECT_THAT(mail.files, ElementsAre(noise, ""));
    }
}

TEST_F(SmtpClientTest, ARefusalSparesTheNextMessageButALostConnectionEndsTheRun)
{
    const SmtpServer server;
    EXPECT_THAT(
        run(server.account(),
            {messageTo("unknown@a.example"), messageTo("full@a.example"), messageTo("ann@a.example")}),
        ElementsAre("connected", "550 No such mailbox", "552 Mailbox full", "sent ann", "some refused"));
    // The numbers are positions in the queue: the first two messages were refused, and the third
    // still went out on the same connection.
    EXPECT_THAT(refusedAt, ElementsAre(0, 1));

    SmtpAccount wrongPassword = server.account();
    wrongPassword.password = "guess";
    const QStringList loginRefused =
        run(wrongPassword, {messageTo("ann@a.example"), messageTo("bob@a.example")});
    // A refused login ends the run at once: there is one failure for both messages, and it does
    // not go on.
    EXPECT_THAT(loginRefused, ElementsAre("connected", _, "failed 67"));
    EXPECT_TRUE(loginRefused.value(1).startsWith("535 "));
    EXPECT_THAT(refusedAt, ElementsAre(-1));
    EXPECT_THAT(
        run(server.account(),
            {messageTo("bob@a.example"), messageTo("hangup@a.example"), messageTo("cy@a.example")}),
        ElementsAre("connected", "sent bob", "failed " + QString::number(SmtpClient::closedByServer)));
    // These are ann from the first run and bob from the last; cy, queued behind the hang-up, was
    // not tried.
    EXPECT_EQ(server.messages().size(), 2);
}

// Each case spoils one field of a fresh copy of a working account. The host has to be a bare name,
// without scheme, user or path. A port raised by 65536 would become the right one again if it were
// cut to 16 bits, so it must be refused, not shortened. Without a user the mail goes out with no
// login, which is why the server may count none at the end.
TEST_F(SmtpClientTest, OnlyTheNamedAndTrustedServerGetsThePassword)
{
    const struct
    {
        std::function<void(SmtpAccount&)> spoil;
        QString lastEvent;
    } cases[]{
        {[](SmtpAccount& account) { account.caFile.clear(); }, "failed 60"},
        {[](SmtpAccount& account) { account.host = "localhost"; }, "failed 60"},
        {[](SmtpAccount& account) { account.host = "smtp://127.0.0.1"; }, "failed 3"},
        {[](SmtpAccount& account) { account.host = "me@127.0.0.1"; }, "failed 3"},
        {[](SmtpAccount& account) { account.host = "127.0.0.1/path"; }, "failed 3"},
        {[](SmtpAccount& account) { account.port += 65536; }, "failed 3"},
        {[](SmtpAccount& account) { account.user.clear(); }, "all sent"},
    };
    for (const Security security : {Security::StartTls, Security::ImplicitTls}) {
        const SmtpServer server(security);
        for (const auto& each : cases) {
            SmtpAccount account = server.account();
            each.spoil(account);
            EXPECT_EQ(run(account, {messageTo("ann@a.example")}).last(), each.lastEvent)
                << qPrintable(account.host);
        }
        EXPECT_EQ(server.logins(), 0);
    }
}

TEST_F(SmtpClientTest, LineBreaksAddNoHeaderAndNoRecipient)
{
    const SmtpServer server;
    const EmailMessage badAddress{.recipient = "ann@a.example>\r\nRCPT TO:<eve@a.example"};
    const EmailMessage badSubject{.recipient = "bob@a.example", .subject = "Hi\r\nBcc: eve@a.example"};
    // A line break in an address refuses the message, while one in a subject becomes a space and
    // the message is sent. The matcher leaves out the other events and their order.
    EXPECT_THAT(run(server.account(), {badAddress, badSubject}),
                IsSupersetOf({"Invalid email address", "some refused"}));

    SmtpAccount badSender = server.account();
    badSender.sender += "\r\nBcc: eve@a.example";
    // The sender belongs to the account, so a bad one refuses every message of the run. The exact
    // list has no "connected": with nothing fit to send, no connection is reported.
    EXPECT_THAT(run(badSender, {badSubject}), ElementsAre("Invalid email address", "some refused"));

    ASSERT_EQ(server.messages().size(), 1);
    const ReceivedMail mail = server.messages()[0];
    EXPECT_THAT(mail.recipients, ElementsAre("bob@a.example"));
    EXPECT_EQ(mail.headers["Subject"], "Hi Bcc: eve@a.example");
    EXPECT_FALSE(mail.headers.contains("Bcc"));
}

TEST_F(SmtpClientTest, ATextThatIsMoreThanOneAddressGoesToNobody)
{
    const SmtpServer server;
    // The last of these would add a parameter to the server's recipient command if it were passed
    // on unchecked.
    for (const char* recipient :
         {"ann@a.example, bob@a.example", "ann@a.example@b.example",
          "Ann <ann@a.example>, Bob <bob@a.example>", "joann@a.example; Ann <ann@a.example>",
          "Ann <ann@a.example> bob@a.example", "ann smith@a.example", "ann@a.example> NOTIFY=NEVER"}) {
        EXPECT_THAT(run(server.account(), {messageTo(recipient)}),
                    ElementsAre("Invalid email address", "some refused"))
            << recipient;
    }
    // A comma is allowed in the name before a single bracketed address, and so is the same address
    // in other capitals. A different address there is refused, as with joann above.
    for (const char* recipient :
         {"o'neil+cues@a.example", "ann@a.example <Ann@a.example>", "Smith, Ann <ann@a.example> (bridge)"})
        EXPECT_EQ(run(server.account(), {messageTo(recipient)}).last(), "all sent") << recipient;
}

TEST_F(SmtpClientTest, TheChosenTlsVersionIsOnlyAMinimum)
{
    const SmtpServer server; // Speaks nothing below 1.2.
    SmtpAccount account = server.account();
    // Taken as the exact version, this would leave client and server without one in common, and
    // the handshake would fail.
    account.minimumTls = SmtpAccount::Tls::V10;
    EXPECT_EQ(run(account, {messageTo("ann@a.example")}).last(), "all sent");
}

TEST_F(SmtpClientTest, AServerThatSaysNothingFailsEachMessageInTime)
{
    using namespace std::chrono_literals;
    const QString timedOut = "failed " + QString::number(SmtpClient::timedOut);

    // It takes the connection, and never greets ...
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    QElapsedTimer waited;
    waited.start();
    // Both messages run out of time, and the last failure ends the run, so no "some refused"
    // follows. Below, the last message is sent, and the run ends with finished instead.
    EXPECT_THAT(run({.host = "127.0.0.1", .port = mute.serverPort()},
                    {messageTo("ann@a.example"), messageTo("bob@a.example")}, 1s),
                ElementsAre(timedOut + ", goes on", timedOut));
    EXPECT_LT(waited.elapsed(), 8000);

    // ... or it never answers a message, and the next one goes on a new connection.
    const SmtpServer server;
    EXPECT_THAT(run(server.account(), {messageTo("silent@a.example"), messageTo("bob@a.example")}, 1s),
                ElementsAre("connected", timedOut + ", goes on", "sent bob", "some refused"));
    // The server had already stored the silent message when the client gave up on it, so mail
    // reported as failed may still have arrived.
    EXPECT_EQ(server.messages().size(), 2);
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(SmtpClientTest, AServerThatFallsSilentCostsEachMessageItsPatienceAndItsConnection)
{
    using namespace std::chrono_literals;
    constexpr auto patience = 3s;
    // The library looks at the clock about once a second.
    constexpr qint64 inTime = std::chrono::milliseconds(patience + 2s).count();
    const QString timedOut = "failed " + QString::number(SmtpClient::timedOut);

    const struct
    {
        QString trouble;
        qsizetype taken;                   // Of the two quiet messages.
    } cases[]{{"deaf", 0}, {"silent", 2}}; // Before it takes the message, and after.
    for (const auto& [trouble, taken] : cases) {
        SCOPED_TRACE(qPrintable(trouble));
        const SmtpServer server;
        QElapsedTimer clock;
        QList<qint64> failedAt;
        QList<bool> closedAtOnce;
        // Notes the time first, then gives the server up to 500 ms to see the connection close.
        // After the first failure one connection must be closed, after the second two.
        const QMetaObject::Connection watching = QObject::connect(&client, &SmtpClient::failed, [&] {
            failedAt << clock.elapsed();
            closedAtOnce << waitUntil([&] { return server.closedConnections() == failedAt.size(); }, 500);
        });
        clock.start();
        EXPECT_THAT(run(server.account(),
                        {messageTo(trouble + "@a.example"), messageTo(trouble + "@b.example"),
                         messageTo("bob@a.example"), messageTo("cy@a.example")},
                        patience),
                    ElementsAre("connected", timedOut + ", goes on", timedOut + ", goes on", "sent bob",
                                "sent cy", "some refused"));
        // The lambda refers to the server, clock and lists of this round, while the client lives
        // on into the next.
        QObject::disconnect(watching);

        ASSERT_EQ(failedAt.size(), 2);
        EXPECT_LT(failedAt[0], inTime);
        EXPECT_LT(failedAt[1] - failedAt[0], inTime);
        EXPECT_THAT(closedAtOnce, Each(true));
        // One for each quiet message, and a third that bob and cy share.
        EXPECT_EQ(server.connections(), 3);
        EXPECT_TRUE(waitUntil([&] { return server.closedConnections() == 3; }, 1000));
        EXPECT_EQ(server.messages().size(), taken + 2);
    }
}

TEST_F(SmtpClientTest, NothingIsHeardOfACancelledRun)
{
    // Cancelled while it waits for a greeting ...
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    client.send({.host = "127.0.0.1", .port = mute.serverPort()}, {messageTo("ann@a.example")});
    ASSERT_TRUE(waitUntil([&] { return mute.hasPendingConnections(); }));
    const QTcpSocket* connection = mute.nextPendingConnection();
    client.cancel();
    EXPECT_TRUE(waitUntil([&] { return connection->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_THAT(events, IsEmpty());

    // ... and by the next run, while it waits for the answer to a message.
    const SmtpServer server;
    client.send(server.account(), {messageTo("silent@a.example"), messageTo("bob@a.example")});
    // Once the server has the message, the client can only be waiting for its answer, which is the
    // moment to interrupt.
    ASSERT_TRUE(waitUntil([&] { return server.messages().size() == 1; }));
    EXPECT_THAT(run(server.account(), {messageTo("cy@a.example")}),
                ElementsAre("connected", "sent cy", "all sent"));
    // The silent message and cy; bob was dropped with the cancelled run.
    EXPECT_EQ(server.messages().size(), 2);
}

TEST_F(SmtpClientTest, ARunWithoutAThreadFailsAsOneWithoutAConnection)
{
    const SmtpServer server;
    // Enough for the two sends that follow; the third gets its thread.
    threadsRefused = 2;
    const QString failed = "failed " + QString::number(SmtpClient::couldNotConnect);
    EXPECT_THAT(run(server.account(), {messageTo("ann@a.example"), messageTo("bob@a.example")}),
                ElementsAre(failed));
    EXPECT_EQ(lastReason, "No thread could be started for the mail");

    // The failure comes after send() has returned, like any other, and not at all once cancelled ...
    client.send(server.account(), {messageTo("ann@a.example")});
    // send() was called directly, so the list still holds the earlier failure. A second entry at
    // this point would mean that the client had reported from within send().
    EXPECT_THAT(events, ElementsAre(failed));
    client.cancel();
    EXPECT_FALSE(waitUntil([&] { return events.size() > 1; }, 300));

    // ... and the next run, which gets its thread, goes out as usual.
    EXPECT_THAT(run(server.account(), {messageTo("cy@a.example")}),
                ElementsAre("connected", "sent cy", "all sent"));
    EXPECT_EQ(server.messages().size(), 1);
}

} // namespace
