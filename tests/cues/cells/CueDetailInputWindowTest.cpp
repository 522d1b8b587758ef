/*
 * Drives the cue detail pop-up with simulated keys and clicks, then checks the CueDetail in the
 * model, the texts on show, the undo entries and the Cueschanged flag. The fixture fills one
 * record of the loaded show and keeps a copy of it, so a test can tell what changed and whether
 * undo brings it all back. Input goes to whatever has the focus, and a typed text is looked for in
 * the record once its field is committed: by leaving it, by a button or by closing. Tests
 * therefore open the pop-up first and compare after such a step.
 */
#include "cues/cells/CueDetailInputWindow.h"

#include "PopupTest.h"
#include "cues/cells/CallerFullDetailContainer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocumentFragment>

namespace {

class CueDetailInputWindowTest : public PopupTest
{
protected:
    CueDetailInputWindowTest()
    {
        // The copy goes into the live record and original is read back from it afterwards, so
        // original also carries whatever copy() leaves as it was.
        CueDetail{.CueType = CueState::Active,
                  .CharID = Globals::CurrentCharacters.front().ID,
                  .Actions = "FOLLOW",
                  .Intensity = "50%",
                  .Size = "Tight",
                  .Time = 3,
                  .SpotFrame = 4,
                  .Location = "Stairs",
                  .Notes = "<b>soft</b> & slow"}
            .copy(detail);
        original = detail;
    }

    void open(QPoint click = {}) { PopupTest::open<CueDetailInputWindow>(detail, click); }

    // Needs an open pop-up with a child of this name, as the search result is dereferenced at
    // once.
    QWidget& control(const char* name) { return *popup->findChild<QWidget*>(name); }
    QComboBox& list(const char* name) { return dynamic_cast<QComboBox&>(control(name)); }
    // Reads through Qt properties, so that lists and plain text fields can be asked alike. A
    // prompt such as "Enter location  .." is returned like real text.
    QString shown(const char* name)
    {
        QWidget& field = control(name);
        return field.property(field.inherits("QComboBox") ? "currentText" : "text").toString();
    }

    /// Opens the list and clicks the row.
    void choose(const char* name, int row)
    {
        QComboBox& combo = list(name);
        // Six pixels in from the right edge is where the arrow lies; in an editable list a click
        // further left would only place the cursor.
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 6, combo.height() / 2));
        ASSERT_TRUE(combo.view()->isVisible());
        combo.view()->setCurrentIndex(combo.model()->index(row, 0));
        QTest::keyClick(combo.view(), Qt::Key_Return);
    }

    // The last row opens a modal window for a new character, so choose() does not return until use
    // has dealt with that window.
    bool withNewCharacter(const std::function<void(QWidget&)>& use)
    {
        return withModal([&] { choose("CharNameText", list("CharNameText").count() - 1); }, use);
    }

    // A reference into the model, so edits show up here without another lookup. The base class has
    // already built model and firstCue when this is initialised.
    CueDetail& detail = model.GetIDdict<CueDetail>(firstCue.detailId(0));
    CueDetail original;
};

TEST_F(CueDetailInputWindowTest, TabRunsThroughTheFieldsAndEachIsOneUndoEntry)
{
    open();
    // The character list has the focus on opening, so Down moves from the first character to the
    // second.
    key(Qt::Key_Down);
    for (const char* text : {"fade up", "75%", "H+S", "2", "12", "Down left", "Wait for the door"}) {
        key(Qt::Key_Tab);
        type(text);
    }
    // Down in the last field must neither alter the note nor reach the screen behind. The note is
    // then left by Escape instead of Tab and still gets its undo entry.
    key(Qt::Key_Down);
    key(Qt::Key_Escape);

    // The texts were typed in tab order, where the frame comes before the time: "2" ends up in
    // SpotFrame and "12" in Time.
    CueDetail expected = original;
    CueDetail{.CueType = CueState::Active,
              .CharID = Globals::CurrentCharacters[1].ID,
              .Actions = "FADE UP",
              .Intensity = "75%",
              .Size = "H+S",
              .Time = 12,
              .SpotFrame = 2,
              .Location = "Down left",
              .Notes = "Wait for the door"}
        .copy(expected);
    EXPECT_EQ(detail, expected);
    EXPECT_EQ(undoEntries(), (QStringList{"Cue Character", "Cue Action", "Cue Intensity", "Cue Size",
                                          "Cue Frame", "Cue Time", "Cue Location", "Cue Notes"}));
    EXPECT_TRUE(Globals::Cueschanged);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(screen.strayInput, 0);

    // The 1 is no number of steps: eight entries stand, and this one call takes back all of them.
    ASSERT_TRUE(editor.history().DoUndo(1));
    EXPECT_EQ(detail, original);
}

TEST_F(CueDetailInputWindowTest, ATypedFieldComesToShowWhatWasStored)
{
    // Time keeps OFF as 0 and ON as 999. Input is cut to what the field takes: "1234" becomes 123
    // as a time, while a frame keeps six digits.
    const struct
    {
        const char* field;
        const char* typed;
        const char* shown;
        // Null where the typed text comes down to the value already stored, so that no edit may
        // follow: "3s" reads as 3, which Time already is.
        void (*change)(CueDetail&);
    } cases[]{
        {"TimeText", "off", "OFF", [](CueDetail& d) { d.Time = 0; }},
        {"TimeText", "On", "ON", [](CueDetail& d) { d.Time = 999; }},
        {"TimeText", "7.9", "7", [](CueDetail& d) { d.Time = 7; }},
        {"TimeText", "1234", "123", [](CueDetail& d) { d.Time = 123; }},
        {"TimeText", "3s", "3", nullptr},
        {"FrameText", "x", "0", [](CueDetail& d) { d.SpotFrame = 0; }},
        {"FrameText", "", "1", [](CueDetail& d) { d.SpotFrame = 1; }},
        {"FrameText", "1234567", "123456", [](CueDetail& d) { d.SpotFrame = 123456; }},
        {"IntensityText", "", "", [](CueDetail& d) { d.Intensity.clear(); }},
        {"IntensityText", "12.5%", "12.5", [](CueDetail& d) { d.Intensity = "12.5"; }},
        {"SizeText", "TIGHTER", "TIGHT", [](CueDetail& d) { d.Size = "TIGHT"; }},
        {"ActionText", "", "OFF", [](CueDetail& d) { d.Actions.clear(); }},
        {"ActionText", "follow", "FOLLOW", nullptr},
        {"LocationText", "STAIRS", "STAIRS", [](CueDetail& d) { d.Location = "STAIRS"; }},
        {"LocationText", "", "Enter location  ..", [](CueDetail& d) { d.Location.clear(); }},
        {"notesText", "enter notes ..", "Enter notes ..", [](CueDetail& d) { d.Notes.clear(); }},
    };
    for (const auto& [field, typed, text, change] : cases) {
        SCOPED_TRACE(std::string(field) + " " + typed);
        // Sets the live record back as well, since detail is a reference and the previous case has
        // changed it.
        CueDetail expected = detail = original;
        if (change)
            change(expected);
        editor.history().clear();
        Globals::Cueschanged = false;

        open();
        typeInto(control(field), typed);
        key(Qt::Key_Tab);
        EXPECT_EQ(detail, expected);
        EXPECT_EQ(shown(field), text);

        // Passing through the field again is no second edit.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(control(field).hasFocus());
        popup->close();
        // Counted after the close, which commits the focused field once more; the same text again
        // must not add an entry.
        EXPECT_EQ(editor.history().Count(), change ? 1 : 0);
        EXPECT_EQ(Globals::Cueschanged, change != nullptr);
    }
}

TEST_F(CueDetailInputWindowTest, LookingChangesNothing)
{
    // Values that typing could not produce, such as a time of five digits or a location equal to
    // the prompt. If a field were rewritten from its own text on the way through, they would be
    // lost.
    const CueDetail odd{.CueType = CueState::Active,
                        .CharID = 4711,
                        .Size = "head and shoulders",
                        .Time = 12345,
                        .Location = "Enter location  ..",
                        .Notes = "two\nlines"};
    for (const CueDetail& settings : {original, odd}) {
        for (const CueState state :
             {CueState::Active, CueState::Continuation, CueState::NotActive, CueState(7)}) {
            settings.copy(detail);
            // Set after the copy, which could otherwise overwrite it with the state from settings.
            detail.CueType = state;
            const CueDetail before = detail;

            open();
            EXPECT_EQ(shown("SizeText"), settings.Size);
            for (int stop = 0; stop < 20; ++stop) {
                key(Qt::Key_Tab);
                ASSERT_TRUE(popup->isAncestorOf(QApplication::focusWidget()));
            }
            popup->close();
            EXPECT_EQ(detail, before);
        }
    }
    // The flag and the history are not reset between the rounds, so one stray edit in any of them
    // shows here.
    EXPECT_FALSE(Globals::Cueschanged);
    EXPECT_THAT(undoEntries(), testing::IsEmpty());
}

TEST_F(CueDetailInputWindowTest, TheClickedFieldTakesWhatIsTyped)
{
    detail.Location.clear();
    open(CallerFullDetailContainer::notesBox.bottomLeft() + QPoint(-3, 3)); // A near miss will do.
    // The note contains markup characters, so the tool tip has to hold them escaped. Put in raw,
    // "<b>soft</b> & slow" would come back as "soft & slow".
    EXPECT_EQ(QTextDocumentFragment::fromHtml(control("notesText").toolTip()).toPlainText(), original.Notes);
    type("Go");

    QTest::mouseClick(&control("LocationText"), Qt::LeftButton);
    type("Pit");
    key(Qt::Key_Return);
    EXPECT_EQ(detail.Notes, "Go");
    EXPECT_EQ(detail.Location, "Pit");

    choose("SizeText", list("SizeText").findText("WIDE"));
    // Sent to the pop-up itself and not to one of its buttons: such a click must neither close it
    // nor pass through to the screen.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(44, 154));
    EXPECT_EQ(detail.Size, "WIDE");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(screen.strayInput, 0);
}

TEST_F(CueDetailInputWindowTest, TypingOnAfterACommitNeverRunsIntoThePlaceholder)
{
    const auto lookAtAnotherWindow = [this] {
        QWidget other;
        // Away and back again: the field loses the focus to the other window and regains it while
        // the pop-up stays open.
        for (QWidget* window : {&other, static_cast<QWidget*>(&screen)}) {
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
    };
    const std::function<void()> commits[]{[this] { key(Qt::Key_Return); }, lookAtAnotherWindow};
    for (const auto& commit : commits) {
        open(CallerFullDetailContainer::notesBox.center());
        // The whole note is selected on opening, so one Delete empties it, also in the second
        // round, where it starts as "On the door".
        key(Qt::Key_Delete);
        commit();
        EXPECT_EQ(detail.Notes, "");
        // The empty field now shows its prompt, which the typing must replace and not extend.
        type("On the");
        commit();
        // This time real text was committed, so typing goes on behind it: "On the" and " door"
        // join up.
        type(" door");
        popup->close();
        EXPECT_EQ(detail.Notes, "On the door");
    }
}

TEST_F(CueDetailInputWindowTest, StateButtonsCommitThenWriteAtOnceAndCanBeUndone)
{
    open();
    typeInto(control("notesText"), "Typed");
    buttonOf(*popup, "X").click(); // This leaves the focus in the field.
    EXPECT_EQ(detail.CueType, CueState::NotActive);
    EXPECT_EQ(detail.Location, "");
    EXPECT_EQ(detail.Notes, "Typed");
    EXPECT_THAT(labelsOf(*popup), testing::SizeIs(1));
    EXPECT_FALSE(control("ActionText").isVisible());
    // The state change hides fields, and the focus must not drop out of the pop-up with them.
    EXPECT_TRUE(popup->isAncestorOf(QApplication::focusWidget()));

    press(*popup, "F");
    EXPECT_EQ(detail.CueType, CueState::Continuation);
    EXPECT_THAT(labelsOf(*popup), testing::IsEmpty());

    press(*popup, "O");
    EXPECT_EQ(detail.CueType, CueState::Active);
    EXPECT_EQ(shown("ActionText"), "OFF");
    EXPECT_EQ(shown("CharNameText"), "");
    EXPECT_EQ(shown("LocationText"), "Enter location  ..");

    // The action that it had before the "O" is a change again.
    typeInto(control("ActionText"), "FOLLOW");
    popup->close();
    // The note comes first because the button commits the typed text before it writes the state,
    // each as an entry of its own.
    EXPECT_EQ(undoEntries(),
              (QStringList{"Cue Notes", "Cue to NotActive", "Cue to Continuation", "Cue Off", "Cue Action"}));
    ASSERT_TRUE(editor.history().DoUndo(1));
    EXPECT_EQ(detail, original);
}

TEST_F(CueDetailInputWindowTest, CopyPasteAndMirrorCarryWhatWasJustTyped)
{
    const CueDetail& third = model.detail(firstCue, 2);
    const CueDetail& second = model.detail(firstCue, 1);
    // A copy, because second refers to the live record and would change along with it.
    const CueDetail secondBefore = second;

    open();
    typeInto(control("notesText"), "Typed");
    const auto mirror = [&] { buttonOf(*popup, "M").click(); };
    // The note is committed before the chooser appears, so its entry stays even though the
    // mirroring is cancelled.
    ASSERT_TRUE(withModal(mirror, [](QWidget& chooser) { press(chooser, "Cancel"); }));
    EXPECT_EQ(undoEntries(), QStringList{"Cue Notes"});

    ASSERT_TRUE(withModal(mirror, [](QWidget& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Mirror these settings to selected spots");
        // The other spots start out ticked, so this press takes spot 2 out and only the third
        // record receives the settings.
        press(chooser, "2");
        press(chooser, "Continue");
    }));
    EXPECT_EQ(third.Notes, "Typed");
    EXPECT_EQ(second, secondBefore);
    ASSERT_TRUE(isOpen());
    press(*popup, "C");
    popup->close();

    // Names the base class because the fixture's own open() always shows detail.
    PopupTest::open<CueDetailInputWindow>(second);
    press(*popup, "P");
    EXPECT_EQ(shown("SizeText"), "Tight");
    EXPECT_EQ(shown("notesText"), "Typed");
    popup->close();
    EXPECT_EQ(undoEntries(), (QStringList{"Cue Notes", "Mirror Vererov", "Paste Vererov"}));
}

TEST_F(CueDetailInputWindowTest, NamesakesAreToldApart)
{
    Globals::setCharacterDict({{.ID = 21, .Name = "Guard"}, {.ID = 22, .Name = "Guard"}});
    detail.CharID = 22;
    open();
    // Both names read the same, so the row has to be found by ID: row 0 is no character, row 1 is
    // 21 and row 2 is 22.
    EXPECT_EQ(list("CharNameText").currentIndex(), 2);

    // Row 2 is already the current one, so three choices make only two undo entries.
    for (const auto& [row, id] : {std::pair(2, 22), std::pair(1, 21), std::pair(0, 0)}) {
        choose("CharNameText", row);
        EXPECT_EQ(detail.CharID, id);
    }
    EXPECT_EQ(undoEntries(), QStringList(2, "Cue Character"));
}

TEST_F(CueDetailInputWindowTest, ANewCharacterIsTakenOnlyOnceItIsSaved)
{
    open();
    const QString before = shown("CharNameText");
    ASSERT_TRUE(withNewCharacter([](QWidget& window) { press(window, "Cancel"); }));
    EXPECT_EQ(shown("CharNameText"), before);
    EXPECT_EQ(detail, original);

    ASSERT_TRUE(withNewCharacter([](QWidget& window) {
        typeInto(*window.findChild<QLineEdit*>(), "Abel");
        press(window, "Save");
    }));
    EXPECT_EQ(Globals::charDict.name(detail.CharID), "Abel");
    EXPECT_EQ(shown("CharNameText"), "Abel");

    // Looked up by name, since adding Abel may have moved the rows.
    choose("CharNameText", list("CharNameText").findText(before));
    popup->close();
    EXPECT_EQ(detail, original);
    EXPECT_EQ(undoEntries(), QStringList(2, "Cue Character"));
}

TEST_F(CueDetailInputWindowTest, ADeskJumpUnderTheCharacterEditorLosesNothing)
{
    open();
    ASSERT_TRUE(withNewCharacter([&](QWidget& window) {
        popup->close();
        // Carries out a deletion that the close may have posted. If the pop-up went away here, its
        // character editor would still be running and Save would have nowhere to store the choice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        typeInto(*window.findChild<QLineEdit*>(), "Abel");
        press(window, "Save");
    }));
    EXPECT_EQ(Globals::charDict.name(detail.CharID), "Abel");
    EXPECT_TRUE(waitUntil([&] { return !popup; }));
}

TEST_F(CueDetailInputWindowTest, ItsButtonsLieExactlyOverThePaintedOnes)
{
    const QRect buttonBar(2, 141, 245, 29);
    for (const CueState state : {CueState::Active, CueState::Continuation, CueState::NotActive}) {
        detail.CueType = state;
        QImage painted(CallerFullDetailContainer::size, QImage::Format_RGB32);
        QPainter painter(&painted);
        CallerFullDetailContainer::DrawMeSmall(painter, {}, detail);

        open();
        EXPECT_EQ(popup->geometry(), painted.rect().translated(40, 30));
        // Brought to the same format first, because QImage counts pictures of different formats as
        // unequal.
        EXPECT_TRUE(popup->grab(buttonBar).toImage().convertedTo(painted.format())
                    == painted.copy(buttonBar));
        popup->close();
    }
}

} // namespace
