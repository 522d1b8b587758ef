/*
 * Calls each help item twice, first with a system that cannot open the address and then with one
 * that can, and expects a message only the first time. The addresses come from the site settings,
 * so the test holds whatever they are.
 */
#include "ui/common/Help.h"

#include "platform/SiteSettings.h"
#include "support/AppTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using HelpItems = AppTest;

// The system starts no viewer on a machine that gives no new process, and says only that.
TEST_F(HelpItems, APageThatNoProgramCanShowIsSaidAndOneThatOpensIsNot)
{
    const SiteSettings site = SiteSettings::read();
    const std::pair<void (*)(), QString> items[]{{&Help::openWebsite, site.website},
                                                 {&Help::openUpdatesPage, site.updatesPage},
                                                 {&Help::openSupportPage, site.helpPage}};
    for (const auto& [item, address] : items) {
        user.opens = false;
        item();
        EXPECT_THAT(user.takeMessages(), ElementsAre("Lumivane could not open " + address
                                                     + ": no program could be started to show it."));
        user.opens = true;
        item();
        EXPECT_THAT(user.takeMessages(), IsEmpty());
    }
    // Three items, each tried twice: the failed attempts count as well.
    EXPECT_EQ(user.opened.size(), 6);
}
