#include "JobTest.h"
#include "data/Finders.h"
#include "mail/ViewSpotPDF.h"
#include "pdf/jobs/CreateSpotPDFWin.h"
#include "pdf/writers/LVNPDFWriter.h"
#include "support/Widgets.h"
#include "ui/common/ProgressWheel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class VersionsTest : public JobTest
{
protected:
    VersionsTest() { loadSampleShow(); }

    static void storeVersions(std::initializer_list<qint64> numbers)
    {
        for (const qint64 number : numbers) {
            PDFLists{.ShowID = show().ID, .CueVersion = number}.UpdatePDFListDB(db());
            writeFile(folder(number).filePath("sheet.pdf"), "old");
        }
    }

    static QList<qint64> storedVersions()
    {
        QList<qint64> numbers;
        for (const PDFLists& version : DataBaseModule::FindPDFListsByShow(show().ID, db()))
            numbers.prepend(version.CueVersion);
        return numbers;
    }

    static QStringList folders()
    {
        return QDir(PdfFiles::OurPDFShowBaseDir(show().ID)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    static Shows storedShow() { return DataBaseModule::FindAllShows(db()).front(); }

    static void keepNewest(qint64 count)
    {
        Globals::InterfaceConfig.MaxPDFOpt = INT_Config::Versions::KeepNewest;
        Globals::InterfaceConfig.MaxPDFcount = count;
    }
};

TEST_F(VersionsTest, OnePressMakesOneVersionAndOffersItsViewer)
{
    // The show's own number lags behind, as a copy's does.
    storeVersions({3, 4, 5});
    keepNewest(2);

    CreateSpotPDFWin window(model());
    QSignalSpy changes(&window, &CreateSpotPDFWin::pdfsChanged);
    window.show();
    auto& description = *window.findChild<QLineEdit*>();
    EXPECT_TRUE(QDateTime::fromString(description.text(), "dd-MM-yy_HH-mm").isValid());
    typeInto(description, QString(61, u'é'));
    press(window, "Single Spots");
    press(window, "Three Spots");
    press(window, "CreatePDF");

    EXPECT_THAT(labelsOf(window), Contains("PDF Creation complete (version 6)"));
    EXPECT_FALSE(buttonOf(window, "CreatePDF").isEnabled());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_THAT(storedVersions(), ElementsAre(5, 6));
    EXPECT_THAT(folders(), ElementsAre("V5", "V6"));
    EXPECT_THAT(folder(6).entryList(QDir::Files),
                ElementsAre("Show1_Spot1_multi2_Cues_v6.pdf", "Show1_Spot1_multi4_Cheat_v6.pdf"));

    const PDFLists version = DataBaseModule::FindPDFListsByShow(show().ID, db()).front();
    EXPECT_EQ(version.Cueformat, 2 + 8);
    EXPECT_EQ(version.Description, QString(60, u'é'));
    EXPECT_EQ(version.CueVersionDate.size(), 14);
    EXPECT_EQ(std::tie(show().CueVersion, show().CueVersionDate, show().CueVersionDesc),
              std::tie(version.CueVersion, version.CueVersionDate, version.Description));
    EXPECT_EQ(storedShow(), show());

    EXPECT_TRUE(withModal([&] { QTest::keyClick(&window, Qt::Key_Return); },
                          [](QWidget& viewer) {
                              EXPECT_TRUE(qobject_cast<ViewSpotPDF*>(&viewer));
                              EXPECT_THAT(labelsOf(viewer), Contains("PDF Version: 6"));
                          }));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VersionsTest, NothingTickedStillMakesAVersion)
{
    show().CueVersion = 999;
    storeVersions({2});
    EXPECT_EQ(makeVersion(0).Cueformat, 0);
    EXPECT_THAT(storedVersions(), ElementsAre(2, 1000));
    EXPECT_THAT(folders(), ElementsAre("V2"));
}

TEST_F(VersionsTest, RetentionRemovesOnlyWhatItMust)
{
    storeVersions({1, 2, 2, 3});
    const auto retain = [] { removeOldVersions(show().ID, Globals::InterfaceConfig, db()); };

    Globals::InterfaceConfig.MaxPDFcount = 1;
    retain();
    for (const qint64 count : {-1, 0, 4, 10}) {
        keepNewest(count);
        retain();
    }
    EXPECT_THAT(storedVersions(), ElementsAre(1, 2, 2, 3));

    keepNewest(2);
    retain();
    EXPECT_THAT(storedVersions(), ElementsAre(2, 3));
    EXPECT_THAT(folders(), ElementsAre("V2", "V3"));
}

TEST_F(VersionsTest, ASheetThatCannotBeWrittenUndoesThePress)
{
    storeVersions({1, 2});
    keepNewest(1);
    const Shows before = show();
    const QString obstacle = "Show1_Spot1_multi3_Cues_v3.pdf";
    folder(3).mkpath(obstacle);

    CreateSpotPDFWin window(model());
    QSignalSpy changes(&window, &CreateSpotPDFWin::pdfsChanged);
    window.show();
    for (const auto answer : {Dialogs::Answer::Action, Dialogs::Answer::Cancel}) {
        user.answers = {answer};
        press(window, "CreatePDF");

        EXPECT_THAT(user.takeMessages(), ElementsAre("An error occurred while processing your PDF code."));
        EXPECT_TRUE(user.lastMessage.explanation.contains(obstacle + ": "));
        EXPECT_THAT(folder(3).entryList(QDir::Files | QDir::Hidden), IsEmpty());
        EXPECT_THAT(folders(), ElementsAre("V1", "V2", "V3"));
        EXPECT_THAT(storedVersions(), ElementsAre(1, 2));
        EXPECT_EQ(show(), before);
        EXPECT_EQ(storedShow(), before);
        EXPECT_ANY_THROW(buttonOf(window, "PDF Viewer"));
    }
    EXPECT_THAT(changes, IsEmpty());

    folder(3).rmdir(obstacle);
    press(window, "CreatePDF");
    EXPECT_THAT(storedVersions(), ElementsAre(3));
}

TEST_F(VersionsTest, SheetsThatFailTogetherAreReportedOnce)
{
    loadSampleShow({.spots = 8});
    const Shows before = show();
    const qint64 version = before.CueVersion + 1;
    for (const char* obstacle : {"Show%1_Spot2_Cues_v%2.pdf", "Show%1_Spot7_Cues_v%2.pdf",
                                 "Show%1_Spot1_multi3_Cues_v%2.pdf", "Show%1_Spot5_multi4_Cheat_v%2.pdf"})
        folder(version).mkpath(QString(obstacle).arg(before.ID).arg(version));

    user.answers = {Dialogs::Answer::Action};
    EXPECT_THROW(makeVersion(allFormats), PDFStopped);

    EXPECT_THAT(user.takeMessages(), ElementsAre("An error occurred while processing your PDF code."));
    EXPECT_THAT(folder(version).entryList(QDir::Files | QDir::Hidden), IsEmpty());
    EXPECT_THAT(storedVersions(), IsEmpty());
    EXPECT_EQ(show(), before);
}

TEST_F(VersionsTest, AVersionThatCannotBeRecordedLeavesNothingBehind)
{
    const Shows before = show();
    failAt("INSERT ON PDFLists");
    attempt([this] { makeVersion(formatBit(SheetFormat::CheatSheet)); });

    EXPECT_THAT(user.messages, ElementsAre("Problem saving the PDFLists information  : disk on fire"));
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(storedShow(), before);
    EXPECT_THAT(folders(), IsEmpty());
}

TEST_F(VersionsTest, OneSpotsSheetNeverReplacesAnothers)
{
    Spot& second = Globals::CurrentSpots[1];
    second.SpotNum = 1;
    second.UpdateSpotDB(db());
    attempt([this] { makeVersion(allFormats); });

    EXPECT_THAT(user.messages,
                ElementsAre("Two spots have the number 1, so their sheets cannot be told apart"));
    EXPECT_THAT(storedVersions(), IsEmpty());
    EXPECT_THAT(folders(), IsEmpty());
}

TEST_F(VersionsTest, DuringTheJobTheWheelShowsAndInputIsDropped)
{
    CreateSpotPDFWin window(model());
    window.show();
    const auto& wheel = *window.findChild<ProgressWheel*>();
    EXPECT_FALSE(wheel.isVisible());

    bool interrupted = false;
    QTimer::singleShot(0, &window, [&] {
        interrupted = wheel.isVisible() && storedVersions().isEmpty();
        press(window, "CreatePDF");
        press(window, "Cancel");
        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
    });
    press(window, "CreatePDF");

    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(wheel.isVisible());
    EXPECT_THAT(storedVersions(), ElementsAre(1));
}

} // namespace
