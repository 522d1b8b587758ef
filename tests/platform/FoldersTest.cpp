/*
 * Deletes, copies and replaces files in the scratch folder and then compares what is left on the
 * disk. filesIn() gives the result as sorted relative paths, so one comparison shows missing and
 * surplus files alike.
 */
#include "platform/Folders.h"

#include "platform/PendingFile.h"
#include "support/AppTest.h"

#include <QDirIterator>

using namespace ExtendRoutines;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Folders : public AppTest
{
protected:
    Folders() { QDir().mkpath(scratch("to")); }

    QStringList filesIn(const QString& folder) const
    {
        QStringList files;
        // Hidden files are listed too, so leftovers show. Links to folders are not entered, as the
        // iterator follows them only when told to.
        for (QDirIterator items(scratch(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             items.hasNext();)
            files << QDir(scratch(folder)).relativeFilePath(items.next());
        files.sort();
        return files;
    }
};

} // namespace

TEST_F(Folders, DeletingTakesLinksAndLeavesWhatTheyPointTo)
{
    writeFile(scratch("keep/precious"), "x");
    writeFile(scratch("doomed/deep/.hidden"), "x");
    QFile::link(scratch("keep"), scratch("doomed/link"));
    QFile::link(scratch("keep"), scratch("alias"));

    // The trailing slash makes the path lead through the link into `keep`, yet the call must
    // refuse it.
    EXPECT_NE(DeleteEntireFolder(scratch("alias/"), true, false), 0);
    // The last argument decides whether the emptied folder goes as well: here it stays, and the
    // call after next removes it.
    EXPECT_EQ(DeleteEntireFolder(scratch("doomed"), true, false), 0);
    EXPECT_TRUE(QDir(scratch("doomed")).exists() && QDir(scratch("doomed")).isEmpty());
    EXPECT_EQ(DeleteEntireFolder(scratch("doomed"), true, true), 0);
    EXPECT_FALSE(QFileInfo::exists(scratch("doomed")));
    EXPECT_THAT(filesIn("keep"), ElementsAre("precious"));
}

TEST_F(Folders, AnEmptyPathIsNotTheWorkingFolder)
{
    writeFile(scratch("here/precious"), "x");
    const QString before = QDir::currentPath();
    // Qt takes an empty path for the working folder, so a file is put at stake there. The old
    // folder is set again below because it holds for the whole process.
    QDir::setCurrent(scratch("here"));
    EXPECT_EQ(DeleteEntireFolder("", true, true), 0);
    EXPECT_FALSE(CopyFileOrFolder("", scratch("to"), true, {}));
    QDir::setCurrent(before);
    EXPECT_THAT(filesIn("here"), ElementsAre("precious"));
}

TEST_F(Folders, CopiesAreRenamedFlatOrAsATree)
{
    writeFile(scratch("Show12/Show12_Spot1_Cues_v7.pdf"), "sheet");
    writeFile(scratch("Show12/deep/Show12_Show12.pdf"), "list");
    // Only the leading "Show12" changes, so Show12_Show12 becomes Test_Cues_Show12. "Cues_" is
    // then dropped from the rest but not from the new text: Show12_Spot1_Cues_v7 becomes
    // Test_Cues_Spot1_v7.
    const Renaming renaming{"Show12", "Test_Cues", "Cues_", ""};

    EXPECT_TRUE(CopyFileOrFolder(scratch("Show12"), scratch("to"), true, renaming));
    EXPECT_TRUE(CopyFileOrFolder(scratch("Show12"), scratch("to"), false, renaming));
    EXPECT_THAT(filesIn("to"),
                ElementsAre("Test_Cues/Test_Cues_Spot1_v7.pdf", "Test_Cues/deep/Test_Cues_Show12.pdf",
                            "Test_Cues_Show12.pdf", "Test_Cues_Spot1_v7.pdf"));
    EXPECT_EQ(readFile(scratch("to/Test_Cues_Spot1_v7.pdf")), "sheet");
}

TEST_F(Folders, ACopyNeverLeavesItsDestinationOrFollowsALinkToAFolder)
{
    writeFile(scratch("from/name"), "x");
    for (const char* name : {"", ".", "..", "../out", "a\\b"})
        EXPECT_FALSE(CopyFileOrFolder(scratch("from/name"), scratch("to"), false, {"name", name})) << name;
    QFile::link(scratch("from"), scratch("alias"));
    EXPECT_FALSE(CopyFileOrFolder(scratch("alias"), scratch("to"), true, {}));

    EXPECT_THAT(filesIn("to"), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(scratch("out")));
}

TEST_F(Folders, APendingFileReplacesItsTargetOnlyWhenCommitted)
{
    writeFile(scratch("to/file"), "old");
    // The temporary object ends with this statement and without a commit, so its half-written file
    // must not reach the target.
    writeFile(PendingFile(scratch("to/file")).path(), "half");
    EXPECT_EQ(readFile(scratch("to/file")), "old");

    PendingFile complete(scratch("to/file"));
    writeFile(complete.path(), "new");
    // A successful commit gives a false value, as the new content below shows.
    EXPECT_FALSE(complete.commit());
    EXPECT_EQ(readFile(scratch("to/file")), "new");
    EXPECT_THAT(filesIn("to"), ElementsAre("file"));
}
