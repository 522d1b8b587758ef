#include "mail/EmailSpotPDF.h"

#include "PrintedShowTest.h"
#include "platform/Failure.h"
#include "state/Globals.h"
#include "support/SmtpServer.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

using namespace testing;
using namespace std::chrono_literals;
using Security = SmtpServer::Security;

constexpr MailRun::Watch quickWatch{5ms, 5ms, 100'000};

class EmailSpotPDFTest : public PrintedShowTest
{
protected:
    EmailSpotPDFTest() { storeVersion(1); }

    static void useOwn(const SmtpServer& server)
    {
        writeSiteSettings(server.siteSettings());
        Globals::EMailConfig = server.ownServerSettings();
    }

    static void withMailer(const std::function<void(QWidget&)>& use, const MailRun::Watch& watch = quickWatch)
    {
        EXPECT_TRUE(withModal([&] { EmailSpotPDF::open(watch); }, use));
    }

    static void setSingleAddress(QWidget& window, const QString& address)
    {
        buttonOf(window, "Send to a single Address").setChecked(true);
        window.findChild<QLineEdit*>()->setText(address);
    }

    /// Presses "Send Email", and gives all that the user reads until the window is ready again.
    QStringList send(QWidget& window)
    {
        press(window, "Send Email");
        EXPECT_TRUE(waitUntil([&] { return buttonOf(window, "Send Email").isEnabled(); }));
        EXPECT_NO_THROW(buttonOf(window, "Cancel"));
        return user.takeMessages();
    }

    static void expectMail(const ReceivedMail& mail, const QString& address, const QString& spot,
                           const QStringList& files)
    {
        SCOPED_TRACE(qPrintable("spot " + spot));
        EXPECT_EQ(mail.sender, SmtpServer::user);
        EXPECT_THAT(mail.recipients, ElementsAre(address));
        EXPECT_EQ(mail.headers["Subject"], "HamletSpot" + spot + "Cues");
        EXPECT_EQ(mail.headers["X-Mailer"], "Lumivane");
        EXPECT_EQ(mail.plain, "Attached is a PDF file containing the cues for Spot " + spot);
        EXPECT_EQ(mail.html, mail.plain);
        ASSERT_EQ(mail.files.size(), files.size());
        for (qsizetype index = 0; index < files.size(); ++index) {
            EXPECT_EQ(mail.fileNames[index], "Show1_" + files[index] + ".pdf");
            EXPECT_EQ(mail.files[index], readFile(pdf(files[index])));
        }
    }
};

TEST_F(EmailSpotPDFTest, EachOperatorGetsTheSheetsThatCarryTheirSpot)
{
    storeVersion(1 | 2 | 8); // The newer row of the version counts.
    setAddresses({"ann@a.example", "Bob <bob@a.example>", " ANN@a.example "});

    for (const Security security : {Security::StartTls, Security::ImplicitTls}) {
        const SmtpServer server(security);
        useOwn(server);
        withMailer([&](QWidget& window) {
            EXPECT_THAT(labelsOf(window), Contains("PDF Version: (7) Dress <b>rehearsal"));
            press(window, "4");
            press(window, "5");
            window.findChild<QComboBox*>()->setCurrentText("Scene list");
            EXPECT_THAT(send(window), ElementsAre("All Emails sent\n"));
        });

        const std::vector<ReceivedMail> mails = server.messages();
        ASSERT_EQ(mails.size(), 3);
        expectMail(mails[0], "ann@a.example", "1",
                   {"Spot1_Cues_v7", "Spot1_multi2_Cues_v7", "Spot1_multi4_Cheat_v7", "SceneList"});
        expectMail(mails[1], "bob@a.example", "2",
                   {"Spot2_Cues_v7", "Spot1_multi2_Cues_v7", "Spot1_multi4_Cheat_v7", "SceneList"});
        // Ann has the cheat sheet already.
        expectMail(mails[2], "ANN@a.example", "3", {"Spot5_Cues_v7", "Spot5_multi2_Cues_v7", "SceneList"});
        EXPECT_EQ(server.logins(), 1);
    }
}

TEST_F(EmailSpotPDFTest, ASingleAddressGetsEachSheetOnceThroughTheProvider)
{
    storeVersion(8);
    QFile::remove(pdf("SceneList"));
    const SmtpServer server(Security::ImplicitTls);
    writeSiteSettings(server.siteSettings());
    withMailer([&](QWidget& window) {
        setSingleAddress(window, " caller@a.example ");
        window.findChild<QComboBox*>()->setCurrentText("All");
        EXPECT_THAT(send(window), ElementsAre("All Emails sent\n"));
    });

    ASSERT_EQ(server.messages().size(), 2);
    expectMail(server.messages()[0], "caller@a.example", "1", {"Spot1_multi4_Cheat_v7", "CharacterList"});
    expectMail(server.messages()[1], "caller@a.example", "5", {"Spot7_multi4_Cheat_v7", "CharacterList"});
}

TEST_F(EmailSpotPDFTest, TheSummaryNamesWhatWasLeftOutOrRefused)
{
    Globals::CurrentShow->Title = "Hamlet\r\nBcc: eve@a.example\r\n";
    setAddresses(
        {"unknown@a.example", "bob@a.example\r\nBcc: eve@a.example", "cy@a.example", "full@a.example"});
    QFile::remove(pdf("Spot5_Cues_v7"));
    QDir().mkpath(pdf("Spot5_Cues_v7")); // There, but not to be read.
    const SmtpServer server;
    useOwn(server);
    Globals::EMailConfig.Secure = false;

    withMailer([&](QWidget& window) {
        // The user is slow: the whole run passes under the first box.
        user.whileReading = [&, first = true]() mutable {
            if (std::exchange(first, false)) {
                EXPECT_TRUE(waitUntil([&] { return buttonOf(window, "Send Email").isEnabled(); }));
                EXPECT_EQ(user.messages.size(), 1);
            }
        };
        const QString title = Globals::CurrentShow->Title;
        EXPECT_THAT(
            send(window),
            ElementsAre("Error: 550 No such mailbox\nNot sent to unknown@a.example: " + title + "Spot1Cues",
                        "Error: 552 Mailbox full\nNot sent to full@a.example: " + title + "Spot4Cues",
                        "Spot 2 does not have an associated email address - skipping email\n"
                        "Check all Spot email addresses!\n"
                        "Show1_Spot5_Cues_v7.pdf not found - skipping email\n"
                        "Error: 550 No such mailbox\n"
                        "Not sent to unknown@a.example: "
                            + title
                            + "Spot1Cues\n"
                              "Error: 552 Mailbox full\n"
                              "Not sent to full@a.example: "
                            + title + "Spot4Cues\n"));
        EXPECT_THAT(labelsOf(window).filter("All Emails sent"), IsEmpty());
    });

    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_THAT(server.messages()[0].recipients, ElementsAre("spot5@theatre.example"));
    EXPECT_FALSE(server.messages()[0].headers.contains("Bcc"));
    EXPECT_EQ(server.logins(), 0);
}

TEST_F(EmailSpotPDFTest, AServerThatRefusesAtLengthIsCutShortAndSaysSo)
{
    setAddresses({"wordy@a.example", "rambling@a.example"});
    const SmtpServer server;
    useOwn(server);
    QString wordy = "Error: ";
    for (int line = 1; line <= 6; ++line)
        wordy += "550-5.7.1 Reason " + QString::number(line) + " of many\n";
    wordy += "\u2026 (the server said more)";
    const QString rambling = "Error: " + ("550 5.7.1 Refused" + QString(" because").repeated(625)).left(400)
                             + "\n\u2026 (the server said more)";

    // Each box, and the summary that repeats them.
    withMailer([&](QWidget& window) {
        EXPECT_THAT(send(window),
                    ElementsAre(wordy + "\nNot sent to wordy@a.example: HamletSpot1Cues",
                                rambling + "\nNot sent to rambling@a.example: HamletSpot2Cues",
                                wordy + "\nNot sent to wordy@a.example: HamletSpot1Cues\n" + rambling
                                    + "\nNot sent to rambling@a.example: HamletSpot2Cues\n"));
    });
}

TEST_F(EmailSpotPDFTest, EachRefusalNamesWhoseSheetsItKeptBackOnceForAllItsMessages)
{
    setAddresses({"unknown@a.example", "ann@a.example", "unknown@b.example", "full@a.example",
                  "Una <unknown@c.example>"});
    const SmtpServer server;
    useOwn(server);
    withMailer([&](QWidget& window) {
        EXPECT_THAT(
            send(window),
            ElementsAre("Error: 550 No such mailbox\nNot sent to unknown@a.example: HamletSpot1Cues",
                        "Error: 550 No such mailbox\nNot sent to unknown@b.example: HamletSpot3Cues",
                        "Error: 552 Mailbox full\nNot sent to full@a.example: HamletSpot4Cues",
                        "Error: 550 No such mailbox\nNot sent to Una <unknown@c.example>: HamletSpot5Cues",
                        "Error: 550 No such mailbox\n"
                        "Not sent to unknown@a.example: HamletSpot1Cues\n"
                        "Not sent to unknown@b.example: HamletSpot3Cues\n"
                        "Not sent to Una <unknown@c.example>: HamletSpot5Cues\n"
                        "Error: 552 Mailbox full\n"
                        "Not sent to full@a.example: HamletSpot4Cues\n"));
    });
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_THAT(server.messages()[0].recipients, ElementsAre("ann@a.example"));
}

TEST_F(EmailSpotPDFTest, AFailedConnectionEndsTheRunAndSaysWhy)
{
    const struct
    {
        Security security;
        std::function<void(SmtpServer&)> spoil;
        const char* summary;
        bool passwordSent;
    } cases[]{
        {Security::StartTls, [](SmtpServer&) { Globals::EMailConfig.Password = "guess"; },
         "Error: 535 .*credentials invalid\nStatusCode: 67\n.*", true},
        {Security::StartTls, [](SmtpServer&) { writeSiteSettings(""); }, "StatusCode: 60\n.*certificate.*",
         false},
        {Security::ImplicitTls, [](SmtpServer&) { writeSiteSettings(""); }, "StatusCode: 60\n.*certificate.*",
         false},
        {Security::None, [](SmtpServer&) {}, "StatusCode: 64\n.*not offer StartTLS.*", false},
        {Security::StartTls, [](SmtpServer& server) { server.stop(); }, "StatusCode: 7\n.*connect.*", false},
    };
    for (const auto& each : cases) {
        SmtpServer server(each.security);
        useOwn(server);
        each.spoil(server);
        withMailer([&](QWidget& window) {
            const QString summary = send(window).last();
            EXPECT_THAT(summary.toStdString(), MatchesRegex(each.summary));
            EXPECT_FALSE(summary.contains(Globals::EMailConfig.Password)
                         || summary.contains("All Emails sent"));
            EXPECT_EQ(labelsOf(window).filter("StatusCode: ").size(), 1);
        });
        EXPECT_EQ(server.logins(), each.passwordSent) << each.summary;
        EXPECT_THAT(server.messages(), IsEmpty());
    }
}

TEST_F(EmailSpotPDFTest, AQuietServerCostsOneMessageAndALostOneTheRestAndTheSummarySaysWhoOnce)
{
    const struct
    {
        const char* trouble;
        const char* status;
        const char* cy;
    } cases[]{
        {"silent@a.example", "StatusCode: 28\nThe server stopped answering\n", "Sent to"},
        {"hangup@a.example", "StatusCode: 56\n", "Not sent to"},
    };
    const QString refusal = "Error: 550 No such mailbox\nNot sent to unknown@a.example: HamletSpot2Cues\n";
    for (const auto& each : cases) {
        setAddresses({"ann@a.example", "unknown@a.example", each.trouble, "cy@a.example"});
        const SmtpServer server;
        useOwn(server);
        withMailer(
            [&](QWidget& window) {
                const QString summary = send(window).last();
                SCOPED_TRACE(qPrintable(summary));
                // The refused operator is named under the refusal, and not again among the others.
                EXPECT_TRUE(summary.startsWith(refusal + each.status));
                EXPECT_EQ(summary.count("unknown@a.example"), 1);
                EXPECT_TRUE(summary.contains("\nSent to ann@a.example: HamletSpot1Cues\n"));
                EXPECT_TRUE(
                    summary.contains("\nNot sent to " + QString(each.trouble) + ": HamletSpot3Cues\n"));
                EXPECT_TRUE(summary.contains('\n' + QString(each.cy) + " cy@a.example: HamletSpot4Cues\n"));
            },
            {5ms, 5ms, 100'000, 1s});
    }
}

TEST_F(EmailSpotPDFTest, ARetryAfterATimeOutSendsNoDuplicatesAndAbortSendsNoMore)
{
    setAddresses({"silent@a.example"});
    const SmtpServer server;
    useOwn(server);

    const auto use = [&](QWidget& window) {
        EXPECT_THAT(
            send(window),
            ElementsAre("We have timed-out sending all messages, review which have failed and retry those"));
        ASSERT_TRUE(waitUntil([&] { return server.messages().size() == 1; }));

        press(window, "1");
        send(window);
        ASSERT_TRUE(waitUntil([&] { return !labelsOf(window).filter("All Emails sent").isEmpty(); }));
        EXPECT_EQ(server.messages().size(), 5);
    };
    withMailer(use, {1ms, 1ms, 1});

    withMailer([&](QWidget& window) {
        press(window, "Send Email");
        ASSERT_TRUE(waitUntil([&] { return server.messages().size() == 6; }));
        press(window, "Abort send");
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(waitUntil([&] { return server.closedConnections() == server.connections(); }));
    });
    EXPECT_EQ(server.messages().size(), 6);
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(EmailSpotPDFTest, WhatCannotBeSentIsToldAtOnce)
{
    withMailer([&](QWidget& window) {
        const QString badAddress = "The alternative email address for all the PDF's doesn't look valid";
        setSingleAddress(window, "nobody");
        EXPECT_THAT(send(window),
                    ElementsAre("Problems contacting the LVN mail system, please try again\n" + badAddress));

        Globals::EMailConfig.Provider = EC_Config::Account::OwnServer;
        for (const char* address : {"ann@a.example\r\nBcc: eve@a.example", "ann@a.example, bob@a.example"}) {
            setSingleAddress(window, address);
            EXPECT_THAT(send(window), ElementsAre(badAddress));
        }

        setSingleAddress(window, "");
        press(window, "Deselect All");
        EXPECT_THAT(send(window), ElementsAre("Nothing to send...."));
        press(window, "3");
        EXPECT_THAT(send(window),
                    ElementsAre("Spot 3 does not have an associated email address - skipping email\n"
                                "Check all Spot email addresses!\n"));
    });

    db().execute("DELETE FROM Spots");
    attempt([] { EmailSpotPDF::open(); });
    Globals::CurrentShow->CueVersion = 0;
    attempt([] { EmailSpotPDF::open(); });
    EXPECT_THAT(user.messages, ElementsAre("No Spots defined for this show, nothing to email",
                                           "No Cue PDF's defined for this show, nothing to email"));
}

} // namespace
