/*
 * Tests the Email tab against a local mail server: what is saved and when, what a test mail
 * contains, and what the user sees when the login, the connection or the start of a thread fails.
 * A test mail is under way for as long as the progress bar is visible, so runTest() waits for the
 * bar to vanish before results are read. The recipients hangup@ and silent@ make the server break
 * off or stay quiet.
 */
#include "settings/EmailTab.h"

#include "SettingsFixture.h"
#include "support/Refusals.h"
#include "support/SmtpServer.h"

#include <QProgressBar>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EmailTabTest : public SettingsFixture
{
protected:
    static void openWithOwnServer(const SmtpServer& server)
    {
        writeSiteSettings(server.siteSettings());
        // Set before the tab opens, because the fields are filled from it. Tests that type just a
        // password or a recipient rely on the rest being there.
        Globals::EMailConfig = server.ownServerSettings();
        openTab("Email");
    }

    static void startTest(const QString& recipient)
    {
        typeInto(field("Test Email Account"), recipient);
        press(window(), "Test Email");
    }

    [[nodiscard]] static bool runTest(const QString& recipient)
    {
        startTest(recipient);
        // Relies on the bar being visible as soon as the button has been pressed, or it would
        // return at once. The result is false if the bar never goes away in time.
        return waitUntil([] { return !only<QProgressBar>().isVisible(); });
    }

    static QString status()
    {
        // Matches labels such as "StatusCode: 7" and "Email sent" by their start, and gives an
        // empty string if there is none.
        return labelsOf(window()).filter(QRegularExpression("^(Status|Email s)")).value(0);
    }
};

} // namespace

TEST_F(EmailTabTest, BlankFieldsOfAnOwnServerAreSavedOnlyAfterOK)
{
    openTab("Email");
    EXPECT_FALSE(field("Port").isEnabled());
    press(window(), "Other Mail System");
    typeInto(field("SMTP Server"), "mail.theatre.example");

    EXPECT_EQ(save(), "");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Some fields are blank, click OK if this is correct or cancel to quit save"));
    // With no answer prepared the question counts as cancelled, so the defaults are still in
    // place.
    EXPECT_EQ(Globals::EMailConfig, EC_Config());

    user.answers = {Dialogs::Answer::Action};
    EXPECT_EQ(save(), "Saved Email Configuration parameters");
    EXPECT_EQ(Globals::EMailConfig.Server, "mail.theatre.example");
}

TEST_F(EmailTabTest, TheTestUsesTheTabAsItStandsAndNeverResendsAFailedMessage)
{
    const SmtpServer server;
    openWithOwnServer(server);
    const EC_Config saved = Globals::EMailConfig;

    typeInto(field("Password"), "wrong");
    ASSERT_TRUE(runTest("first@theatre.example"));
    ASSERT_EQ(user.messages.size(), 1);
    // 535 is the SMTP reply to a login that failed.
    EXPECT_TRUE(user.takeMessages().first().startsWith("Error: 535"));

    typeInto(field("Password"), SmtpServer::password);
    ASSERT_TRUE(runTest(" second@theatre.example "));
    EXPECT_EQ(status(), "Email sent");
    EXPECT_THAT(user.messages, IsEmpty());

    // Both connections must be over before the mails are counted, or a late resend of the first
    // message could be missed.
    ASSERT_TRUE(waitUntil([&] { return server.closedConnections() == 2; }));
    const std::vector<ReceivedMail> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].sender, SmtpServer::user);
    EXPECT_THAT(mails[0].recipients, ElementsAre("second@theatre.example"));
    EXPECT_THAT(mails[0].headers.values(), AllOf(Contains("Lumivane Test Email"), Contains("Lumivane")));
    EXPECT_EQ(mails[0].plain.trimmed(), "This is a test message from the Lumivane application");
    EXPECT_EQ(Globals::EMailConfig, saved);
}

TEST_F(EmailTabTest, ProviderMailNeedsARecipientAndTheSitesAccount)
{
    openTab("Email");
    // The blank recipient gives the first message. The second attempt has a recipient but finds no
    // account for the site, which gives the other.
    startTest("  ");
    startTest("spot1@theatre.example");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("You need to input an account to send the test email to...",
                            "Problems contacting the LVN mail system, please try again"));

    const SmtpServer server(SmtpServer::Security::ImplicitTls);
    // Written while the tab is already open, so the site's account has to be read when a mail is
    // sent.
    writeSiteSettings(server.siteSettings());
    ASSERT_TRUE(runTest("spot1@theatre.example"));
    EXPECT_EQ(status(), "Email sent");
    EXPECT_TRUE(waitUntil([&] { return server.messages().size() == 1; }));
}

TEST_F(EmailTabTest, ABrokenConnectionShowsItsCode)
{
    SmtpServer server;
    openWithOwnServer(server);
    ASSERT_TRUE(runTest("hangup@theatre.example"));
    // Code and text are libcurl's: 56 for a connection lost while receiving, and 7 below for one
    // that could not be made.
    EXPECT_EQ(status(), "StatusCode: 56 (closed/sent)\nFailure when receiving data from the peer");

    server.stop();
    ASSERT_TRUE(runTest("spot1@theatre.example"));
    EXPECT_EQ(status(), "StatusCode: 7\nCouldn't connect to server");
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(EmailTabTest, AMachineWithNoThreadToGiveIsNotTakenForAServerThatIsAway)
{
    Globals::EMailConfig.Provider = EC_Config::Account::OwnServer;
    Globals::EMailConfig.Server = "127.0.0.1";
    // Built outside the settings window in order to pass startingNone(), which lets no thread
    // start. The fixture's field() and only() search that window, so the widgets are looked up by
    // hand here.
    EmailTab tab(startingNone());
    tab.show();
    for (QLabel* caption : tab.findChildren<QLabel*>()) {
        if (caption->text() == "Test Email Account")
            typeInto(*caption->buddy(), "spot1@theatre.example");
    }
    press(tab, "Test Email");
    ASSERT_TRUE(waitUntil([&] { return !tab.findChild<QProgressBar*>()->isVisible(); }));
    EXPECT_THAT(labelsOf(tab), Contains("StatusCode: 7\nNo thread could be started for the mail"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(EmailTabTest, ClosingTheWindowEndsATestThatHangs)
{
    const SmtpServer server;
    openWithOwnServer(server);
    startTest("silent@theatre.example");
    // Waits for the login, so that the window closes in the middle of a mail and not before it has
    // begun.
    ASSERT_TRUE(waitUntil([&] { return server.logins() == 1; }));
    EXPECT_TRUE(only<QProgressBar>().isVisible());

    closeWindow();
    EXPECT_TRUE(waitUntil([&] { return server.closedConnections() == 1; }));
    EXPECT_THAT(user.messages, IsEmpty());
}
