/*
 * Checks the life of a printed version: its number, its database row, its folder, the removal of
 * older versions and what remains when a run stops halfway. Most tests plant rows and folders with
 * storeVersions(), run the job through the window or makeVersion(), and compare storedVersions()
 * with folders(). A new version's number is one above the highest that the show or its rows hold.
 * The sheets are written in an unfinished folder and placed in the version's own before the row is
 * stored, so a run can stop between any two of these steps.
 */
#include "JobTest.h"
#include "data/Finders.h"
#include "mail/ViewSpotPDF.h"
#include "pdf/jobs/CreateSpotPDFWin.h"
#include "pdf/writers/LVNPDFWriter.h"
#include "support/SmallDisk.h"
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

    // Leaves the show's own CueVersion as it was. A number given twice makes two rows that share
    // one folder.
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
        // The finder gives the newest version first; prepending turns the list round, so the
        // expectations read from oldest to newest.
        for (const PDFLists& version : DataBaseModule::FindPDFListsByShow(show().ID, db()))
            numbers.prepend(version.CueVersion);
        return numbers;
    }

    // Links to folders are listed as well, and a show without a folder gives an empty list.
    static QStringList folders()
    {
        return QDir(PdfFiles::OurPDFShowBaseDir(show().ID)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    static Shows storedShow()
    {
        const std::vector<Shows> shows = DataBaseModule::FindAllShows(db());
        return *std::ranges::find(shows, show().ID, &Shows::ID);
    }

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
    // One character more than the 60 that are kept. The letter takes two bytes in UTF-8, so a
    // limit counted in bytes would show in the stored description.
    typeInto(description, QString(61, u'é'));
    // All four formats start ticked. These presses remove bits 1 and 4 from 15, which leaves the 2
    // + 8 expected below.
    press(window, "Single Spots");
    press(window, "Three Spots");
    press(window, "CreatePDF");

    EXPECT_THAT(labelsOf(window), Contains("PDF Creation complete (version 6)"));
    EXPECT_FALSE(buttonOf(window, "CreatePDF").isEnabled());
    EXPECT_EQ(changes.size(), 1);
    // The number follows the highest row, 5, and not the show's lower one. Keeping two then
    // removes versions 3 and 4 with their folders.
    EXPECT_THAT(storedVersions(), ElementsAre(5, 6));
    EXPECT_THAT(folders(), ElementsAre("V5", "V6"));
    EXPECT_THAT(folder(6).entryList(QDir::Files),
                ElementsAre("Show1_Spot1_multi2_Cues_v6.pdf", "Show1_Spot1_multi4_Cheat_v6.pdf"));

    const PDFLists version = DataBaseModule::FindPDFListsByShow(show().ID, db()).front();
    EXPECT_EQ(version.Cueformat, 2 + 8);
    EXPECT_EQ(version.Description, QString(60, u'é'));
    EXPECT_EQ(version.CueVersionDate.size(), 14);
    // The version's details have to reach the show in memory, and the line after next compares
    // that with the stored one.
    EXPECT_EQ(std::tie(show().CueVersion, show().CueVersionDate, show().CueVersionDesc),
              std::tie(version.CueVersion, version.CueVersionDate, version.Description));
    EXPECT_EQ(storedShow(), show());

    // Return now opens the viewer for the new version, and the window closes with it.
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
    // Here the show's 999 is higher than the stored 2, so the version becomes 1000. With no format
    // there is a row but no folder.
    EXPECT_EQ(makeVersion(0).Cueformat, 0);
    EXPECT_THAT(storedVersions(), ElementsAre(2, 1000));
    EXPECT_THAT(folders(), ElementsAre("V2"));
}

TEST_F(VersionsTest, RetentionRemovesOnlyWhatItMust)
{
    storeVersions({1, 2, 2, 3});
    const auto retain = [] { removeOldVersions(show().ID, Globals::InterfaceConfig, db()); };

    // A count alone removes nothing while the option to keep the newest is not chosen.
    Globals::InterfaceConfig.MaxPDFcount = 1;
    retain();
    // Counts below one must not be taken as "keep none"; 4 is exactly the number of rows, and 10
    // is more than there are.
    for (const qint64 count : {-1, 0, 4, 10}) {
        keepNewest(count);
        retain();
    }
    EXPECT_THAT(storedVersions(), ElementsAre(1, 2, 2, 3));

    // Rows are counted, not numbers: 3 and one of the two 2s stay. The other row of version 2
    // goes, but the folder V2 has to remain because the kept row still lists it.
    keepNewest(2);
    retain();
    EXPECT_THAT(storedVersions(), ElementsAre(2, 3));
    EXPECT_THAT(folders(), ElementsAre("V2", "V3"));
}

TEST_F(VersionsTest, AVersionThatRetentionCannotGiveUpKeepsItsSheets)
{
    // A row that cannot go stands for a kill between a version's row and its folder.
    storeVersions({1, 2, 3});
    keepNewest(1);
    // Only the row of version 2 refuses to go. Version 1 is removed in full, while the folder V2
    // must outlast the attempt, as a row without its sheets would offer files that are gone.
    failAt("DELETE ON PDFLists", "OLD.CueVersion = 2");
    attempt([] { removeOldVersions(show().ID, Globals::InterfaceConfig, db()); });

    EXPECT_THAT(storedVersions(), ElementsAre(2, 3));
    EXPECT_THAT(folders(), ElementsAre("V2", "V3"));
    EXPECT_EQ(readFile(folder(2).filePath("sheet.pdf")), "old");
}

TEST_F(VersionsTest, WhatAnUnfinishedRunLeftNeverJoinsTheNextVersion)
{
    for (const qint64 formats : {formatBit(SheetFormat::OneSpot), qint64(0)}) {
        // Worked out anew in each round, since makeVersion() raises the show's number: "1" first,
        // then "2".
        const QString next = QString::number(show().CueVersion + 1);
        // As runs that were killed while they wrote, and between placing the sheets and storing the row.
        writeFile(QDir(PdfFiles::unfinishedFolder(show().ID)).filePath("Show1_Spot1_Cues_v" + next + ".pdf"),
                  "killed");
        // A sheet for two spots is not among the formats asked for, so no new file would overwrite
        // it. It disappears only if the folder is cleared, even in the second round, which writes
        // no sheets.
        writeFile(folder(show().CueVersion + 1).filePath("Show1_Spot1_multi2_Cues_v" + next + ".pdf"),
                  "killed");
        makeVersion(formats);
    }

    EXPECT_THAT(storedVersions(), ElementsAre(1, 2));
    EXPECT_THAT(folders(), ElementsAre("V1"));
    EXPECT_THAT(folder(1).entryList(QDir::Files),
                ElementsAre("Show1_Spot1_Cues_v1.pdf", "Show1_Spot2_Cues_v1.pdf"));
    // This name was also planted in the unfinished folder, so a sound PDF proves that the sheet
    // was written afresh.
    PdfReader(folder(1).filePath("Show1_Spot1_Cues_v1.pdf")).expectSound();
}

TEST_F(VersionsTest, TheNextPressRemovesTheFoldersOfVersionsThatNoRowLists)
{
    // As kills between a version's row and its folder leave them, in retention and at the bin.
    storeVersions({2, 4});
    const QDir showFolder(PdfFiles::OurPDFShowBaseDir(show().ID));
    // The version after 4 is still 5: the number comes from the rows and the show, and V10 on the
    // disk does not raise it.
    for (const char* left : {"V1/sheet.pdf", "V3/more/sheet.pdf", "V10/sheet.pdf"})
        writeFile(showFolder.filePath(left), "left");
    // Names that no version has, another show's version and what a link points to are not the press's.
    const QStringList others{"V03", "V3.old", "Vx", "notes"};
    for (const QString& other : others)
        writeFile(showFolder.filePath(other + "/sheet.pdf"), "mine");
    writeFile(PdfFiles::versionFolder(show().ID + 1, 1) + "/sheet.pdf", "another show's");
    const QString outside = scratch("outside");
    writeFile(outside + "/sheet.pdf", "mine");
    // The link has a version's name but no row. Both the link and the folder it points to have to
    // survive.
    ASSERT_TRUE(QFile::link(outside, showFolder.filePath("V6")));

    makeVersion(formatBit(SheetFormat::CheatSheet));
    EXPECT_THAT(storedVersions(), ElementsAre(2, 4, 5));
    EXPECT_THAT(folders(), testing::UnorderedElementsAreArray(others + QStringList{"V2", "V4", "V5", "V6"}));
    EXPECT_EQ(readFile(folder(2).filePath("sheet.pdf")), "old");
    EXPECT_EQ(readFile(PdfFiles::versionFolder(show().ID + 1, 1) + "/sheet.pdf"), "another show's");
    EXPECT_EQ(readFile(outside + "/sheet.pdf"), "mine");
}

TEST_F(VersionsTest, AFullDiskStopsThePressWithOneMessageAndLeavesNothing)
{
    loadSampleShow({.spots = 8});
    // Made before the versions are stored, so that their folders lie on the small disk too.
    SmallDisk disk(PdfFiles::OurPDFShowBaseDir(show().ID), 512 * 1024);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    storeVersions({1, 2});
    keepNewest(1);
    const Shows before = show();

    CreateSpotPDFWin window(model());
    QSignalSpy changes(&window, &CreateSpotPDFWin::pdfsChanged);
    window.show();
    // Full from the start, when all sheets fail at once, and when a few have been written.
    for (const qint64 room : {0, 60 * 1024}) {
        SCOPED_TRACE(room);
        disk.fill(room);
        press(window, "CreatePDF");

        EXPECT_THAT(user.takeMessages(), ElementsAre("An error occurred while processing your PDF code."));
        // Which sheet meets the full disk first is left open; the version is 3 in both rounds,
        // because a failed run uses up no number.
        EXPECT_THAT(user.lastMessage.explanation.toStdString(),
                    testing::MatchesRegex(
                        "1: Unable to write .*/unfinished/Show[0-9]+_Spot.*_v3\\.pdf: The disk is full"));
        EXPECT_EQ(user.lastMessage.action, "OK");
        EXPECT_TRUE(user.lastMessage.cancel.isEmpty());
        // Although only one version is to be kept, both are still here: old versions go only after
        // the new one is complete.
        EXPECT_THAT(folders(), ElementsAre("V1", "V2"));
        EXPECT_THAT(storedVersions(), ElementsAre(1, 2));
        EXPECT_EQ(show(), before);
        EXPECT_EQ(storedShow(), before);
        // The button that leads to the viewer is offered only after a version has been made.
        EXPECT_ANY_THROW(buttonOf(window, "PDF Viewer"));
        disk.empty();
    }
    EXPECT_THAT(changes, IsEmpty());

    // The same window has to work once there is room; only now do versions 1 and 2 give way.
    press(window, "CreatePDF");
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(storedVersions(), ElementsAre(3));
    EXPECT_THAT(folders(), ElementsAre("V3"));
    EXPECT_EQ(folder(3).entryList(QDir::Files).size(), 8 + 4 + 3 + 2);
}

TEST_F(VersionsTest, SheetsThatCannotBeRemovedAreNamedWithTheFailure)
{
    SmallDisk disk(PdfFiles::OurPDFShowBaseDir(show().ID), 512 * 1024);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    const QString unfinished = PdfFiles::unfinishedFolder(show().ID);
    disk.fill(60 * 1024);
    // Declared after `disk` and therefore destroyed before it, since a disk cannot be unmounted
    // while another is mounted inside it.
    std::optional<SmallDisk> stuck; // A mount point, which nobody removes.
    // Runs as the job's progress callback, which may be called many times; the check mounts the
    // obstacle once.
    const auto plantObstacle = [&] {
        if (!stuck)
            stuck.emplace(unfinished + "/stuck", 4096);
    };

    try {
        DoAllPDFs(show(), model(), "Tech", allFormats, db(), plantObstacle);
        ADD_FAILURE() << "the sheets fitted";
    } catch (const PDFNotWritten& failure) {
        EXPECT_THAT(
            failure.text().toStdString(),
            testing::EndsWith(": The disk is full\n\nThe sheets written so far could not be removed from "
                              + unfinished.toStdString()
                              + ": Device or resource busy. The next Create PDF removes them."));
    }
    // The sheets themselves are gone, and only the mount point is left.
    EXPECT_THAT(QDir(unfinished).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("stuck"));
    EXPECT_THAT(storedVersions(), IsEmpty());

    disk.empty();
    // There is room again, but the job has to clear the unfinished folder before it writes, so it
    // stops there and makes no version folder.
    attempt([this] { makeVersion(allFormats); });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Unable to remove the unfinished sheets in " + unfinished
                                                 + ": Device or resource busy"));
    EXPECT_THAT(folders(), ElementsAre("unfinished"));

    // Unmounting removes the obstacle. The next run gets number 1, as neither earlier one stored a
    // row.
    stuck.reset();
    makeVersion(allFormats);
    EXPECT_THAT(folders(), ElementsAre("V1"));
}

TEST_F(VersionsTest, AVersionThatCannotBeRecordedLeavesNothingBehind)
{
    const Shows before = show();
    // The row is stored last, when the sheets are already in place, so this failure shows whether
    // they are taken back.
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
    // Both spots would write to names beginning with "Show1_Spot1_", and the job has to refuse
    // before it writes anything.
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
    // The timer fires when events are next handled, which is inside the press further down, during
    // the job. A wheel in view with no version stored proves that moment. The presses, the key and
    // the close would otherwise start a second version or end the window.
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
