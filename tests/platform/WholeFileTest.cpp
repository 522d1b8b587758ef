/*
 * Checks that a write or copy which runs out of space leaves the earlier file as it was and says
 * why, using a small disk that can be filled on purpose, and that a link's target is not
 * overwritten.
 */
#include "platform/WholeFile.h"

#include "platform/Folders.h"
#include "support/AppTest.h"
#include "support/SmallDisk.h"

#include <QBuffer>

using testing::Optional;

namespace {

// The fixture shares its name with the code under test, which the tests therefore call as
// ::WholeFile.
class WholeFile : public AppTest
{
protected:
    WholeFile()
        : m_disk(scratch("small"), 64 * 1024)
    {
    }

    QString onDisk(const QString& name) const { return QDir(m_disk.folder()).filePath(name); }

    SmallDisk m_disk;
};

} // namespace

TEST_F(WholeFile, AFullDiskKeepsTheEarlierFileAndIsNamed)
{
    if (!m_disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    const QByteArray earlier(10 * 1024, 'e');
    const QByteArray later(10 * 1024, 'l');
    ASSERT_EQ(::WholeFile::write(onDisk("list.pdf"), earlier), std::nullopt);
    writeFile(scratch("later/list.pdf"), later);
    m_disk.fill();

    EXPECT_THAT(::WholeFile::write(onDisk("list.pdf"), later), Optional(QString("The disk is full")));
    QBuffer source;
    source.setData(later);
    source.open(QIODevice::ReadOnly);
    EXPECT_THAT(::WholeFile::copy(source, onDisk("list.pdf")), Optional(QString("The disk is full")));
    EXPECT_FALSE(ExtendRoutines::CopyFileOrFolder(scratch("later/list.pdf"), m_disk.folder(), true, {}));
    EXPECT_EQ(readFile(onDisk("list.pdf")), earlier);
    // Hidden files are listed too, so a half-written temporary file left by one of the three
    // attempts would show up here.
    EXPECT_THAT(QDir(m_disk.folder()).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre("list.pdf", ".filler"));

    m_disk.empty();
    // The same call that was refused above succeeds once there is space, so nothing but the full
    // disk stood in its way.
    EXPECT_TRUE(ExtendRoutines::CopyFileOrFolder(scratch("later/list.pdf"), m_disk.folder(), true, {}));
    EXPECT_EQ(readFile(onDisk("list.pdf")), later);
}

TEST_F(WholeFile, ALinkIsNotWrittenThrough)
{
    writeFile(scratch("precious"), "keep");
    QFile::link(scratch("precious"), scratch("link"));
    QBuffer source;
    source.setData("over");
    source.open(QIODevice::ReadOnly);
    EXPECT_NE(::WholeFile::copy(source, scratch("link")), std::nullopt);
    EXPECT_EQ(readFile(scratch("precious")), "keep");
}
