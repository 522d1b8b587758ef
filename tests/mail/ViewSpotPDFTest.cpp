/*
 * Drives the PDF viewer dialog as a user would and checks which files it asks to have opened. A
 * test stores a version row, has view() show the dialog and press its captions, then compares the
 * recorded openings and messages. What opens depends on the row's format bits, the ticks and the
 * files on disk.
 */
#include "mail/ViewSpotPDF.h"

#include "PrintedShowTest.h"
#include "state/Globals.h"
#include "support/Widgets.h"

namespace {

using namespace testing;

class ViewSpotPDFTest : public PrintedShowTest
{
protected:
    static void view(RowId id, const std::function<void(QWidget&)>& use)
    {
        EXPECT_TRUE(withModal([&] { ViewSpotPDF(id).showModal(); }, use));
    }

    static QUrl url(const QString& name) { return QUrl::fromLocalFile(pdf(name)); }
};

TEST_F(ViewSpotPDFTest, OpensEachTickedSheetOnceAndNamesTheMissing)
{
    Globals::CurrentShow->CueVersion = 8; // Any kept version can be viewed.
    QFile::remove(pdf("Spot5_multi2_Cues_v7"));
    // The press on "One Spot" takes away the format of bit 1. Bit 4, for three spots, is not in
    // the row, and pressing its caption neither opens a sheet nor reports one missing.
    view(storeVersion(1 | 2 | 8), [](QWidget& window) {
        EXPECT_THAT(labelsOf(window), Contains("PDF Version: 7"));
        for (const char* caption : {"One Spot", "Three Spots", "1", "View"})
            press(window, caption);
        EXPECT_FALSE(window.isVisible());
    });

    EXPECT_THAT(user.opened, ElementsAre(url("Spot1_multi2_Cues_v7"), url("Spot7_multi2_Cues_v7"),
                                         url("Spot1_multi4_Cheat_v7"), url("Spot7_multi4_Cheat_v7")));
    // The removed sheet is the one for spots 5 and 6. Its line comes twice, but within a single
    // message.
    EXPECT_THAT(
        user.messages,
        ElementsAre(QString("Show1_Spot5_multi2_Cues_v7.pdf not found - skipping view\n").repeated(2)));
}

TEST_F(ViewSpotPDFTest, AViewerThatCannotStartIsSaidOnceAndNoMoreSheetsAreTried)
{
    user.opens = false;
    view(storeVersion(1 | 2 | 8), [](QWidget& window) {
        for (const char* caption : {"One Spot", "Three Spots", "1", "View"})
            press(window, caption);
    });
    EXPECT_THAT(user.opened, ElementsAre(url("Spot1_multi2_Cues_v7")));
    EXPECT_THAT(user.messages,
                ElementsAre("Lumivane could not open Show1_Spot1_multi2_Cues_v7.pdf: no program "
                            "could be started to show it."));
}

TEST_F(ViewSpotPDFTest, AVersionThatIsGoneOpensNothing)
{
    view(42, [](QWidget& window) {
        EXPECT_THAT(labelsOf(window), Contains("PDF Version: ???"));
        press(window, "View");
    });
    EXPECT_THAT(user.messages, ElementsAre("Unable to find PDFList, setting a default",
                                           "Opps, we couldn't find your PDF information"));
    EXPECT_THAT(user.opened, IsEmpty());
}

} // namespace
