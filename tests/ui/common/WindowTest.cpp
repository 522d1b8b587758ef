/*
 * Covers what windows have in common: where they open, how their place is stored as text and found
 * again, how they follow a change of appearance, and how timed notices queue, stay on the screen
 * and last long enough to be read. The two Placement tests need only numbers; the others open real
 * windows on the test's screen. Windows and notices are found again through showWindow and
 * findWindow, since one may have been closed or replaced in between.
 */
#include "data/DataBaseModule.h"
#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/Aboutpage.h"
#include "ui/common/MessageTimeout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace ExtendRoutines;
using namespace std::chrono_literals;
using testing::ElementsAre;

using Windows = AppTest;

TEST(Placement, TheCentreRuleFitsAWindowToItsScreen)
{
    const QSize frame(16, 39);
    EXPECT_TRUE(centredContent({800, 600}, {}, frame, {0, 0, 1920, 1040}) == QRect(568, 127, 800, 600));
    // The screen's 800 less 39 for the frame leaves 761, and the minimum of 700 allows the height
    // to be cut to that.
    EXPECT_EQ(centredContent({800, 900}, {0, 700}, frame, {0, 0, 1920, 800}).height(), 761);
    // A minimum of 780 does not fit into 761. The height then stays at the full 900 and is not cut
    // to the minimum.
    EXPECT_EQ(centredContent({800, 900}, {0, 780}, frame, {0, 0, 1920, 800}).height(), 900);
}

TEST(Placement, ARecordIsSevenFieldsWithAPositiveSize)
{
    const GeometryRecord record{QRect(-1500, -600, 800, 600), 1, true};
    // The text begins with a fixed x, and the top comes before the left: -600, then -1500. Width,
    // height and the two last members follow, with true written as 1.
    EXPECT_EQ(record.toText(), "x:-600:-1500:800:600:1:1:");
    EXPECT_TRUE(GeometryRecord::fromText(record.toText()) == record);
    // In turn: nothing at all, too few fields, letters for numbers, and a width of -3.
    for (const char* unusable : {"", "x:1:2:3:4:", "x:a:b:c:d:e:f:", "x:1:2:-3:4:0:0:"})
        EXPECT_FALSE(GeometryRecord::fromText(unusable)) << unusable;
}

TEST_F(Windows, ReopenWhereTheyClosedAlsoInALaterRun)
{
    Window* about = showWindow<Aboutpage>();
    EXPECT_EQ(showWindow<Aboutpage>(), about);
    about->setGeometry(QRect({70, 90}, about->size()));
    about->close();

    // With the places in memory forgotten, as in a new run, the position can only come from the
    // stored record.
    Globals::WinLocDict.clear();
    EXPECT_TRUE(showWindow<Aboutpage>()->geometry().topLeft() == QPoint(70, 90));
}

TEST_F(Windows, IgnoreARecordOffTheirScreenAndNeedNoDatabase)
{
    // From here a window has to open without any stored place to read; the records are given by
    // hand instead.
    DataBaseModule::CloseLVNDB();
    for (const GeometryRecord& lost :
         {GeometryRecord{{5000, 90, 646, 381}, 0}, GeometryRecord{{70, 90, 646, 381}, 1}}) {
        winpos("aboutpage", lost);
        Window* about = showWindow<Aboutpage>();
        // Both records are ignored and the window is centred: 960 is the middle of a screen 1920
        // wide.
        EXPECT_NEAR(about->geometry().center().x(), 960, 10);
        about->close();
    }
}

TEST_F(Windows, AreRecolouredButNotMovedByAChangeOfAppearance)
{
    Window* about = showWindow<Aboutpage>();
    // The window is moved away from where it opened, so a recolouring that placed it anew would be
    // noticed.
    about->move(70, 90);
    const QLabel* link = about->findChildren<QLabel*>().last();
    const QColor light = link->palette().color(QPalette::WindowText);

    setDarkAppearance(true);
    EXPECT_GT(link->palette().color(QPalette::WindowText).lightness(), light.lightness());
    EXPECT_TRUE(about->pos() == QPoint(70, 90));
}

TEST_F(Windows, AModalOneOffersNoMinimiseEvenWhenItIsResizable)
{
    Window resizable({.size = {300, 200}, .minimumSize = {100, 100}});
    EXPECT_TRUE(withModal([&] { resizable.showModal(); },
                          [](QWidget& window) {
                              EXPECT_FALSE(window.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
                              EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
                          }));
}

TEST_F(Windows, AboutShowsTheVersionAndOpensTheSupportPage)
{
    Window* about = showWindow<Aboutpage>();
    EXPECT_THAT(labelsOf(*about), testing::Contains("1.1.4"));
    // The link is the last label found in the window, so a label added after it would break this
    // test and the one on recolouring.
    QTest::mouseClick(about->findChildren<QLabel*>().last(), Qt::LeftButton);
    EXPECT_THAT(user.opened, ElementsAre(QUrl("https://lumivane.example/support")));
}

TEST_F(Windows, ANoticeThatComesWhileAnotherShowsFollowsItForItsOwnTime)
{
    // The second notice is posted while this one is up. It must wait its turn, and keep its own
    // place and its own time, here the default of 2000 ms.
    MessageTimeout::post("   Cues stored   ", {300, 200}, 20ms);
    MessageTimeout::post("Saved Interface settings", {10, 20});

    const auto* notice = findWindow<MessageTimeout>();
    ASSERT_TRUE(notice);
    EXPECT_THAT(labelsOf(*notice), ElementsAre("   Cues stored   "));
    EXPECT_TRUE(notice->geometry().topLeft() == QPoint(300, 200));
    EXPECT_EQ(notice->findChild<QTimer*>("MTimer")->interval(), 20);

    ASSERT_TRUE(waitUntil([] {
        const auto* next = findWindow<MessageTimeout>();
        return next && next->text() == "Saved Interface settings";
    }));
    // Looked up again, because the pointer from before belongs to the first notice, whose window
    // may be gone.
    notice = findWindow<MessageTimeout>();
    EXPECT_TRUE(notice->geometry().topLeft() == QPoint(10, 20));
    EXPECT_EQ(notice->findChild<QTimer*>("MTimer")->interval(), 2000);
    EXPECT_EQ(takeNotice(), "Saved Interface settings");
    EXPECT_EQ(takeNotice(), "");
}

TEST_F(Windows, ANoticeStaysOnTheScreenAndALongOneLongEnoughToRead)
{
    // The three cases are a short notice that fits where it is put, one that starts 500 pixels
    // from the right edge and must be moved, and one with a word of 400 letters, 5 pixels above
    // the bottom, which must be both moved and broken.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString link =
        "   Problems Removing existing Export folder/file : The_Tragical_History_of_Doctor_Faustus_"
        "Revised is a link, which an export does not follow; nothing was changed   ";
    const QString path =
        "   Problems exporting Scene PDF: /" + QString(400, u'd') + "/Scenes.pdf: Permission denied   ";
    struct Case
    {
        QString text;
        QPoint place;
        bool lines; ///< Broken into several.
    };
    for (const Case& each :
         {Case{"   Cues stored   ", {300, 200}, false}, Case{link, {screen.right() - 500, 200}, false},
          Case{path, {400, screen.bottom() - 5}, true}}) {
        MessageTimeout::post(each.text, each.place, 1500ms);
        const auto* notice = findWindow<MessageTimeout>();
        ASSERT_TRUE(notice);
        // A notice has no frame on a desktop; the test's screen gives every window one.
        EXPECT_TRUE(screen.contains(notice->geometry())) << each.text.toStdString();

        const auto* label = notice->findChild<QLabel*>();
        const QStringList lines = label->text().split(u'\n');
        // Taking the line breaks out must give back the exact text, so breaking a long word may
        // add no hyphen and drop no blank.
        EXPECT_EQ(lines.join(""), each.text);
        EXPECT_EQ(lines.size() > 1, each.lines);
        for (QString line : lines) {
            // Blanks at the end of a line cannot be seen, so they may reach past the label's edge
            // and are not measured.
            while (line.endsWith(u' '))
                line.chop(1);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
        }

        const auto shown = std::chrono::milliseconds(notice->findChild<QTimer*>("MTimer")->interval());
        // A short notice keeps the place and the 1500 ms it asked for. For a long one these are
        // only a wish: at 50 ms a character, more than 400 characters need over 20 seconds.
        if (each.text.size() < 40) {
            EXPECT_TRUE(notice->geometry().topLeft() == each.place);
            EXPECT_EQ(shown, 1500ms);
        } else {
            // A second for each twenty characters at least.
            EXPECT_GE(shown, each.text.trimmed().size() * 50ms);
        }
        // Taking the notice away also clears the way for the next case, which would otherwise wait
        // behind it.
        EXPECT_EQ(takeNotice(), each.text);
    }
}
