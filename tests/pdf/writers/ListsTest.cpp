/*
 * Drives the windows that make the character list and the scene list as a user would, then reads
 * the written PDFs back. The character window works when its button is pressed and its file is
 * read straight after the click, while the scene window starts by itself and has to be waited for.
 * Paths and added characters take their show from Globals::CurrentShow, so each test loads the
 * sample show first. Messages go to a scripted user, whose answers are set before the press that
 * raises them.
 */
#include "data/PdfFiles.h"
#include "pdf/writers/CreateCharacterPDFWin.h"
#include "pdf/writers/CreateScenePDFWin.h"
#include "platform/Images.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/PdfReader.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

using testing::Contains;
using testing::ElementsAre;

const QString errorText = "An error occurred while processing your PDF code.";
const QString warningText = "A warning occurred while processing your PDF code.";

class ListsTest : public AppTest
{
protected:
    static QString characterList() { return PdfFiles::characterList(Globals::CurrentShow->ID); }
    static QString sceneList() { return PdfFiles::sceneList(Globals::CurrentShow->ID); }

    // `format` is an index in the window's combo box, 0 for A4 and 1 for A3. Nothing waits between
    // the click and the reading, so the window has to finish the file within the click.
    static PdfReader makeCharacterList(int format = 0)
    {
        CreateCharacterPDFWin window;
        window.show();
        window.findChild<QComboBox*>()->setCurrentIndex(format);
        press(window, "CreatePDF");
        return PdfReader(characterList());
    }

    // The waiting text must still stand when show() returns, so the job may not end inside it. The
    // wait is over at any other text, success or failure, and the caller checks which one came. A
    // fatal failure here leaves only this helper, not the test that called it.
    static void awaitJob(CreateScenePDFWin& window)
    {
        window.show();
        EXPECT_THAT(labelsOf(window), ElementsAre("Please wait ……."));
        ASSERT_TRUE(waitUntil([&] { return !labelsOf(window).contains("Please wait ……."); }));
    }

    // Takes its own copy, so the tests can leave ShowID out and have it filled in here.
    static void addCharacter(Character character)
    {
        character.ShowID = Globals::CurrentShow->ID;
        character.UpdateCharacterDB(db());
    }
};

TEST_F(ListsTest, APageHoldsNineOrEighteenCharactersOfFullLength)
{
    Shows& show = loadSampleShow({.characters = 0});
    show.Title = show.Location = show.LD = longText(70);
    show.CueVersionDesc = longText(60);
    // Nineteen is one more than an A3 page holds and two A4 pages hold, so both papers must start
    // a page for a single card: 9 + 9 + 1 and 18 + 1.
    for (int count = 0; count < 19; ++count)
        addCharacter({.Name = longText(30), .Actor = longText(30), .Info = longText(100)});

    const std::tuple<int, QString, QList<qsizetype>> papers[]{{0, "595 x 842 pts (A4)", {9, 9, 1}},
                                                              {1, "1191 x 842 pts (A3)", {18, 1}}};
    for (const auto& [format, size, cardsOnPages] : papers) {
        const PdfReader list = makeCharacterList(format);
        list.expectSound();
        expectTidyPages(list);
        EXPECT_EQ(list.info()["Page size"], size);
        EXPECT_EQ(list.info()["Subject"], "RodedeReza Characters ");

        QList<qsizetype> counts;
        // A card prints "Actor:" once, so counting the label counts the cards on the page.
        for (const QString& page : list.pages())
            counts << page.count("Actor:");
        EXPECT_EQ(counts, cardsOnPages);
        EXPECT_EQ(list.boxOf("Actor:", 2).left(), list.boxOf("Actor:", 1).left());
    }
}

TEST_F(ListsTest, CardsShowCutTextsInTitleCaseAndPicturesInProportion)
{
    loadSampleShow({.characters = 0});
    // Qt's scaled() ignores proportions unless told otherwise, so picture(400, 200) has exactly
    // that size whatever the shape of its source.
    const auto picture = [](int width, int height) {
        return Png::encode(Globals::DummyPicture().scaled(width, height));
    };
    addCharacter({.Name = "mary poppins", .Actor = "zoë šimić-McKay", .Image = picture(400, 200)});
    // The digits mark positions: the name is 40 characters long and the expected text stops at the
    // 30th, the 0 that ends "234567890".
    addCharacter({.Name = "Bert 678901234567890 2345678901234567890", .Image = picture(80, 60)});
    addCharacter({.Name = "Cleo"});
    addCharacter({.Name = "too tall for a page", .Info = QString(99, u'\n') + u'x'});

    const PdfReader list = makeCharacterList();
    EXPECT_THAT(list.text().toStdString(),
                testing::HasSubstr(
                    "Character: Bert 678901234567890 234567890 Actor: Info: Character: Cleo Actor: Info: "
                    "Character: Mary Poppins Actor: Zoë Šimić-McKay Info:"));
    // Cards come in order of name, not of adding: Bert, Cleo, Mary. Bert's 80 by 60 is not
    // enlarged, Cleo has a picture although none was given, and Mary's 400 by 200 shrinks to 118
    // wide and 200 * 118 / 400 = 59 high.
    EXPECT_THAT(list.pictures(1).mid(0, 3), ElementsAre(QSize(80, 60), QSize(118, 118), QSize(118, 59)));
    expectTidyPages(list);
}

TEST_F(ListsTest, DamagedPicturesWarnUntilTheUserHasHadEnough)
{
    loadSampleShow({.characters = 0});
    for (const char* name : {"Anna", "Bert", "Cleo"})
        addCharacter({.Name = name, .Image = "no picture"});

    // Anna's warning is answered with going on and Bert's with giving up, so Cleo is never reached
    // and no file is left.
    user.answers = {Dialogs::Answer::Action, Dialogs::Answer::Cancel};
    makeCharacterList();
    EXPECT_THAT(user.takeMessages(), ElementsAre(warningText, warningText));
    EXPECT_EQ(user.lastMessage.explanation, "3: Unable to read the picture of Bert");
    EXPECT_FALSE(QFile::exists(characterList()));

    // The third answer goes on without further questions: one warning for three damaged pictures,
    // and all three cards are printed.
    user.answers = {Dialogs::Answer::Alternate};
    EXPECT_EQ(makeCharacterList().text().count("Actor:"), 3);
    EXPECT_THAT(user.takeMessages(), ElementsAre(warningText));
}

TEST_F(ListsTest, TheCharacterWindowOffersOnlyAListThatWasWritten)
{
    loadSampleShow({.characters = 0});
    // A folder standing at the list's path makes the writing fail, since no file can be opened
    // there.
    QDir().mkpath(characterList());
    CreateCharacterPDFWin window;
    window.show();

    user.answers = {Dialogs::Answer::Action};
    press(window, "CreatePDF");
    EXPECT_THAT(user.takeMessages(), ElementsAre(errorText));
    EXPECT_TRUE(user.lastMessage.explanation.contains(characterList()));
    EXPECT_TRUE(user.lastMessage.cancel.isEmpty()) << "there is nothing to continue";
    EXPECT_THAT(labelsOf(window), Contains("Select format and click Create PDF"));
    EXPECT_ANY_THROW(buttonOf(window, "PDF Viewer"));

    // With the path free again the same window can succeed, which shows that the failure left it
    // ready for another try.
    QDir().rmdir(characterList());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_THAT(labelsOf(window), Contains("PDF Creation complete (version 0)"));
    EXPECT_FALSE(buttonOf(window, "CreatePDF").isEnabled());
    EXPECT_EQ(PdfReader(characterList()).pages().size(), 1);

    // Return now means the viewer and no longer the making of the list; opening the file also
    // closes the window.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_THAT(user.opened, ElementsAre(QUrl::fromLocalFile(characterList())));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ListsTest, TheSceneListComesUnaskedInItsFrame)
{
    Shows& show = loadSampleShow({.cues = 0, .scenes = 50});
    show.CueVersion = 7;
    show.CueVersionDesc = "Opening";
    // Order 51 puts this scene last, and the expected page ends at the 100th character of its
    // name, without "cut".
    Scenes last{.ShowID = show.ID, .Name = longText(100) + "cut", .Order = 51};
    last.UpdateSceneDB(db());

    CreateScenePDFWin window;
    awaitJob(window);
    EXPECT_THAT(labelsOf(window), ElementsAre("PDF Creation complete (version 7)"));

    const PdfReader list(sceneList());
    list.expectSound();
    expectTidyPages(list);
    const auto scenes = [](int from, int to) {
        QString names;
        for (int number = from; number <= to; ++number)
            names += QString("Scene %1 ").arg(number);
        return names;
    };
    const QString header = "Scene List Sample Version: Opening (7) ";
    const QString footer = "Lumivane © YEAR Ada Lamp Page ";
    // The time of printing and the year differ from run to run, so both are masked before
    // comparing. The 51 scenes fall into pages of 22, 22 and 7, and only the first page carries
    // the place and the time.
    EXPECT_THAT(
        list.pages()
            .replaceInStrings(QRegularExpression(R"(\d\d/\d\d/\d\d @ \d\d:\d\d)"), "NOW")
            .replaceInStrings(QRegularExpression(R"(\d{4})"), "YEAR"),
        ElementsAre("Scene List Sample Leeds Version: Opening (7) NOW " + scenes(1, 22) + footer + "1",
                    header + scenes(23, 44) + footer + "2",
                    header + scenes(45, 50) + longText(100).trimmed() + u' ' + footer + "3"));

    // The file goes after the window has offered it, so the press must end in a message instead of
    // a viewer.
    QFile::remove(sceneList());
    press(window, "PDF Viewer");
    EXPECT_THAT(user.messages, ElementsAre("Show1_SceneList.pdf not found - skipping view\n"));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ListsTest, TheSceneWindowOwnsUpToAListThatWasNotWritten)
{
    loadSampleShow();
    QDir().mkpath(sceneList());

    CreateScenePDFWin window;
    awaitJob(window);
    EXPECT_THAT(user.messages, ElementsAre(errorText));
    EXPECT_THAT(labelsOf(window), ElementsAre("The PDF was not created"));
    EXPECT_ANY_THROW(buttonOf(window, "PDF Viewer"));
}

} // namespace
