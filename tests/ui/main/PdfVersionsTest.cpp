/*
 * Checks the PDFs tab and the export of a show's sheets and lists into a folder named after its
 * title. The fixture lays down database rows and small files whose contents tell where they came
 * from, runs the export through the toolbar, and compares the notice and the whole target folder.
 * Behind most cases stands one sequence: take the lock, finish or undo what an earlier export
 * left, copy into a staging folder, store a plan, swap the files in and clear up. Before the plan
 * is stored a failure leaves the earlier export whole; after it, the next export goes forward.
 */
#include "MainTest.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "platform/Paths.h"
#include "state/Globals.h"
#include "support/BeforeRename.h"
#include "support/SmallDisk.h"
#include "ui/common/RecordList.h"
#include "ui/main/ExportLock.h"

#include <QDir>
#include <QSysInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

namespace {

// The blanks belong to the notices, which are compared letter by letter. The two "cannot" texts
// are beginnings, to which a test adds the file and the cause. Notices that begin with
// `cannotCreate` end without the three blanks that close the others.
const QString complete = "   PDF export complete    ";
const QString cannotRemove = "   Problems Removing existing Export folder/file ";
const QString cannotCreate = "   Problems Creating Export folder ";
const QString nothingExported = "; nothing was exported";

// A staging folder's name, of the form that an export draws, and what it holds from the moment it is made,
// which tells it from a folder of the user's.
const QString staging = ".export-0123456789ab";
const QByteArray stagingOwner = "Staged by Lumivane's PDF Export\n";

// Leaves hidden items out, so a staging folder, whose name begins with a dot, does not show here.
// Tests that must see one use contentsOf().
QStringList itemsOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

/// A file that not even its owner can remove, as `chattr +i` makes one, until the object goes. Only where the
/// disk and the test's rights allow it.
class Immutable
{
public:
    explicit Immutable(const QString& path)
        : m_path(path)
    {
        m_set = flag(true);
    }
    ~Immutable()
    {
        if (m_set)
            flag(false);
    }
    // A copy would clear the flag when it went, while the first object still counted on it.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool usable() const { return m_set; }
    // Stays set if the flag could not be cleared, so that the destructor tries once more. After a
    // success the destructor has nothing left to do.
    void release() { m_set = m_set && !flag(false); }

private:
    bool flag(bool on) const
    {
        // The flags are set through a descriptor opened just for reading, since an immutable file
        // cannot be opened for writing. They are read first and changed by one bit, which keeps
        // the others as they were.
        const int file = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        bool done = file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0)
            ::close(file);
        return done;
    }

    QString m_path;
    bool m_set = false;
};

class PdfVersions : public MainTest
{
protected:
    // Stores a row and, for each bit in `formats`, a sheet for the first spot whose content is its
    // own file name. With 1 + 2 + 8 = 11 that makes three sheets; with 0 there is a row and no
    // file. A second call with the same number adds a second row and writes the same files again.
    void addVersion(qint64 number, qint64 formats, const QString& date = "20260315235959")
    {
        PDFLists{.ShowID = show.ID, .CueVersion = number, .CueVersionDate = date, .Cueformat = formats}
            .UpdatePDFListDB(db());
        for (const SheetFormat format : sheetFormats) {
            const QString path = PdfFiles::sheet(show.ID, number, spots, 0, format);
            if (formats & formatBit(format))
                writeFile(path, QFileInfo(path).fileName().toUtf8());
        }
    }

    void addLists() const
    {
        writeFile(PdfFiles::characterList(show.ID), "characters");
        writeFile(PdfFiles::sceneList(show.ID), "scenes");
    }

    /// Gives the notice.
    QString exportAs(const QString& title, const QString& folder, qint64 version = 7)
    {
        // Changes the loaded show in memory alone. Version 0 stands for a show without a current
        // version, which exports just its lists. The folder is the queued answer to the folder
        // dialog, so if it is still in `user.paths` afterwards, the export ended before it asked.
        Globals::CurrentShow->Title = title;
        Globals::CurrentShow->CueVersion = version;
        user.paths = {folder};
        choose("Show", "PDF Export");
        return takeNotice();
    }

    /// The names and contents of what a folder holds, hidden files too.
    static std::map<QString, QByteArray> contentsOf(const QString& folder)
    {
        // Does not go into folders: each appears as one entry, "(folder)". QDir::System brings in
        // links to nothing as well, so that no leftover escapes a comparison of the whole map.
        std::map<QString, QByteArray> contents;
        for (const QFileInfo& item : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                                | QDir::Hidden | QDir::System))
            contents[item.fileName()] = item.isDir() ? "(folder)" : readFile(item.filePath());
        return contents;
    }

    // Has to stand before `spots`, since members are set up in the order of their declaration and
    // the spots are read by this show's id. It also leaves the show loaded, which exportAs()
    // relies on.
    const Shows show = openShow();
    const std::vector<Spot> spots = Globals::GetSpotsCommon(show.ID, db());
    /// Makes a staging folder as an export does, before it writes anything else into it.
    void makeStaging(const QString& stage) const { writeFile(stage + "/owner", stagingOwner); }

    // The scratch folder itself, which also holds the program's own "data".
    const QString home = scratch({});
};

} // namespace

TEST_F(PdfVersions, AreListedNewestFirstAndOpenInTheViewer)
{
    // Stored out of order, and with 9 and 10 because sorting them as text would put 9 first. The
    // dates show that the day, month and year are cut out by position: an empty date leaves "--",
    // and "2026" gives "--2026".
    addVersion(9, 8, "");
    addVersion(10, 15);
    addVersion(2, 4);
    addVersion(1, 0, "2026");
    clickTab(Tab::PDFs);
    EXPECT_THAT(columnOf(list(), 1), ElementsAre("10", "9", "2", "1"));
    EXPECT_THAT(columnOf(list(), 2), ElementsAre("15-03-2026", "--", "15-03-2026", "--2026"));
    EXPECT_THAT(columnOf(list(), 3), ElementsAre("1 2 3 C ", "Cht", "3 ", ""));

    EXPECT_TRUE(
        withModal([&] { doubleClickCell(list(), 1, 4); },
                  [](QWidget& viewer) { EXPECT_STREQ(viewer.metaObject()->className(), "ViewSpotPDF"); }));
}

TEST_F(PdfVersions, DoubleClickOnABinDeletesOneVersionWithItsFiles)
{
    for (const int number : {5, 6, 7, 7})
        addVersion(number, 1);
    // As a kill between a version's row and its folder leaves it.
    writeFile(PdfFiles::versionFolder(show.ID, 3) + "/sheet.pdf", "left");
    const QString folder = PdfFiles::OurPDFShowBaseDir(show.ID);
    clickTab(Tab::PDFs);
    // The rows are 7, 7, 6, 5, so row 2 is version 6. The first click of the double click on the
    // bin deletes it, and version 5 moves up under the pointer. The second click must neither
    // delete that one nor open the viewer.
    clickCell(list(), 2, 4);
    EXPECT_FALSE(withModal([&] { doubleClickCell(list(), 2, 0); }, [](QWidget&) {}));

    EXPECT_THAT(columnOf(list(), 1), ElementsAre("7", "7", "5"));
    EXPECT_EQ(list().selectedRow(), -1);
    EXPECT_THAT(itemsOf(folder), ElementsAre("V5", "V7"));
    EXPECT_EQ(DataBaseModule::FindPDFListsByShow(show.ID, db()).size(), 3);

    // Two rows with one number share a folder, which goes with the last of them.
    clickCell(list(), 0, 0);
    // One row with the number 7 is left, so its sheet must still be there. The next click removes
    // that row and the folder, and the one after it removes version 5.
    EXPECT_THAT(itemsOf(folder + "/V7"), ElementsAre("Show1_Spot1_Cues_v7.pdf"));
    clickCell(list(), 0, 0);
    clickCell(list(), 0, 0);
    EXPECT_THAT(itemsOf(folder), IsEmpty());
    // Leaving the tab and coming back fills the list anew. A click on the bin column of the row
    // that says there is nothing must do nothing.
    clickTab(Tab::Shows);
    clickTab(Tab::PDFs);
    clickCell(list(), 0, 0);
    EXPECT_THAT(columnOf(list(), 4), ElementsAre("No PDFs have been found for this show"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(PdfVersions, ExportCopiesTheCurrentVersionAndTheListsUnderTheTitle)
{
    // With no version and no lists there is nothing to export, so the command ends without a
    // notice and without asking for a folder.
    EXPECT_EQ(exportAs("Nothing yet", home, 0), "");
    EXPECT_EQ(user.paths.size(), 1);

    addVersion(7, 1 + 2 + 8);
    addLists();
    EXPECT_EQ(exportAs("Cancelled", {}), "");
    EXPECT_EQ(exportAs("../Zoë: 🎭 Cues 1", home), complete);

    // Each character that is not kept becomes one underscore: "../" gives three, and the colon,
    // blank, emoji and blank after "Zoë" give four, although the emoji takes two UTF-16 units. The
    // "ë" loses its accent. With the dots and the slash gone, the title cannot lead out of the
    // chosen folder.
    const QString name = "___Zoe____Cues_1";
    EXPECT_THAT(itemsOf(home), ElementsAre(name, "data"));
    EXPECT_THAT(itemsOf(scratch(name)),
                ElementsAre(name + "_CharacterList.pdf", name + "_SceneList.pdf",
                            name + "_Spot1_multi2_v7.pdf", name + "_Spot1_multi4_Cheat_v7.pdf",
                            name + "_Spot1_v7.pdf"));
    EXPECT_EQ(readFile(scratch(name + '/' + name + "_Spot1_v7.pdf")), "Show1_Spot1_Cues_v7.pdf");
}

TEST_F(PdfVersions, ExportReplacesOnlyWhatAnEarlierExportWrote)
{
    addLists();
    addVersion(7, 1);
    const QStringList earlier{"The_Tempest_Spot1_v3.pdf", "The_Tempest_Spot1_multi3_v3.pdf",
                              "The_Tempest_Spot-2_multi4_Cheat_v12.pdf", "The_Tempest_CharacterList.pdf"};
    // Near misses that have to survive: words after the title that form no sheet name, a further
    // ending, a spot without a number, other capitals, another title and a sheet in a subfolder.
    // The names in `earlier` do fit, the one with the negative spot number included.
    const QStringList mine{"The_Tempest_director_notes.pdf",
                           "The_Tempest_rigging_plan.pdf",
                           "The_Tempest_Spot1_v3.pdf.txt",
                           "The_Tempest_Spot_v3.pdf",
                           "the_tempest_SceneList.pdf",
                           "The_Tempest_notes.txt",
                           "tax.pdf",
                           "old/The_Tempest_Spot1_v3.pdf"};
    for (const QString& file : earlier + mine)
        writeFile(scratch("The_Tempest/" + file), "earlier");

    EXPECT_EQ(exportAs("The Tempest", home), complete);
    const auto exported = contentsOf(scratch("The_Tempest"));
    for (const QString& file : mine)
        EXPECT_EQ(readFile(scratch("The_Tempest/" + file)), "earlier") << qPrintable(file);
    for (const QString& file : earlier.sliced(0, 3))
        EXPECT_FALSE(exported.contains(file)) << qPrintable(file);
    EXPECT_EQ(exported.at("The_Tempest_CharacterList.pdf"), "characters");
    EXPECT_EQ(exported.at("The_Tempest_Spot1_v7.pdf"), "Show1_Spot1_Cues_v7.pdf");
    // The eight names make eight entries, seven files and the folder "old". The export adds the
    // two lists and the sheet of version 7, which makes eleven.
    EXPECT_EQ(exported.size(), mine.size() + 3); // One of mine lies in the folder "old".
}

TEST_F(PdfVersions, ExportWithoutTheCurrentVersionKeepsTheEarlierOne)
{
    addLists();
    addVersion(7, 1 + 8);
    ASSERT_EQ(exportAs("Gala", home), complete);
    const auto earlier = contentsOf(scratch("Gala"));
    ASSERT_EQ(earlier.size(), 4);

    PDFLists version;
    ASSERT_TRUE(version.ReadPDFlistByVersion(show.ID, 7, db()));
    const struct
    {
        const char* gone;
        std::function<void()> remove;
    } cases[]{
        {"the folder", [&] { version.RemovePDFListFolder(); }},
        {"the row", [&] { version.RemovePDFListDB(db()); }},
    };
    // Each round makes version 8 afresh and then loses one half of it, its files or its row. The
    // lambdas hold `version` by reference, so it must be read as version 8 before they run. The
    // end of the round clears the other half, and the count of rows tells whether the row of
    // version 8 is still there to remove.
    for (const auto& loss : cases) {
        addVersion(8, 1 + 8);
        version.CueVersion = 8;
        ASSERT_TRUE(version.ReadPDFlistByVersion(show.ID, 8, db()));
        loss.remove();
        EXPECT_EQ(exportAs("Gala", home, 8),
                  "   Problems exporting SPOT PDF: the sheets of version 8 are gone; nothing was exported   ")
            << loss.gone;
        EXPECT_EQ(contentsOf(scratch("Gala")), earlier) << loss.gone;
        EXPECT_EQ(user.paths.size(), 1) << "Nothing to choose a folder for";
        version.RemovePDFListFolder();
        if (DataBaseModule::FindPDFListsByShow(show.ID, db()).size() > 1)
            version.RemovePDFListDB(db());
    }

    // A version made without any format has no sheets, and replaces none; a list that has gone keeps its
    // copy.
    addVersion(9, 0);
    QFile::remove(PdfFiles::sceneList(show.ID));
    writeFile(PdfFiles::characterList(show.ID), "new characters");
    EXPECT_EQ(exportAs("Gala", home, 9), complete);
    auto now = earlier;
    now["Gala_CharacterList.pdf"] = "new characters";
    EXPECT_EQ(contentsOf(scratch("Gala")), now);
}

TEST_F(PdfVersions, ACopyThatFailsLeavesTheEarlierExportWhole)
{
    addLists();
    addVersion(7, 1 + 2);
    ASSERT_EQ(exportAs("Gala", home), complete);
    const auto earlier = contentsOf(scratch("Gala"));

    // A link to nothing stands for a file that cannot be read, whoever runs the tests.
    const auto unreadable = [](const QString& path) {
        QFile::remove(path);
        QFile::link(path + ".gone", path);
    };
    // The sheet for one spot can be read and the next one cannot. Since nothing goes into the
    // target before every copy has been made, the readable sheet must not appear there either.
    addVersion(8, 1 + 2 + 4);
    unreadable(PdfFiles::sheet(show.ID, 8, spots, 0, SheetFormat::TwoSpots));
    EXPECT_EQ(exportAs("Gala", home, 8),
              "   Problems exporting SPOT PDF: Show1_Spot1_multi2_Cues_v8.pdf cannot be "
              "read; nothing was exported   ");
    EXPECT_EQ(contentsOf(scratch("Gala")), earlier);

    addVersion(9, 1);
    unreadable(PdfFiles::sceneList(show.ID));
    EXPECT_EQ(exportAs("Gala", home, 9),
              "   Problems exporting Scene PDF: Show1_SceneList.pdf cannot be read; nothing was exported   ");
    EXPECT_EQ(contentsOf(scratch("Gala")), earlier);
}

TEST_F(PdfVersions, ExportSaysWhatStandsInItsWay)
{
    addVersion(7, 1);
    addLists();
    writeFile(scratch("File"), "mine");
    writeFile(scratch("elsewhere/Link_a.pdf"), "mine");
    QFile::link(scratch("elsewhere"), scratch("Link"));
    QFile::link(Paths::programFolder(), scratch("shortcut"));
    QDir(home).mkpath("Blocked/Blocked_Spot1_v7.pdf");
    QDir(home).mkpath("Blocked/Blocked_SceneList.pdf");
    QDir(home).mkpath("locked");
    // Permission bits would not stop a test that runs as root, but an immutable folder takes no
    // new entries from root either. It is released when the test ends, before which nothing can be
    // removed from it.
    const Immutable locked(scratch("locked"));

    // The title of 300 letters is over the 255 bytes that common Linux file systems allow for a
    // name. The "shortcut" case reaches the program's folder through a link, and its notice gives
    // the resolved path, so the check must follow links before it compares. "Blocked" has two
    // obstacles: both kinds of PDF are named, but just the first file.
    const struct
    {
        QString title;
        QString folder;
        QString notice;
    } cases[]{
        {"File", home,
         cannotCreate + ": File is a file, which an export does not replace; nothing was changed"},
        {"Link", home,
         cannotCreate + ": Link is a link, which an export does not follow; nothing was changed"},
        {"", home, cannotCreate + ": the show has no title" + nothingExported},
        {QString(300, 'x'), home,
         cannotCreate + ": " + scratch(QString(300, 'x')) + ": File name too long" + nothingExported},
        {"Gala", scratch("missing"),
         cannotCreate + ": " + scratch("missing") + " does not exist" + nothingExported},
        {"LVN", scratch("data"),
         cannotCreate + ": " + scratch("data/LVN") + " lies in the program's own folder" + nothingExported},
        {"Show1", scratch("shortcut/VereRovPDFs"),
         cannotCreate + ": " + scratch("data/LVN/VereRovPDFs/Show1") + " lies in the program's own folder"
             + nothingExported},
        {"Blocked", home,
         "   Problems exporting SPOT PDF, Scene PDF: Blocked_Spot1_v7.pdf is a folder; nothing was exported  "
         " "},
        {"Gala", scratch("locked"),
         cannotCreate + ": " + scratch("locked/Gala") + ": Operation not permitted" + nothingExported},
    };
    for (const auto& refused : cases) {
        if (refused.folder == scratch("locked") && !locked.usable())
            continue; // No folder here can be made immutable.
        EXPECT_EQ(exportAs(refused.title, refused.folder), refused.notice) << qPrintable(refused.title);
    }

    EXPECT_EQ(readFile(scratch("File")), "mine");
    EXPECT_THAT(itemsOf(scratch("elsewhere")), ElementsAre("Link_a.pdf"));
    EXPECT_THAT(itemsOf(scratch("Blocked")), ElementsAre("Blocked_SceneList.pdf", "Blocked_Spot1_v7.pdf"));
}

TEST_F(PdfVersions, AnExportStoppedAtAnyStepIsFinishedOrUndoneByTheNext)
{
    addLists();
    addVersion(7, 1 + 2);
    ASSERT_EQ(exportAs("Gala", home), complete);
    writeFile(scratch("Gala/notes.txt"), "mine");
    const auto earlier = contentsOf(scratch("Gala"));

    // An export of version 8 and a new character list, step by step as it meets the disk.
    const QString gala = scratch("Gala") + '/';
    const QString stage = gala + staging + '/';
    // The inner lambda copies what it uses, because the arguments are temporaries that have gone
    // by the time the step runs.
    const auto stageCopy = [&](const QString& copy, const QByteArray& content) {
        return [=] { writeFile(stage + copy, content); };
    };
    const auto place = [&](const QString& copy) {
        return [=] {
            // This rename replaces a file that is already there, as the character list needs,
            // while QFile::rename() would refuse.
            std::filesystem::rename((stage + copy).toStdString(),
                                    (gala + QFileInfo(copy).fileName()).toStdString());
        };
    };
    const auto remove = [](const QString& path) {
        // Tries the path as a file first and then as an empty folder, so that one helper serves
        // for both.
        return [=] { QDir().remove(path) || QDir().rmdir(path); };
    };
    const std::vector<std::function<void()>> steps{
        [&] { QDir().mkpath(stage); },
        [&] { makeStaging(stage); },
        [&] { QDir().mkpath(stage + '0'); },
        stageCopy("0/Gala_Spot1_v8.pdf", "sheet v8"),
        stageCopy("0/Gala_Spot1_multi2_v8.pdf", "two spots v8"),
        stageCopy("1/Gala_CharacterList.pdf", "characters v8"),
        stageCopy("plan.Xk3qTz", "Gala_Spot1_v7.pdf\n"), // Half written.
        [&] {
            QFile::remove(stage + "plan.Xk3qTz");
            writeFile(stage + "plan", "Gala_Spot1_v7.pdf\nGala_Spot1_multi2_v7.pdf");
        },
        place("0/Gala_Spot1_multi2_v8.pdf"),
        place("0/Gala_Spot1_v8.pdf"),
        place("1/Gala_CharacterList.pdf"),
        remove(gala + "Gala_Spot1_multi2_v7.pdf"),
        remove(gala + "Gala_Spot1_v7.pdf"),
        remove(stage + "plan"),
        remove(stage + '0'),
        remove(stage + '1'),
        remove(stage + "owner"),
        remove(stage),
    };
    // After seven steps the copies are whole but the plan has just its temporary name, so the next
    // export must undo them. The eighth gives the plan its final name, and from there on the
    // result has to be the finished one, even where some files have been placed and others not.
    const std::size_t planned = 8; // Steps taken once the plan is stored.

    // The next export has only a scene list, and replaces no sheets: they show which export it found.
    QFile::remove(PdfFiles::characterList(show.ID));
    writeFile(PdfFiles::sceneList(show.ID), "scenes v9");
    auto undone = earlier;
    undone["Gala_SceneList.pdf"] = "scenes v9";
    const std::map<QString, QByteArray> finished{{"Gala_CharacterList.pdf", "characters v8"},
                                                 {"Gala_SceneList.pdf", "scenes v9"},
                                                 {"Gala_Spot1_multi2_v8.pdf", "two spots v8"},
                                                 {"Gala_Spot1_v8.pdf", "sheet v8"},
                                                 {"notes.txt", "mine"}};

    // Counts from no step to all of them, both ends included, and rebuilds the folder each time,
    // since the export at the end of a round changes it. An empty staging folder without its owner
    // file occurs near both ends, and has to be cleared away as well.
    for (std::size_t taken = 0; taken <= steps.size(); ++taken) {
        QDir(gala).removeRecursively();
        for (const auto& [file, content] : earlier)
            writeFile(gala + file, content);
        for (std::size_t step = 0; step < taken; ++step)
            steps[step]();

        EXPECT_EQ(exportAs("Gala", home, 0), complete) << taken << " steps taken";
        EXPECT_EQ(contentsOf(gala), taken >= planned ? finished : undone) << taken << " steps taken";
    }
}

TEST_F(PdfVersions, AnExportThatCannotBeFinishedStopsTheNextUntilItCan)
{
    addLists();
    addVersion(7, 1);
    ASSERT_EQ(exportAs("Gala", home), complete);
    makeStaging(scratch("Gala/" + staging));
    writeFile(scratch("Gala/" + staging + "/0/Gala_Spot1_v8.pdf"), "sheet v8");
    writeFile(scratch("Gala/" + staging + "/plan"), "Gala_Spot1_v7.pdf");
    // A folder with something in it stands where the planned sheet has to go, so the stored swap
    // cannot be finished. The next export must then stop before its own work, and the staged copy
    // must stay for a later attempt.
    QDir(home).mkpath("Gala/Gala_Spot1_v8.pdf/mine");
    const auto stopped = contentsOf(scratch("Gala"));

    writeFile(PdfFiles::sceneList(show.ID), "scenes v9");
    EXPECT_EQ(exportAs("Gala", home, 0), "   Problems finishing an earlier export: Gala_Spot1_v8.pdf: Is a "
                                         "directory; nothing was exported   ");
    EXPECT_EQ(contentsOf(scratch("Gala")), stopped);
    EXPECT_EQ(readFile(scratch("Gala/" + staging + "/0/Gala_Spot1_v8.pdf")), "sheet v8");

    QDir(scratch("Gala/Gala_Spot1_v8.pdf")).removeRecursively();
    // Version 0 brings no sheets of its own, so the sheet of version 8 found below was placed by
    // finishing the earlier export. The new scene list shows that this export then went on with
    // its own files.
    EXPECT_EQ(exportAs("Gala", home, 0), complete);
    EXPECT_THAT(itemsOf(scratch("Gala")),
                ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf", "Gala_Spot1_v8.pdf"));
    EXPECT_EQ(readFile(scratch("Gala/Gala_SceneList.pdf")), "scenes v9");
    EXPECT_EQ(contentsOf(scratch("Gala")).size(), 3) << "No staging folder";
}

TEST_F(PdfVersions, APlanRemovesNothingButTheSheetsOfItsExport)
{
    addVersion(7, 1);
    ASSERT_EQ(exportAs("Gala", home), complete);
    writeFile(scratch("precious.pdf"), "mine");
    writeFile(scratch("Gala/notes.txt"), "mine");
    makeStaging(scratch("Gala/" + staging));
    writeFile(scratch("Gala/" + staging + "/0/Gala_Spot1_v8.pdf"), "sheet v8");
    // Of the four lines just the last names a sheet of this export. The others name a file outside
    // the folder, a file of the user's and the folder itself, and must be passed over without
    // stopping the swap.
    writeFile(scratch("Gala/" + staging + "/plan"), "../precious.pdf\nnotes.txt\n.\nGala_Spot1_v7.pdf");

    writeFile(PdfFiles::sceneList(show.ID), "scenes");
    EXPECT_EQ(exportAs("Gala", home, 0), complete);
    EXPECT_THAT(itemsOf(scratch("Gala")),
                ElementsAre("Gala_SceneList.pdf", "Gala_Spot1_v8.pdf", "notes.txt"));
    EXPECT_EQ(readFile(scratch("precious.pdf")), "mine");
}

TEST_F(PdfVersions, ExportTouchesNothingOfTheUsersThatBearsTheNamesOfItsStaging)
{
    addLists();
    addVersion(7, 1 + 2);
    const QString gala = scratch("Gala") + '/';

    // A folder of the user's under the staging folder's name, with a plan of its own.
    writeFile(gala + ".export/my draft.txt", "draft");
    writeFile(gala + ".export/plan", "Gala_Spot1_v7.pdf");
    writeFile(gala + ".export/sub/photo.jpg", "photo");
    // Empty, as a staging folder is at its very start, but its name does not have the full form,
    // so it has to stay.
    QDir().mkpath(gala + ".export-2");
    EXPECT_EQ(exportAs("Gala", home), complete);
    EXPECT_EQ(contentsOf(gala + ".export"),
              (std::map<QString, QByteArray>{
                  {"my draft.txt", "draft"}, {"plan", "Gala_Spot1_v7.pdf"}, {"sub", "(folder)"}}));
    EXPECT_EQ(readFile(gala + ".export/sub/photo.jpg"), "photo");
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                           "Gala_Spot1_multi2_v7.pdf", "Gala_Spot1_v7.pdf"));
    EXPECT_TRUE(QFileInfo(gala + ".export-2").isDir());
    // The two lists, the two sheets and the user's two folders make six.
    EXPECT_EQ(contentsOf(gala).size(), 6) << "No staging folder is left beside the user's";

    // An export of version 8 killed once its plan was stored, and then links put into what it left, to
    // another folder of the user's and to a file of it. Neither is followed.
    writeFile(gala + "my notes.txt", "mine");
    writeFile(scratch("elsewhere/precious.txt"), "precious");
    writeFile(scratch("elsewhere/my notes.txt"), "theirs");
    const auto elsewhere = contentsOf(scratch("elsewhere"));
    const QString stage = gala + staging + '/';
    makeStaging(stage);
    writeFile(stage + "0/Gala_Spot1_v8.pdf", "sheet v8");
    QFile::link(scratch("elsewhere/precious.txt"), stage + "0/Gala_Spot1_multi2_v8.pdf");
    QFile::link(scratch("elsewhere"), stage + '1');
    // Copies that no export makes, planted as well: they are no files of this export's to place.
    writeFile(stage + "0/my notes.txt", "planted");
    writeFile(stage + "2/Other_Spot1_v8.pdf", "planted");
    writeFile(stage + "plan", "Gala_Spot1_v7.pdf\nGala_Spot1_multi2_v7.pdf");

    addVersion(9, 1 + 2);
    // Two things happen in this call: the planned swap to version 8 is dealt with, and then
    // version 9 is exported. Sheets of versions 7 and 8 must both be gone afterwards, while the
    // user's notes keep their content despite the planted copy of the same name.
    EXPECT_EQ(exportAs("Gala", home, 9), complete);
    EXPECT_EQ(contentsOf(scratch("elsewhere")), elsewhere);
    EXPECT_EQ(readFile(gala + "my notes.txt"), "mine");
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                           "Gala_Spot1_multi2_v9.pdf", "Gala_Spot1_v9.pdf", "my notes.txt"));
    EXPECT_EQ(readFile(gala + "Gala_Spot1_v9.pdf"), "Show1_Spot1_Cues_v9.pdf");
    EXPECT_FALSE(QFileInfo(stage).isSymLink() || QFileInfo(stage).exists());
    EXPECT_EQ(contentsOf(gala + ".export").size(), 3);
}

TEST_F(PdfVersions, AnExportThatFindsTheDiskFullSaysSoAndKeepsTheEarlierOne)
{
    SmallDisk disk(scratch("disk"), 256 * 1024);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    addVersion(7, 1);
    ASSERT_EQ(exportAs("Gala", disk.folder()), complete);
    const QString gala = disk.folder() + "/Gala";
    const auto earlier = contentsOf(gala);
    addVersion(8, 1);

    // Room for the lock, the staging folder's owner file and the copy, one page each, fills before the plan.
    constexpr qint64 page = 4096;
    const QString fullDisk = "   Problems exporting: The disk is full; nothing was exported   ";
    const struct
    {
        qint64 room;
        QString notice;
    } cases[]{
        {0, "   Problems exporting: The disk is full; nothing was changed   "},
        {page, cannotCreate + ": The disk is full" + nothingExported},
        {2 * page, fullDisk},
        {3 * page, fullDisk},
    };
    // With no room even the lock cannot be written. One page takes the lock, but then the staging
    // folder cannot be set up. Two pages leave no room for the copy, and three none for the plan.
    // In each case the folder must end up as it was, without a lock or staging left in it.
    for (const auto& full : cases) {
        disk.fill(full.room);
        EXPECT_EQ(exportAs("Gala", disk.folder(), 8), full.notice) << full.room;
        EXPECT_EQ(contentsOf(gala), earlier) << full.room;
        disk.empty();
    }
    EXPECT_EQ(exportAs("Gala", disk.folder(), 8), complete);
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_Spot1_v8.pdf"));
}

TEST_F(PdfVersions, ACopyThatOverflowsTheDiskSaysSo)
{
    SmallDisk disk(scratch("disk"), 1024 * 1024);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    addLists();
    addVersion(7, 1);
    ASSERT_EQ(exportAs("Gala", disk.folder()), complete);
    const QString gala = disk.folder() + "/Gala";
    const auto earlier = contentsOf(gala);

    // A copy that fails part way takes its part away again, and would leave room for smaller files: none is
    // named, since none of them went.
    constexpr qint64 kilobyte = 1024;
    // There are 300 KB free. In the first case one sheet of 200 KB fits and the second does not.
    // In the second case the two sheets and one list come to 50 + 50 + 200 = 300, and the lock and
    // the owner file take pages too, so it is a list that no longer fits.
    const struct
    {
        qint64 sheet;
        qint64 list;
    } cases[]{{200 * kilobyte, kilobyte}, {50 * kilobyte, 200 * kilobyte}};
    addVersion(8, 1 + 2);
    for (const auto& overflow : cases) {
        for (const SheetFormat format : {SheetFormat::OneSpot, SheetFormat::TwoSpots})
            writeFile(PdfFiles::sheet(show.ID, 8, spots, 0, format), QByteArray(overflow.sheet, 's'));
        writeFile(PdfFiles::characterList(show.ID), QByteArray(overflow.list, 'c'));
        writeFile(PdfFiles::sceneList(show.ID), QByteArray(overflow.list, 'l'));
        disk.fill(300 * kilobyte);
        EXPECT_EQ(exportAs("Gala", disk.folder(), 8),
                  "   Problems exporting: The disk is full; nothing was exported   ")
            << overflow.sheet;
        EXPECT_EQ(contentsOf(gala), earlier);
        disk.empty();
    }
}

TEST_F(PdfVersions, AnEarlierSheetThatCannotBeRemovedIsNamedUntilItCan)
{
    addLists();
    addVersion(7, 1 + 2);
    ASSERT_EQ(exportAs("Gala", home), complete);
    const QString gala = scratch("Gala") + '/';
    // Immutable files can be neither removed nor replaced, not even by root, which is why the test
    // does not use permission bits.
    Immutable stuck(gala + "Gala_Spot1_multi2_v7.pdf");
    if (!stuck.usable())
        GTEST_SKIP() << "no file here can be made immutable";

    // The new export goes in whole, every earlier sheet that can go goes, and the one that stays is named.
    // The next export is not held up by it.
    const QString notice = cannotRemove
                           + ": Gala_Spot1_multi2_v7.pdf: Operation not permitted; the export went "
                             "through, but that earlier file stayed   ";
    // Runs twice to show that the stuck sheet does not block later exports. In the second round
    // the sheets of version 8 are the earlier ones and do go, while the one of version 7 is still
    // there and is named again.
    for (const qint64 version : {8, 9}) {
        addVersion(version, 1 + 2);
        writeFile(PdfFiles::sceneList(show.ID), "scenes v" + QByteArray::number(version));
        EXPECT_EQ(exportAs("Gala", home, version), notice) << version;
        const QString v = QString::number(version);
        EXPECT_EQ(contentsOf(gala),
                  (std::map<QString, QByteArray>{
                      {"Gala_CharacterList.pdf", "characters"},
                      {"Gala_SceneList.pdf", "scenes v" + v.toUtf8()},
                      {"Gala_Spot1_multi2_v7.pdf", "Show1_Spot1_multi2_Cues_v7.pdf"},
                      {"Gala_Spot1_multi2_v" + v + ".pdf", "Show1_Spot1_multi2_Cues_v" + v.toUtf8() + ".pdf"},
                      {"Gala_Spot1_v" + v + ".pdf", "Show1_Spot1_Cues_v" + v.toUtf8() + ".pdf"},
                  }))
            << "No staging folder is left";
    }

    stuck.release();
    // Exports version 9 over itself. The old sheet of version 7 is found by its name once more,
    // and this time it can go.
    EXPECT_EQ(exportAs("Gala", home, 9), complete);
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                           "Gala_Spot1_multi2_v9.pdf", "Gala_Spot1_v9.pdf"));
    EXPECT_EQ(contentsOf(gala).size(), 4) << "No staging folder";
}

TEST_F(PdfVersions, ASheetThatCannotBeReplacedIsNamedUntilItCan)
{
    addLists();
    addVersion(7, 1 + 2);
    ASSERT_EQ(exportAs("Gala", home), complete);
    const QString gala = scratch("Gala") + '/';
    // Exporting version 7 again has to replace this very file. Unlike an old sheet that merely
    // stays behind, a new one that cannot be placed leaves the export unfinished and holds up
    // those that follow.
    Immutable stuck(gala + "Gala_Spot1_v7.pdf");
    if (!stuck.usable())
        GTEST_SKIP() << "no file here can be made immutable";

    // The plan was stored, so the swap goes forward at the next export, which finishes it once it can.
    EXPECT_EQ(exportAs("Gala", home), "   Problems exporting SPOT PDF: Gala_Spot1_v7.pdf: Operation not "
                                      "permitted; only part was exported   ");
    const QString unfinished = "   Problems finishing an earlier export: Gala_Spot1_v7.pdf: Operation not "
                               "permitted; nothing was exported   ";
    EXPECT_EQ(exportAs("Gala", home), unfinished);
    // Tried a second time to show that a failed attempt at finishing leaves the stored plan as it
    // was, so that it can be repeated until the file gives way.
    EXPECT_EQ(exportAs("Gala", home), unfinished);

    stuck.release();
    EXPECT_EQ(exportAs("Gala", home), complete);
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                           "Gala_Spot1_multi2_v7.pdf", "Gala_Spot1_v7.pdf"));
    EXPECT_EQ(contentsOf(gala).size(), 4) << "No staging folder";
}

TEST_F(PdfVersions, AnExportWaitsForOneThatIsRunningInTheSameFolder)
{
    addLists();
    addVersion(7, 1);
    const QString gala = scratch("Gala") + '/';
    writeFile(gala + "notes.txt", "mine");

    // Another copy of the program is half way through its export into the same folder.
    std::optional<ExportLock> other;
    other.emplace(gala);
    ASSERT_EQ(other->attempt(), ExportLock::Turn::Held);
    const QString stage = gala + staging + '/';
    makeStaging(stage);
    writeFile(stage + "0/Gala_Spot1_v8.pdf", "sheet v8");
    bool untouched = false;
    // Plays the other program: it lets the export below run into the lock, looks whether its
    // staging is still whole, places its sheet and clears up. The lock goes last, since the
    // waiting export may start as soon as it is free and would otherwise meet the staging folder
    // half removed.
    std::thread finishing([&] {
        std::this_thread::sleep_for(500ms);
        QFile copy(stage + "0/Gala_Spot1_v8.pdf");
        untouched =
            QFile::exists(stage + "owner") && copy.open(QIODevice::ReadOnly) && copy.readAll() == "sheet v8";
        copy.close();
        QFile::rename(copy.fileName(), gala + "Gala_Spot1_v8.pdf");
        QDir(stage).removeRecursively();
        other.reset();
    });
    EXPECT_EQ(exportAs("Gala", home), complete);
    // The thread uses locals of this test and writes `untouched`, which may be read just after the
    // join.
    finishing.join();
    EXPECT_TRUE(untouched) << "The running export's staging folder was left alone";
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Another export into Gala is running. This export waits for it to finish."));
    // The other export's sheet of version 8 is not listed: once its turn comes, this export of
    // version 7 treats it as an earlier sheet and removes it.
    EXPECT_THAT(itemsOf(gala), ElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                           "Gala_Spot1_v7.pdf", "notes.txt"));
    EXPECT_EQ(contentsOf(gala).size(), 4) << "No staging folder, no lock";

    // The user may stop waiting for an export that another computer runs, as its lock says.
    const auto before = contentsOf(gala);
    // The third line is the computer's name that the message below repeats. This lock belongs to
    // someone else, so giving up the wait must leave it as it is.
    const QByteArray elsewhere = "4242\nlumivane\nstage-left\nanother machine\n";
    writeFile(gala + ExportLock::fileName, elsewhere);
    user.stopsWaiting = true;
    addVersion(8, 1);
    EXPECT_EQ(exportAs("Gala", home, 8), "");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Another export into Gala is running, on stage-left as its lock "
                            "says. This export waits for it to finish."));
    auto now = before;
    now[ExportLock::fileName] = elsewhere;
    // Apart from the lock the folder is as before: no sheet of version 8 and no staging.
    EXPECT_EQ(contentsOf(gala), now);
}

TEST_F(PdfVersions, AnExportWhoseLockIsTakenOverStopsThereAndNeverSaysComplete)
{
    addLists();
    addVersion(7, 1 + 2);
    ASSERT_EQ(exportAs("Gala", home), complete);
    const QString gala = scratch("Gala") + '/';
    const QString lock = gala + ExportLock::fileName;

    // Another computer judges the lock left, as it would after a long stop, just as the first sheet goes in.
    const QByteArray elsewhere = "4242\nlumivane\nstage-left\nanother machine\n";
    addVersion(8, 1 + 2);
    {
        // Swaps the lock for a foreign one just before a rename in the target folder. The block
        // ends this watch before the next export runs, which would otherwise set it off again.
        const BeforeRename takeOver(gala, [&] {
            QFile::remove(lock);
            writeFile(lock, elsewhere);
        });
        EXPECT_EQ(exportAs("Gala", home, 8),
                  "   Problems exporting: Gala was taken over by another export before "
                  "this one had finished; only part of it may stand there   ");
        EXPECT_TRUE(takeOver.ran());
    }
    EXPECT_EQ(readFile(lock), elsewhere) << "The other export's lock stays";
    // The rename already under way still goes through, which gives one sheet of version 8. The
    // second would be there too if the export did not look at its lock again between two files.
    QStringList sheets = QDir(gala).entryList({"*_v8.pdf"});
    EXPECT_EQ(sheets.size(), 1) << "Nothing more was placed once the lock was gone";

    // Once the other export is done, the next one finishes what was stored.
    QFile::remove(lock);
    // The plan was stored before the lock was lost, so this export can take up the swap where it
    // stopped and then clear the staging folder away.
    EXPECT_EQ(exportAs("Gala", home, 8), complete);
    EXPECT_THAT(itemsOf(gala), UnorderedElementsAre("Gala_CharacterList.pdf", "Gala_SceneList.pdf",
                                                    "Gala_Spot1_multi2_v8.pdf", "Gala_Spot1_v8.pdf"));
    EXPECT_EQ(contentsOf(gala).size(), 4) << "No staging folder, no lock";
}
