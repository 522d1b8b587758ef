/*
 * Drives the main window as a user would, through menus, shortcuts, clicks and modal editors, and
 * checks what the lists, the shared state and the database hold afterwards. The first test builds
 * a whole show by hand and reads it back after a restart; the others start from a sample show and
 * take one rule each, such as the spot limit or the numbering of a new spot. Where a test changes
 * rows by SQL, it loads the show again before looking at the list.
 */
#include "MainTest.h"
#include "cues/model/CueModel.h"
#include "platform/Images.h"
#include "state/Globals.h"
#include "ui/common/RecordList.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <span>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Production : public MainTest
{
protected:
    // Fails the test if the command opens no editor, but lets it run on, so later checks still
    // report.
    void create(const std::function<void()>& command, const QStringList& texts)
    {
        EXPECT_TRUE(withModal(command, [&](QWidget& editor) { fillInAndSave(editor, texts); }));
    }

    // The path is queued before the double-click, so it is waiting when the editor asks for a
    // file. Each call overwrites the same scratch file, so pictures of two records stay different
    // only if their bytes were taken in when picked.
    void pickPicture(QWidget& editor, QPoint at, const QColor& colour)
    {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colour);
        writeFile(scratch("picture.png"), Png::encode(picture));
        user.paths.push_back(scratch("picture.png"));
        QTest::mouseDClick(editor.windowHandle(), Qt::LeftButton, {}, at);
    }
};

bool showsColour(QWidget& window, const QColor& colour)
{
    // RGB32 gives four bytes a pixel with no padding at the row ends, so the whole buffer can be
    // searched as one run of QRgb. Its alpha is opaque, as in the value of colour.rgb().
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / 4);
    return std::ranges::find(pixels, colour.rgb()) != pixels.end();
}

} // namespace

TEST_F(Production, IsEnteredFromNothingAndIsAllThereAfterARestart)
{
    // Markup and an ampersand in the title show whether a label would interpret the text instead
    // of printing it as typed.
    const QString title = "<b>A & B</b>";
    const QColor logo(201, 17, 99);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("No Shows have been found - create a New show"));
    ASSERT_TRUE(withModal([&] { choose("Show", "New"); },
                          [&](QWidget& editor) {
                              pickPicture(editor, {330, 390}, logo);
                              fillInAndSave(editor, {title, "The Lyric"});
                          }));
    shortcut("Down");
    shortcut("Ctrl+Alt+R");

    press(*window, "Spot");
    EXPECT_THAT(columnOf(list(), 1), ElementsAre("No Spots have been found - create a New Spot"));
    for (const QString name : {"Ann", "Bob", "Cy", "Di", "Ed"})
        create([&] { shortcut("Ctrl+Alt+A"); }, {name, "Bridge", "HMI", "", "L201"});

    clickTab(Tab::Characters);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("No Characters have been found - create a New Character"));
    // Entered against the alphabet, so that the order Hamlet, Zoë found later comes from sorting
    // and not from entry.
    for (const QString name : {"Zoë", "Hamlet"}) {
        ASSERT_TRUE(withModal([&] { choose(MenuItem::CharactersNewCharacter); },
                              [&](QWidget& editor) {
                                  pickPicture(editor, {330, 70}, name == "Zoë" ? Qt::red : Qt::blue);
                                  fillInAndSave(editor, {name});
                              }));
    }

    press(*window, "Scene");
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("No Scenes have been found - create a New Scene"));
    for (const QString name : {"Finale", "Storm", "Interval", "Overture"})
        create([&] { choose("Scene", "New"); }, {name});
    // Dragging Finale to the end gives Storm, Interval, Overture, Finale. The up arrow in row 2
    // then lifts Overture over Interval, and the down arrow in row 0 puts Storm below Overture,
    // which gives the order expected after the restart.
    beginDrag(0, above(4));
    drop(above(4));
    clickCell(list(), 2, 2);
    clickCell(list(), 0, 3);

    restart();
    EXPECT_THAT(columnOf(list(), 0), ElementsAre(title));
    // After a restart the show is only listed. Its logo must stay away until the show is loaded,
    // which also proves that the later match comes from loading.
    EXPECT_FALSE(showsColour(*window, logo));
    clickCell(list(), 0, 0);
    choose("Show", "Load");
    EXPECT_TRUE(showsColour(*window, logo));
    EXPECT_THAT(labelsOf(*window), Contains(title));
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);

    clickTab(Tab::Spots);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(columnOf(list(), 3), ElementsAre("Ann", "Bob", "Cy", "Di", "Ed"));
    clickTab(Tab::Characters);
    // An assertion that stops the test, because the next two lines index the shared characters by
    // these rows.
    ASSERT_THAT(columnOf(list(), 0), ElementsAre("Hamlet", "Zoë"));
    EXPECT_EQ(Png::decode(Globals::CurrentCharacters[0].Image).pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(Png::decode(Globals::CurrentCharacters[1].Image).pixelColor(0, 0), Qt::red);
    clickTab(Tab::Scenes);
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("Overture", "Storm", "Interval", "Finale"));
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Production, RecordsAreEditedByDoubleClickOrCommandAndTheirRowStaysSelected)
{
    openShow();
    const struct
    {
        Tab tab;
        const char* button;
        // The column that shows the text typed into the editor's first field.
        int column;
    } kinds[]{{Tab::Spots, "Spot", 3}, {Tab::Characters, "Character", 0}, {Tab::Scenes, "Scene", 0}};

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.button);
        clickTab(kind.tab);
        // No row is selected on a freshly opened tab, so Edit has nothing to open.
        EXPECT_FALSE(withModal([&] { choose(kind.button, "Edit"); }, [](QWidget&) {}));

        // The new texts still begin with "Character 2", so a list sorted by name keeps the edited
        // record in row 1.
        create([&] { doubleClickCell(list(), 1, 0); }, {"Character 2a"});
        EXPECT_EQ(list().textAt(1, kind.column), "Character 2a");
        create([&] { choose(kind.button, "Edit"); }, {"Character 2b"});
        EXPECT_EQ(list().textAt(1, kind.column), "Character 2b");

        const QStringList before = columnOf(list(), kind.column);
        // Escape leaves the editor without saving: no row may be added, and the selection must
        // stay on row 1.
        EXPECT_TRUE(withModal([&] { choose(kind.button, "New"); },
                              [](QWidget& editor) { QTest::keyClick(&editor, Qt::Key_Escape); }));
        EXPECT_EQ(columnOf(list(), kind.column), before);
        EXPECT_EQ(list().selectedRow(), 1);
    }
}

TEST_F(Production, EditingAShowReloadsItOnlyWhenItIsTheLoadedOne)
{
    storeSampleShow(db(), {.title = "Other"});
    openShow();
    create([&] { shortcut("Ctrl+Alt+W"); }, {"Loaded"});
    // "Loaded" sorts before "Other", so row 1 is the show that isn't loaded.
    clickCell(list(), 1, 0);
    create([&] { choose("Show", "Edit"); }, {"Not loaded"});

    EXPECT_THAT(columnOf(list(), 0), ElementsAre("Loaded", "Not loaded"));
    EXPECT_EQ(Globals::CurrentShow->Title, "Loaded");
    EXPECT_THAT(labelsOf(*window), Contains("Loaded"));
}

TEST_F(Production, TakesNinetyNineSpotsAndNoMore)
{
    // One short of the limit, so the next spot is number 99 in row 98, counted from zero. The one
    // after that must be refused before an editor opens.
    openShow({.spots = 98, .cues = 0});
    clickTab(Tab::Spots);
    create([&] { shortcut("Ctrl+Alt+A"); }, {"Last"});
    EXPECT_EQ(list().textAt(98, 0), "99");

    EXPECT_FALSE(withModal([&] { shortcut("Ctrl+Alt+A"); }, [](QWidget&) {}));
    EXPECT_THAT(user.messages, ElementsAre("The maximum spots (99) have already been defined"));
}

TEST_F(Production, NewSpotAfterAGapTakesNobodysCues)
{
    const Shows show = openShow({.spots = 3});
    db().execute("UPDATE Spots SET SpotNum = 5 WHERE SpotNum = 3"); // As a show file may have it.
    // Loads the show again so that the program works with the numbers 1, 2 and 5. The new spot
    // must then get 6, one above the highest; a number taken from the count would be 4.
    clickCell(list(), 0, 0);
    choose(MenuItem::ShowLoad);
    clickTab(Tab::Spots);
    create([&] { shortcut("Ctrl+Alt+A"); }, {"New"});
    EXPECT_THAT(columnOf(list(), 0), ElementsAre("1", "2", "5", "6"));

    // A model built afresh from the database: each column's cue detail must carry the ID of the
    // spot heading that column.
    const CueModel grid(show.ID, db());
    for (int column = 0; const Spot& spot : grid.spots())
        EXPECT_EQ(grid.detail(grid.row(1), column++).SpotID, spot.ID);
}

TEST_F(Production, SpotRowNamesItsCodesAndLeavesUnknownOnesEmpty)
{
    openShow();
    // Spot 1 gets codes that have names, shown as "6->1" and "OUT" in columns 10 and 11. Spot 2
    // gets codes without one, and both its cells must be blank.
    db().execute("UPDATE Spots SET OrderOpt = 1, IFrostOpt = 2 WHERE SpotNum = 1");
    db().execute("UPDATE Spots SET OrderOpt = -1, IFrostOpt = 3 WHERE SpotNum = 2");
    shortcut("Ctrl+Alt+R");
    clickTab(Tab::Spots);

    QStringList cells;
    for (int column = 0; column < list().columnCount(); ++column)
        cells << list().textAt(0, column);
    EXPECT_EQ(cells.join('|'), "1|Bridge 1|2.5 kW HMI|Operator 1|L201|L202|L152|R33|R60|R132|6->1|OUT");
    EXPECT_EQ(list().textAt(1, 10) + list().textAt(1, 11), "");
}
