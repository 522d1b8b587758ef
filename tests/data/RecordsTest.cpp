/*
 * Exercises the record types against a real database: storing, changing, removing, finding, and
 * what the user is told when a statement fails. Round trips go through the tables of Schema, the
 * other tests through the records' own methods and the finders. Failures are watched through the
 * fixture's `user` and `programEnded`: a failed read is reported and the program lives on, while a
 * failed write ends it.
 */
#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "data/Schema.h"
#include "support/AppTest.h"

using namespace DataBaseModule;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Different for every field, so that two swapped columns show.
QString awkward(int field)
{
    return QString("%1 Zoë 照明 🎭 'a' \"b\"; --\r\n").arg(field);
}

template <class Record>
QStringList namesOf(const std::vector<Record>& records)
{
    QStringList names;
    for (const Record& record : records)
        names << record.Name;
    return names;
}

class Records : public AppTest
{
protected:
    // Takes one record through insert, update and removal. `text` points to the field that is
    // changed for the update, so the same steps serve each record type.
    template <class Record>
    void expectRoundTrip(const Table<Record>& table, Record record, QString Record::*text)
    {
        // Storing a record whose ID is 0 inserts it and writes the new ID back into it.
        table.store(record, db());
        ASSERT_NE(record.ID, 0);
        // Opened anew, so the comparison reads what reached the database and not something the old
        // connection held.
        ASSERT_TRUE(OpenLVNDB());
        EXPECT_TRUE(table.find(record.ID, db()) == record) << Record::className;

        const RowId id = record.ID;
        record.*text = "changed";
        // The ID is set now, so the same call has to update the row in place instead of adding
        // another.
        table.store(record, db());
        EXPECT_EQ(record.ID, id);
        EXPECT_TRUE(table.find(id, db()) == record) << Record::className;

        table.remove(id, db());
        EXPECT_FALSE(table.find(id, db())) << Record::className;
    }
};

} // namespace

TEST_F(Records, SurviveARoundTrip)
{
    const auto t = awkward;
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    const QByteArray png("\x89PNG\0\1", 6);
    expectRoundTrip(Schema::shows,
                    {{},
                     0,
                     t(1),
                     t(2),
                     t(3),
                     t(4),
                     t(5),
                     t(6),
                     t(7),
                     t(8),
                     t(9),
                     png,
                     png + "2",
                     3,
                     t(10),
                     t(11),
                     t(12),
                     4},
                    &Shows::Title);
    expectRoundTrip(Schema::spots,
                    {{}, 0, 1, 2, t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), 3, 4, t(11)},
                    &Spot::Notes);
    expectRoundTrip(Schema::scenes, {{}, 0, 1, t(1), 2, 3}, &Scenes::Name);
    expectRoundTrip(Schema::characters, {{}, 0, 1, t(1), t(2), t(3), png}, &Character::Info);
    // "1.50" has to come back as text; a column that turned it into a number would return 1.5. The
    // same goes for "050" and "1.0" below.
    expectRoundTrip(Schema::cueHeaders, {{}, 0, 1, 2, "1.50", t(1)}, &CueHeader::Info);
    expectRoundTrip(Schema::cueDetails,
                    {{}, 0, 1, 2, 3, 4, 0, CueState::Continuation, 5, t(1), "050", "1.0", 999, 7, t(2), t(3)},
                    &CueDetail::Actions);
    expectRoundTrip(Schema::pdfLists, {{}, 0, 1, 2, t(1), t(2), 15}, &PDFLists::Description);
    expectRoundTrip(Schema::configs, {{}, 0, t(1), t(2), t(3)}, &Configs::Value);
}

TEST_F(Records, EmptyTextIsNotNullButAMissingPictureIs)
{
    // A show left at its defaults: its text is stored as '' and can be compared as such, while a
    // picture that was not set becomes NULL.
    Shows().UpdateShowDB(db());
    EXPECT_TRUE(db().query("SELECT 1 FROM Shows WHERE Title = '' AND ImageLandscape IS NULL").next());
}

TEST_F(Records, IdsOfShowsAndScenesAreNeverReused)
{
    Shows firstShow;
    Scenes firstScene;
    firstShow.UpdateShowDB(db());
    firstScene.UpdateSceneDB(db());
    // Both tables are empty again after this. SQLite by default gives a new row the highest
    // existing ID plus one, which here would be the old ID once more.
    firstShow.RemoveShowDB(db());
    firstScene.RemoveSceneDB(db());

    Shows show;
    Scenes scene;
    show.UpdateShowDB(db());
    scene.UpdateSceneDB(db());
    EXPECT_GT(show.ID, firstShow.ID);
    EXPECT_GT(scene.ID, firstScene.ID);
}

TEST_F(Records, AMissingRowIsToldAndLeavesANewRecord)
{
    // Starts with values of its own, to show that a failed read resets the whole record and does
    // not leave the old operator behind.
    Spot spot{.ID = 3, .Operator = "old"};
    EXPECT_FALSE(spot.ReadSpotByID(7, db()));
    EXPECT_TRUE(spot == Spot());
    EXPECT_THAT(user.messages, ElementsAre("Unable to find Spot, setting a default"));
}

TEST_F(Records, AFailedQueryIsNeverAnEmptyList)
{
    // A missing table makes the query itself fail, which must not look like a show without scenes.
    db().execute("DROP TABLE Scenes");
    EXPECT_FALSE(attempt([] { FindScenesByShow(1, db()); }));
    EXPECT_THAT(user.messages, ElementsAre("Problem reading Scene/ID : no such table: Scenes"));
    // Nothing was lost by a failed read, so the program goes on.
    EXPECT_FALSE(programEnded);
}

TEST_F(Records, AFailedWriteRollsItsBatchBackBeforeTheMessageAndTheEnd)
{
    failAt("INSERT ON Spots");
    // Runs while the message is open. By then the batch must be rolled back and the quit flag set,
    // but the program must not have ended, or nobody could read the message.
    user.whileReading = [this] {
        EXPECT_FALSE(db().MultiTransaction());
        // Shows that what the batch had written ahead of the failing spot is gone as well.
        EXPECT_THAT(FindAllShows(db()), IsEmpty());
        EXPECT_TRUE(Globals::ForceQuit);
        EXPECT_FALSE(programEnded);
    };

    attempt([] { storeSampleShow(db()); });
    EXPECT_THAT(user.messages, ElementsAre("Problem saving the Spot information  : disk on fire"));
    EXPECT_TRUE(programEnded);
}

TEST_F(Records, FindersKeepTheirOrdersAndTheSpotLimit)
{
    Transaction batch(db());
    // Inserted from 120 down, so a limit applied before the sorting would return 120 to 22 and not
    // 1 to 99.
    for (int number = 120; number > 0; --number)
        Spot{.ShowID = 1, .SpotNum = number}.UpdateSpotDB(db());
    for (const char* name : {"Zoe", "adam", "Bob"})
        Character{.ShowID = 1, .Name = name}.UpdateCharacterDB(db());
    Character{.ShowID = 2, .Name = "Another show's"}.UpdateCharacterDB(db());
    // Added out of order; sorted as text, "10" would come before "2".
    for (const int order : {2, 10, 1}) {
        Scenes{.ShowID = 1, .Name = QString::number(order), .Order = order}.UpdateSceneDB(db());
        PDFLists{.ShowID = 1, .CueVersion = order}.UpdatePDFListDB(db());
    }

    const std::vector<Spot> spots = Globals::GetSpotsCommon(1, db());
    ASSERT_EQ(spots.size(), 99U);
    EXPECT_EQ(spots.back().SpotNum, 99);
    // Capitals sort before small letters, so "adam" comes last, and the other show's character
    // stays out.
    EXPECT_THAT(namesOf(FindCharactersByShow(1, db())), ElementsAre("Bob", "Zoe", "adam"));
    EXPECT_THAT(namesOf(FindScenesByShow(1, db())), ElementsAre("1", "2", "10"));
    // Lists come newest first: version 10 leads.
    EXPECT_EQ(FindPDFListsByShow(1, db()).front().CueVersion, 10);
}
