/*
 * Runs transactions, statements, locks, keys and full disks against real database files in the
 * scratch folder. The fixture makes one database with an empty table t, and rows() counts what
 * that connection sees. The tests of a full disk open a database of their own on a small disk and
 * are skipped where none can be made.
 */
#include "support/AppTest.h"
#include "support/SmallDisk.h"

#include <future>
#include <thread>

namespace {

class Sql : public AppTest
{
protected:
    // Members are initialised before this body runs, so `file` is open although it is declared
    // further down.
    Sql() { file.execute("CREATE TABLE t (n INTEGER)"); }

    qint64 rows()
    {
        // -1 stands for a query that gave no row, which no count can equal.
        Statement count = file.query("SELECT count(*) FROM t");
        return count.next() ? count.integer(0) : -1;
    }

    Database file{scratch("file"), "key", Database::Access::Create};
};

} // namespace

TEST_F(Sql, AnInnerTransactionLeavesTheOutcomeToTheOuter)
{
    {
        // Declared first and so destroyed last. It ends without a commit, which takes back the row
        // that the inner one had committed.
        const Transaction outer(file);
        Transaction inner(file);
        file.execute("INSERT INTO t VALUES (1)");
        inner.commit();
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(file.MultiTransaction());
}

TEST_F(Sql, AStatementCanRunInsideItself)
{
    file.execute("INSERT INTO t VALUES (1), (2), (3)");
    const std::string above = "SELECT n FROM t WHERE n > ?";
    int pairs = 0;
    // The same SQL is stepped through twice at once with different values. For 1, 2 and 3 the
    // inner loop finds 2, 1 and 0 larger numbers, 3 in all.
    for (Statement outer = file.query(above, 0); outer.next();) {
        for (Statement inner = file.query(above, outer.integer(0)); inner.next();)
            ++pairs;
    }
    EXPECT_EQ(pairs, 3);
}

TEST_F(Sql, ALockIsWaitedFor)
{
    std::promise<void> locked;
    const std::jthread other([&] {
        Database same(scratch("file"), "key", Database::Access::ReadWrite);
        Transaction holding(same);
        same.execute("INSERT INTO t VALUES (1)");
        // Signalled only after the insert, so the other connection holds its lock when the test
        // goes on to write.
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holding.commit();
    });
    locked.get_future().wait();

    file.execute("INSERT INTO t VALUES (2)");
    EXPECT_EQ(rows(), 2);
}

TEST_F(Sql, NothingIsOpenedWithoutAKeyOrMadeUnasked)
{
    EXPECT_THROW(Database(scratch("plain"), "", Database::Access::Create), SqlError);
    EXPECT_THROW(Database(scratch("missing"), "key", Database::Access::ReadWrite), SqlError);
    EXPECT_FALSE(QFile::exists(scratch("plain")) || QFile::exists(scratch("missing")));
}

TEST_F(Sql, AWriteThatFindsTheDiskFullSaysSo)
{
    SmallDisk disk(scratch("small"), 256 * 1024);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    Database show(disk.folder() + "/show", "key", Database::Access::Create);
    show.execute("CREATE TABLE t (n TEXT)");
    show.execute("INSERT INTO t VALUES (?)", QString(3000, 'a'));

    // With no room at all, and with a little that the journal and the new pages outgrow.
    for (const qint64 room : {0, 32 * 1024}) {
        SCOPED_TRACE(room);
        disk.fill(room);
        try {
            // 64 rows of 3000 characters need about 190 kB, far more than either room, so the loop
            // has to fail. Each row has its own transaction, which an error ends as it leaves the
            // block.
            for (int row = 0; row < 64; ++row) {
                Transaction batch(show);
                show.execute("UPDATE t SET n = ?", QString(3000 + row, 'b'));
                show.execute("INSERT INTO t VALUES (?)", QString(3000, 'c'));
                batch.commit();
            }
            ADD_FAILURE() << "the rows fitted";
        } catch (const SqlError& error) {
            EXPECT_EQ(error.text(), "The disk is full");
        }
        // The connection must still answer after the error. The number itself is not checked, as
        // it depends on how many batches fitted.
        Statement count = show.query("SELECT count(*) FROM t");
        EXPECT_TRUE(count.next());
        disk.empty();
    }

    EXPECT_NO_THROW(show.execute("INSERT INTO t VALUES ('fits')"));
}

TEST_F(Sql, AJournalThatFindsNoRoomForItsFileSaysTheDiskIsFull)
{
    // Room for the disk's folder and the database alone, though bytes are left.
    SmallDisk disk(scratch("small"), 256 * 1024, 2);
    if (!disk.usable())
        GTEST_SKIP() << "no rights to make a small disk";
    Database show(disk.folder() + "/show", "key", Database::Access::Create);
    // Opening stays outside the try block: only the first write, which needs the journal, is
    // expected to fail.
    try {
        show.execute("CREATE TABLE t (n TEXT)");
        ADD_FAILURE() << "the journal found room";
    } catch (const SqlError& error) {
        EXPECT_EQ(error.text(), "The disk is full");
    }
}
