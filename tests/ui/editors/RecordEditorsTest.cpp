/*
 * Drives the editors for shows, spots, scenes and characters the way a user would, then compares
 * the record in memory, the stored row and the messages with what is expected. A test builds a
 * record, passes it to an editor and hands `use` a function that types, clicks and picks files
 * while the window is open. The editor saves into the caller's record, so the test reads a new ID
 * or picture from there once the window has closed. `user` stands in for the person: it supplies
 * the picked paths and collects the messages.
 */
#include "data/Finders.h"
#include "data/Schema.h"
#include "platform/Images.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/Controls.h"
#include "ui/editors/CharacterInfo.h"
#include "ui/editors/SceneInfo.h"
#include "ui/editors/ShowInfo.h"
#include "ui/editors/SpotInfo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RecordEditors : public AppTest
{
protected:
    // The index follows the order in which findChildren walks the widget tree, so a field added to
    // an editor shifts the numbers used in the tests. An index past the end is a programming error
    // in Qt, not a failed expectation.
    static QLineEdit& line(QWidget& window, int index)
    {
        return *window.findChildren<QLineEdit*>().at(index);
    }
    static ComboBox& menu(QWidget& window, int index) { return *window.findChildren<ComboBox*>().at(index); }
    static TextArea& area(QWidget& window) { return *window.findChild<TextArea*>(); }

    // Takes the editor as an rvalue so that a test can build it in the call. withModal receives
    // both the opening and the work, because the work has to run while showModal has not yet
    // returned.
    static void use(Window&& editor, const std::function<void(QWidget&)>& work)
    {
        EXPECT_TRUE(withModal([&] { editor.showModal(); }, work));
    }

    static void save(Window&& editor)
    {
        use(std::move(editor), [](QWidget& window) { press(window, "Save"); });
    }

    // Every call writes to the same path, so a second picture replaces the first. A test that
    // needs two files at once must give one another name.
    QString pictureFile(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        // QImage leaves its pixels uninitialised, so without the fill the content would be random.
        picture.fill(Qt::red);
        // The name says nothing of the format.
        picture.save(scratch("picture"), "JPEG");
        return scratch("picture");
    }

    // The path is set before the double click, as the click is what makes the editor ask for a
    // file. `place` is in window coordinates and has to hit a child widget; the click then lands
    // in that widget's centre.
    void pick(QWidget& window, QPoint place, const QString& path)
    {
        user.paths = {path};
        QTest::mouseDClick(window.childAt(place), Qt::LeftButton);
    }

    // The words that carry the red wavy line.
    static QStringList marked(const TextArea& area)
    {
        QStringList words;
        // Reads the formats laid over each block's layout, not the character formats in the
        // document. A range counts from the start of its block, hence the cut from block.text().
        for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline
                    && range.format.underlineColor() == Qt::red) {
                    words += block.text().sliced(range.start, range.length);
                }
            }
        }
        return words;
    }

    // Opens the context menu over `word` and returns what it offers above the usual entries, which begin
    // with Undo, after choosing `choice` among them when it is there.
    static QStringList suggestionsFor(TextArea& area, const QString& word, const QString& choice = {})
    {
        QTextCursor cursor(area.document());
        // One past the first letter puts the cursor inside the word and not on its edge. Only the
        // first occurrence of `word` is found.
        cursor.setPosition(int(area.toPlainText().indexOf(word)) + 1);
        const QPoint point = area.cursorRect(cursor).center();

        QStringList offered;
        // Context object of the timer. If this function returns before the timer fires, its
        // destruction cancels the call, which would otherwise write to locals that are gone.
        const QObject untilReturn;
        // Queued before the event is sent, since the menu must be dealt with while sendEvent is
        // still running below.
        QTimer::singleShot(0, &untilReturn, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // Matches by `contains` because a menu text may also carry a mnemonic or a
                // shortcut.
                if (action->isSeparator() || action->text().contains("Undo"))
                    break;
                offered += action->text();
                if (action->text() == choice) {
                    // A real click at the entry's place both triggers it and ends the menu. The
                    // list then stops at the chosen entry, so later suggestions are not in the
                    // result.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            // Nothing was chosen, so the menu is closed here to let sendEvent return.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, area.viewport()->mapToGlobal(point));
        QApplication::sendEvent(area.viewport(), &event);
        return offered;
    }

    // Points inside the picture widgets, in window coordinates, for use with `pick`.
    static constexpr QPoint logo{330, 390};
    static constexpr QPoint portrait{380, 120};
};

// Fills everything but the title, is refused, then saves with a title of spaces. Return in a field
// acts as Save in both attempts.
TEST_F(RecordEditors, NewShowIsRefusedWithoutTitleAndThenStoredWithItsLogo)
{
    Shows show;
    use(ShowInfo(show), [&](QWidget& window) {
        pick(window, logo, pictureFile({2400, 1200}));
        writeFile(scratch("text"), "no picture");
        // A file that holds no picture leaves the logo picked before it: the size checked at the
        // end is still that of the first file, and no message is raised for the second.
        pick(window, logo, scratch("text"));
        for (int index = 1; index < 9; ++index)
            typeInto(line(window, index), QString::number(index));

        QTest::keyClick(&line(window, 1), Qt::Key_Return);
        EXPECT_THAT(user.takeMessages(), ElementsAre("We cannot Save with a blank Title"));
        EXPECT_THAT(DataBaseModule::FindAllShows(db()), IsEmpty());

        // Spaces count as a title, and the 75 typed are cut to the 70 expected below.
        typeInto(line(window, 0), QString(75, u' '));
        QTest::keyClick(&line(window, 0), Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });

    // 2400 by 1200 is divided by 4, which brings the longer side to 600.
    EXPECT_EQ(Png::decode(show.ImageLandscape).size(), QSize(600, 300));
    // ID and picture are copied from the saved record because the test cannot know them
    // beforehand. Field 2 is the producer and field 3 the location, so the digits do not follow
    // the order of the members.
    const Shows expected{.ID = show.ID,
                         .Title = QString(70, u' '),
                         .Venue = "1",
                         .Location = "3",
                         .Producer = "2",
                         .LD = "4",
                         .AssociateLD = "5",
                         .AssistantLD = "6",
                         .Programmer = "7",
                         .ProductionLX = "8",
                         .ImageLandscape = show.ImageLandscape};
    EXPECT_THAT(DataBaseModule::FindAllShows(db()), ElementsAre(expected));
}

// Opening a record and pressing Save must not cut, reformat or replace values that lie outside
// what the controls can show or accept.
TEST_F(RecordEditors, OpenAndSaveKeepsWhatTheControlsCouldNotHaveTyped)
{
    // 413 characters, well over the 70 a title field takes, with markup that must stay plain text
    // and letters outside ASCII.
    const QString longText = "<b>A & B</b> " + QString(400, u'é');
    Shows show{.Title = longText, .ImageSquare = "square", .CueVersion = 4, .SaveDate = "20260305070809"};
    Spot spot{.SpotNum = 12, .Operator = longText, .Order = 7, .IFrostOpt = -2, .Notes = "a\r\nb" + longText};
    Scenes scene{.Name = longText, .Type = 99, .Order = 5};
    Character character{.Name = longText, .Actor = "Ann", .Info = longText, .Image = "damaged"};

    // `record` is a copy, so the same character can go through two editors, each time as a new
    // row. `before` is taken after the store so that it holds the ID, and the row is read back
    // from the database to compare.
    const auto expectKept = [](auto record, const auto& table, const auto& saveIn) {
        table.store(record, db());
        const auto before = record;
        saveIn(record);
        EXPECT_EQ(table.find(record.ID, db()), before);
    };
    expectKept(show, Schema::shows, [](Shows& record) { save(ShowInfo(record)); });
    expectKept(spot, Schema::spots, [](Spot& record) { save(SpotInfo(record, nullptr)); });
    expectKept(scene, Schema::scenes, [](Scenes& record) { save(SceneInfo(record)); });
    expectKept(character, Schema::characters, [](Character& record) { save(CharacterInfo(record)); });
    expectKept(character, Schema::characters, [](Character& record) { save(CharacterInfoPlain(record)); });
    EXPECT_THAT(user.messages, IsEmpty());
}

// Each way out gets the same edits: a new portrait, a refused save and then a valid name. Neither
// the record nor its row may differ afterwards.
TEST_F(RecordEditors, CancelEscapeAndTheCloseBoxChangeNothing)
{
    loadSampleShow();
    const Character before = Globals::CurrentCharacters[0];
    const std::function<void(QWidget&)> waysOut[]{
        [](QWidget& window) { press(window, "Cancel"); },
        [](QWidget& window) { QTest::keyClick(&area(window), Qt::Key_Escape); },
        [](QWidget& window) { window.close(); },
    };
    for (const auto& leave : waysOut) {
        // A fresh copy for each way out, so that one cannot hide or cause a failure in the next.
        Character character = before;
        use(CharacterInfo(character), [&](QWidget& window) {
            pick(window, portrait, pictureFile({40, 30}));
            typeInto(line(window, 0), "");
            // The refusal leaves the window open. The name typed next would be accepted, so it is
            // the way out, and not a bad value, that keeps the change from being stored.
            press(window, "Save");
            typeInto(line(window, 0), "Somebody else");
            leave(window);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre("We cannot Save with a blank Name"));
        EXPECT_EQ(character, before);
        EXPECT_EQ(Schema::characters.find(before.ID, db()), before);
    }
}

// Two editors work on one record in turn. The single row found at the end shows that the second
// save updates the row of the first and adds none.
TEST_F(RecordEditors, CharacterFromTheNameOnlyEditorIsCompletedInTheFullOne)
{
    Character character{.ShowID = 7};
    use(CharacterInfoPlain(character), [&](QWidget& window) {
        // One character over the limit: 31 are typed and 30 are stored.
        typeInto(line(window, 0), QString(31, u'n'));
        press(window, "Save");
    });
    // With no picture to pick here, the record gets one of the dummy picture's size.
    EXPECT_EQ(Png::decode(character.Image).size(), Globals::DummyPicture().size());

    use(CharacterInfo(character), [&](QWidget& window) {
        typeInto(line(window, 1), "Ann");
        typeInto(area(window), QString(101, u'i'));
        pick(window, portrait, pictureFile({1200, 2400}));
        press(window, "Save");
    });
    // An upright picture is bounded by its height: 1200 by 2400 divided by 4 gives 300 by 600.
    EXPECT_EQ(Png::decode(character.Image).size(), QSize(300, 600));
    const Character expected{.ID = character.ID,
                             .ShowID = 7,
                             .Name = QString(30, u'n'),
                             .Actor = "Ann",
                             .Info = QString(100, u'i'),
                             .Image = character.Image};
    EXPECT_THAT(DataBaseModule::FindCharactersByShow(7, db()), ElementsAre(expected));
}

TEST_F(RecordEditors, PhotographOfManyMegapixelsIsTaken)
{
    // 34.56 million pixels take 138,240,000 bytes at 32 bits each, more than the 128 MB that
    // QImageReader allows by default. At one bit per pixel the test's own image needs only
    // 4,320,000.
    QImage photograph(7200, 4800, QImage::Format_Mono);
    photograph.fill(0);
    photograph.save(scratch("photograph"), "PNG");

    Character character{.Name = "Hamlet"};
    use(CharacterInfo(character), [&](QWidget& window) {
        pick(window, portrait, scratch("photograph"));
        press(window, "Save");
    });
    // Divided by 12, so that the longer side of 7200 becomes 600.
    EXPECT_EQ(Png::decode(character.Image).size(), QSize(600, 400));
}

TEST_F(RecordEditors, SceneNeedsANameAndAnUnknownTypeCanBeReplaced)
{
    Scenes scene{.ShowID = 7, .Type = 42, .Order = 3};
    use(SceneInfo(scene), [&](QWidget& window) {
        // Type 42 has no entry in the menu, which shows as an empty choice and not as the first
        // entry.
        EXPECT_EQ(menu(window, 0).currentText(), "");
        press(window, "Save");
        // The only message, so the unknown type does not block saving by itself.
        EXPECT_THAT(user.takeMessages(), ElementsAre("We cannot Save with a blank Name"));
        typeInto(line(window, 0), "Finale");
        menu(window, 0).setCurrentText("Song");
        press(window, "Save");
    });
    // "Song" is stored as type 3. The order is also 3 but comes from the record, which the editor
    // leaves alone there.
    EXPECT_THAT(DataBaseModule::FindScenesByShow(7, db()),
                ElementsAre(Scenes{.ID = scene.ID, .ShowID = 7, .Name = "Finale", .Type = 3, .Order = 3}));
}

// The checks run in the order operator, notes, address, and the first that fails gives the only
// message. The first row breaks all three rules, the second the last two.
TEST_F(RecordEditors, SpotIsCheckedOneReasonAtATime)
{
    const QString tooManyLines = "notes have a maximun of 300 characters and 5 lines";
    // Lines are counted by their breaks, so five of them make six lines and are refused, be they
    // \n or \r. A \r\n pair is one break: four pairs make the five lines that pass. A single space
    // is enough for an operator, and an empty address is allowed.
    const struct
    {
        QString name, notes, address, reason;
    } cases[]{
        {"", "\n\n\n\n\n", "bad", "operator cannot be blank"},
        {"Al", "1\n2\n3\n4\n5\n", "bad", tooManyLines},
        {"Al", "\r\r\r\r\r", "", tooManyLines},
        {"Al", "", "al@theatre", "email address is not valid: al@theatre"},
        {"Al", "", "al@a.example\r\nBcc: x", "email address is not valid: al@a.example\r\nBcc: x"},
        {" ", "1\r\n2\r\n3\r\n4\r\n5", "", ""},
        {"Al", "", "Al <AL@THEATRE.EXAMPLE>", ""},
    };
    for (const auto& [name, notes, address, reason] : cases) {
        Spot spot{.Operator = name, .Email = address, .Notes = notes};
        save(SpotInfo(spot, nullptr));
        // Joining turns no message into an empty text, so one comparison serves both outcomes.
        EXPECT_EQ(user.takeMessages().join(""), reason.isEmpty() ? "" : "We cannot Save: " + reason);
        // A refused spot keeps ID 0, the sign that no row was made.
        EXPECT_EQ(spot.ID != 0, reason.isEmpty());
    }
}

TEST_F(RecordEditors, CopyFramesKeepsWhatIsTypedAndClearAllGoesBackToTheRecord)
{
    loadSampleShow();
    Spot first = Globals::CurrentSpots[0];
    // Changed in this copy only. The comparison at the end thus shows whether these two values
    // reach the new spot.
    first.Order = 1;
    first.IFrostOpt = 2;

    Spot spot{.ShowID = first.ShowID, .SpotNum = 3, .Operator = "Stored"};
    use(SpotInfo(spot, &first), [&](QWidget& window) {
        EXPECT_THAT(labelsOf(window), testing::Contains("Spot 3"));
        press(window, "Copy Frames");
        typeInto(line(window, 0), "Typed");
        // Goes back to the record the editor was opened with, not to empty fields: the operator is
        // "Stored" again, while what Copy Frames had filled in is gone.
        press(window, "Clear All");
        EXPECT_EQ(line(window, 0).text(), "Stored");
        EXPECT_EQ(line(window, 9).text(), "");
        EXPECT_EQ(menu(window, 1).currentText(), "n/a");

        typeInto(line(window, 0), first.Operator);
        typeInto(line(window, 1), first.Location);
        typeInto(line(window, 2), first.Fixture);
        typeInto(line(window, 3), first.Email);
        typeInto(area(window), "Notes");
        // Copies after the typing, so that it could overwrite the notes; they must still read
        // "Notes" when saved.
        press(window, "Copy Frames");
        press(window, "Save");
    });

    // Everything equals the first spot except for the ID, the number and the notes, which stay the
    // new spot's own.
    Spot expected = first;
    expected.ID = spot.ID;
    expected.SpotNum = 3;
    expected.Notes = "Notes";
    EXPECT_EQ(Schema::spots.find(spot.ID, db()), expected);
}

TEST_F(RecordEditors, NotesAndCharacterInfoMarkMisspeltWordsAndTakeASuggestionAsAnEdit)
{
    // Only "recieve" is to be marked. Capitals, a cue number, a decimal and the British "colour"
    // must pass.
    const QString typed = "GO on L201 at 2.5 recieve the colour USC";
    const QString corrected = "GO on L201 at 2.5 receive the colour USC";
    // Shared by both editors, so notes and character information are held to the same behaviour.
    const auto correct = [&](TextArea& area) {
        typeInto(area, typed);
        EXPECT_THAT(marked(area), ElementsAre("recieve"));
        EXPECT_THAT(suggestionsFor(area, "colour"), IsEmpty());

        EXPECT_THAT(suggestionsFor(area, "recieve", "receive"), testing::Contains("receive"));
        EXPECT_EQ(area.text(), corrected);
        EXPECT_THAT(marked(area), IsEmpty());

        // One undo brings back the whole typed text, so the replacement is a single step, and the
        // word is marked again.
        QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(area.text(), typed);
        EXPECT_THAT(marked(area), ElementsAre("recieve"));
        // Chosen once more because the undo took the correction back, and the callers expect the
        // corrected text to be saved.
        suggestionsFor(area, "recieve", "receive");
    };

    Spot spot{.Operator = "Al"};
    use(SpotInfo(spot, nullptr), [&](QWidget& window) {
        correct(area(window));
        press(window, "Save");
    });
    EXPECT_EQ(Schema::spots.find(spot.ID, db())->Notes, corrected);

    Character character{.Name = "Ann"};
    use(CharacterInfo(character), [&](QWidget& window) {
        correct(area(window));
        press(window, "Save");
    });
    EXPECT_EQ(Schema::characters.find(character.ID, db())->Info, corrected);
}

TEST_F(RecordEditors, ASuggestionThatWouldPassTheLimitIsNotOffered)
{
    // 93 letters, a space and the six of "thrugh" fill the 100 exactly. "through" would make 101
    // and is left out; "though" has six letters and still fits.
    const QString full = QString(93, u'a') + " thrugh"; // the character's information holds 100
    Character character{.Name = "Ann", .Info = full};
    use(CharacterInfo(character), [&](QWidget& window) {
        EXPECT_THAT(marked(area(window)), ElementsAre(QString(93, u'a'), "thrugh"));
        const QStringList offered = suggestionsFor(area(window), "thrugh");
        EXPECT_THAT(offered, testing::Not(testing::Contains("through")));
        EXPECT_THAT(offered, testing::Contains("though"));
        // Neither the marking nor an opened menu may count as an edit.
        EXPECT_FALSE(area(window).document()->isModified());
    });
}

TEST_F(RecordEditors, FailedWriteEndsTheProgram)
{
    // Set before the save, so that the insert itself fails. The editor then reports the error,
    // ends the program and leaves the scene without an ID.
    failAt("INSERT ON Scenes");
    Scenes scene{.Name = "Finale"};
    save(SceneInfo(scene));
    EXPECT_THAT(user.messages, ElementsAre("Problem saving the Scene information  : disk on fire"));
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(scene.ID, 0);
}

} // namespace
