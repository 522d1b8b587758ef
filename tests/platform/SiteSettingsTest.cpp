/*
 * Reads an ini file back: what it leaves out keeps its default, and the password keeps its
 * separators and quotes, but is dropped once the file's group may read it.
 */
#include "platform/SiteSettings.h"

#include "platform/Paths.h"
#include "support/AppTest.h"

using Site = AppTest;

TEST_F(Site, SettingsOverrideTheDefaultsButNoPasswordComesFromAReadableFile)
{
    writeSiteSettings("[mail]\r\nHost = mail.example\r\n; user = nobody\r\npassword=a, b;c=\"d\"\r\n");
    SiteSettings site = SiteSettings::read();
    EXPECT_EQ(site.databaseKey, "lumivane-shared-show-01");
    EXPECT_EQ(site.mailUser, "");
    EXPECT_EQ(site.mailPassword, "a, b;c=\"d\"");

    QFile::setPermissions(Paths::inProgramFolder("lumivane.ini"), QFile::ReadOwner | QFile::ReadGroup);
    site = SiteSettings::read();
    EXPECT_EQ(site.mailHost, "mail.example");
    EXPECT_EQ(site.mailPassword, "");
}
