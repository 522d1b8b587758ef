#include "mail/EmailErrorReport.h"

#include "data/DataBaseModule.h"
#include "platform/Failure.h"
#include "platform/Paths.h"
#include "support/AppTest.h"
#include "support/SmtpServer.h"
#include "support/Widgets.h"

#include <QTest>

namespace {

using namespace testing;

class EmailErrorReportTest : public AppTest
{
protected:
    // As after a failure at start-up.
    EmailErrorReportTest()
    {
        DataBaseModule::CloseLVNDB();
        Globals::ForceQuit = true;
    }

    /// The status with which the window closes itself.
    QString report(const QByteArray& mailbox)
    {
        writeSiteSettings(server.siteSettings() + "[support]\nmailbox = " + mailbox);
        EmailErrorReport window;
        window.show();
        QTest::keyClick(&window, Qt::Key_Return); // Sends no second copy.
        EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
        return labelsOf(window).last();
    }

    SmtpServer server{SmtpServer::Security::ImplicitTls};
};

TEST_F(EmailErrorReportTest, SendsTheLogOnce)
{
    writeFile(Paths::errorLog(), "Message: no row 7\n");
    EXPECT_EQ(report("support@maker.example"), "All Emails sent\n");

    ASSERT_EQ(server.messages().size(), 1);
    const ReceivedMail mail = server.messages()[0];
    EXPECT_THAT(mail.recipients, ElementsAre("support@maker.example"));
    EXPECT_EQ(mail.headers["Subject"], "LVN Exception Error Report");
    EXPECT_EQ(mail.plain, "Attached is a log file containing the error info");
    EXPECT_THAT(mail.fileNames, ElementsAre("ErrorReport.log"));
    EXPECT_THAT(mail.files, ElementsAre("Message: no row 7\n"));
}

TEST_F(EmailErrorReportTest, ClosesAfterEveryKindOfFailure)
{
    EXPECT_EQ(report(""), "Problems contacting the LVN mail system, please try again\n");
    EXPECT_EQ(report("full@maker.example"), "Error: 552 Mailbox full\n");
    server.stop();
    const QString status = report("support@maker.example");
    EXPECT_TRUE(status.startsWith("StatusCode: 7\n"));
    EXPECT_FALSE(status.contains(server.account().host)) << "the site settings are never shown";
    EXPECT_THAT(user.messages, IsEmpty());
}

} // namespace
