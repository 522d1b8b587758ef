/*
 * Opens the program's real message boxes, file and colour dialogs and waiting box, and works them
 * with keys and buttons. The fixture takes the scripted user away and shows a window for the
 * dialogs to belong to. Each dialog blocks its caller, so answer() hands the question to
 * withModal() together with a function that works the dialog while the question is still running,
 * and returns the result once it has closed. What that function does must therefore lead to the
 * dialog's end.
 */
#include "platform/Dialogs.h"

#include "support/AppTest.h"
#include "support/RefusedThreads.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <QWindow>

using namespace Dialogs;

namespace {

/// The real boxes and dialogs, which every other test replaces with its scripted user.
class DesktopDialogs : public AppTest
{
protected:
    DesktopDialogs()
    {
        // Without a presenter the questions reach the desktop. The opener has to be active before
        // the first of them, because answer() expects it to be the parent of the dialog.
        setPresenter(nullptr);
        m_opener.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_opener));
    }

    /// Works the dialog that `ask` opens with `use`, and gives the answer.
    template <class Ask>
    auto answer(const Ask& ask, const std::function<void(QWidget&)>& use)
    {
        // An earlier dialog may have left another window active, so the opener is activated again
        // before each question.
        m_opener.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_opener));

        // The type follows from the question, so the same helper serves answers, paths, colours
        // and plain yes or no. The value stays empty until the dialog has closed.
        decltype(ask()) result{};
        EXPECT_TRUE(withModal([&] { result = ask(); },
                              [&](QWidget& dialog) {
                                  EXPECT_EQ(dialog.windowHandle()->transientParent(),
                                            m_opener.windowHandle());
                                  use(dialog);
                              }));
        return result;
    }

    static std::function<void(QWidget&)> hit(Qt::Key key)
    {
        return [key](QWidget& dialog) { QTest::keyClick(&dialog, key); };
    }

private:
    QWidget m_opener;
};

} // namespace

TEST_F(DesktopDialogs, ABoxShowsPlainTextAndOnlyItsOwnButtonDiscards)
{
    const auto askToSave = [] {
        return ask({.text = "<b>A & B</b>", .action = "Save", .cancel = "Cancel", .alternate = "Don't Save"});
    };
    // Return takes the action, while Escape and closing the window both cancel. The discarding
    // answer comes from none of these, only from its own button below.
    EXPECT_EQ(answer(askToSave, hit(Qt::Key_Return)), Answer::Action);
    EXPECT_EQ(answer(askToSave, hit(Qt::Key_Escape)), Answer::Cancel);
    EXPECT_EQ(answer(askToSave, &QWidget::close), Answer::Cancel);

    const auto readAndDiscard = [](QWidget& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        // The tags and the ampersand must reach the reader as typed, so the label has to hold the
        // raw text and be told not to read it as markup.
        EXPECT_EQ(label->text(), "<b>A & B</b>");
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        press(box, "Don't Save");
    };
    EXPECT_EQ(answer(askToSave, readAndDiscard), Answer::Alternate);
}

TEST_F(DesktopDialogs, ATextTallerThanTheScreenScrollsAboveButtonsThatStayOnIt)
{
    QString names;
    for (int spot = 1; spot <= 99; ++spot)
        names += QString("Not sent to spot%1@theatre.example: <b>Hamlet</b>Spot%1Cues\n").arg(spot);
    const auto askAbout = [&](const QString& cancel) {
        // The returned function keeps its own copy of `cancel`, so it does not depend on how long
        // the argument lives; `names` is shared, as it outlives every call.
        return [&, cancel] {
            return ask({.text = "Error: 550", .explanation = names, .icon = Icon::Caution, .cancel = cancel});
        };
    };

    const auto readToTheEnd = [&](QWidget& box) {
        // The frame is measured with its title bar, so no edge of the window may lie outside the
        // usable part of the screen.
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
        const auto* area = box.findChild<QPlainTextEdit*>();
        ASSERT_TRUE(area);
        EXPECT_EQ(area->toPlainText(), "Error: 550\n\n" + names);
        EXPECT_TRUE(area->isReadOnly());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        const QAbstractButton& ok = buttonOf(box, "OK");
        // The button's corner is translated to the box's coordinates first, since its own geometry
        // is relative to its direct parent.
        EXPECT_TRUE(box.rect().contains(QRect(ok.mapTo(&box, QPoint()), ok.size())));

        // Return from where the reader is.
        ASSERT_EQ(box.focusWidget(), area);
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    };
    EXPECT_EQ(answer(askAbout("Cancel"), readToTheEnd), Answer::Action);
    EXPECT_EQ(answer(askAbout("Cancel"), hit(Qt::Key_Escape)), Answer::Cancel);
    EXPECT_EQ(answer(askAbout("Cancel"), &QWidget::close), Answer::Cancel);
    EXPECT_EQ(answer(askAbout(""), &QWidget::close), Answer::Action); // The only button, as in any box.
}

TEST_F(DesktopDialogs, ARunOfTextWithNoBreakIsBrokenAnywhereAndShownWhole)
{
    // 312 letters without a space give the line nowhere to wrap between words.
    const QString link = "https://mail.example/policy/" + QString(312, u'x');
    struct Case
    {
        QString text;
        bool scrolls;
    };
    // The first text takes a few lines and must fit without scrolling in a low box. The second,
    // with 20,000 letters in one run, must scroll in a tall one.
    for (const Case& each :
         {Case{"Error: 550 5.7.1 Refused, see " + link + "\nNot sent to ben@theatre.example: GalaSpot2Cues",
               false},
          Case{"This file has no cue list 1 for the desk link to follow. Its cue lists: 2, "
                   + QString(20'000, u'L'),
               true}}) {
        const auto read = [&](QWidget& box) {
            EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
            const auto* area = box.findChild<QPlainTextEdit*>();
            ASSERT_TRUE(area);
            EXPECT_EQ(area->toPlainText(), each.text);
            // A maximum of 0 means that there is nothing to scroll to sideways, so the long run
            // was broken to the width of the area.
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, each.scrolls);
            // A few lines do not take the screen's height.
            EXPECT_EQ(box.height() > box.screen()->availableGeometry().height() / 2, each.scrolls);
            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        };
        EXPECT_EQ(answer([&] { return ask({.text = each.text, .icon = Icon::Caution}); }, read),
                  Answer::Action);
    }
}

TEST_F(DesktopDialogs, APathComesBackOnlyWhenItSuitsTheRequest)
{
    // One file serves all cases: it can be opened, its folder can be chosen, and `new` beside it
    // does not exist yet, which saving accepts. Asked for a folder, the file itself gives an empty
    // path.
    writeFile(scratch("folder/show"), "x");
    struct Case
    {
        PathKind kind;
        QString typed;
        bool accepted;
    };
    for (const Case& each :
         {Case{PathKind::OpenFile, "folder/show", true}, Case{PathKind::SaveFile, "folder/new", true},
          Case{PathKind::Folder, "folder", true}, Case{PathKind::Folder, "folder/show", false}}) {
        const QString path = answer(
            [&] { return choosePath({.kind = each.kind, .proposal = scratch(""), .action = "Export"}); },
            [&](QWidget& dialog) {
                // This is the object name of the field in Qt's own file dialog; a dialog drawn by
                // the desktop would have no such child.
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(scratch(each.typed));
                QTest::keyClick(&dialog, Qt::Key_Return);
            });
        EXPECT_EQ(path, each.accepted ? scratch(each.typed) : QString());
    }
}

TEST_F(DesktopDialogs, AFolderIsTheOneItsFieldNamesThoughTheListHasAnotherSelected)
{
    QDir().mkpath(scratch("Exports/sheets0"));
    writeFile(scratch("Exports/notes.txt"), "x");
    const QString madeHere = scratch("Exports/made here");
    struct Case
    {
        QString named;    ///< What the field holds.
        QString selected; ///< What the list has selected; "New Folder" for one made with that button.
        QString answer;   ///< Empty where the field names no folder.
        QString refusal;  ///< What the dialog says then.
    };
    for (const Case& each : {
             // What typing a path key by key can leave in the list: a folder on the way selected, here the
             // one
             // shown, which the field does not name.
             Case{scratch("Exports/sheets0"), scratch("Exports"), scratch("Exports/sheets0")},
             Case{"sheets0/", scratch("Exports"), scratch("Exports/sheets0")},
             Case{"", "", scratch("Exports")},
             // A folder clicked once in the list, or made there, with nothing typed since.
             Case{"", scratch("Exports/sheets0"), scratch("Exports/sheets0")},
             Case{"", "New Folder", madeHere},
             Case{scratch("Exports/gone"), scratch("Exports"), "",
                  "There is no folder " + scratch("Exports/gone") + "."},
             Case{"notes.txt", "", "", scratch("Exports/notes.txt") + " is a file, not a folder."},
         }) {
        // Each case starts without the folder, or the one that makes it would meet the name
        // already taken.
        QDir(madeHere).removeRecursively();
        QString refusal;
        const QString path = answer(
            [&] {
                return choosePath(
                    {.kind = PathKind::Folder, .proposal = scratch("Exports"), .action = "Export"});
            },
            [&](QWidget& dialog) {
                auto* list = dialog.findChild<QListView*>("listView");
                auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
                if (each.selected == "New Folder") {
                    dialog.findChild<QAbstractButton*>("newFolderButton")->click();
                    // The name of the new folder is edited in its place in the list.
                    QLineEdit* name = nullptr;
                    // An item view puts its editor in its viewport, so the editor's grandparent is
                    // the view. That tells it from the dialog's own field and from other line
                    // edits.
                    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                        if (edit != field && edit->isVisible()
                            && qobject_cast<QAbstractItemView*>(edit->parentWidget()->parentWidget()))
                            name = edit;
                    ASSERT_TRUE(name);
                    name->setText("made here");
                    QTest::keyClick(name, Qt::Key_Return);
                    // The list takes the name on a later turn, and then shows the new folder selected, as the
                    // user sees it before pressing the button.
                    ASSERT_TRUE(waitUntil([&] { return QFileInfo(madeHere).isDir(); }, 5000));
                    ASSERT_TRUE(waitUntil(
                        [&] {
                            return static_cast<const QFileDialog&>(dialog).selectedFiles().value(0)
                                   == madeHere;
                        },
                        5000));
                } else if (!each.selected.isEmpty()) {
                    const auto* folders = static_cast<const QFileSystemModel*>(list->model());
                    // Selected through the model, without a click, which would bring further
                    // reactions of the dialog with it.
                    list->selectionModel()->select(folders->index(each.selected),
                                                   QItemSelectionModel::ClearAndSelect
                                                       | QItemSelectionModel::Rows);
                }
                {
                    // With its signals blocked, the field changes without the dialog following, so
                    // the list keeps the selection made above. The block ends before Return is
                    // pressed, when the signals are needed again.
                    const QSignalBlocker asTyped(field);
                    field->setText(each.named);
                }

                // A refusal opens a second box on top of the dialog. withModal() tells whether one
                // came, and its text is kept before Return puts it away; otherwise `refusal` stays
                // empty.
                const bool refused = withModal([&] { QTest::keyClick(field, Qt::Key_Return); },
                                               [&](QWidget& box) {
                                                   refusal =
                                                       box.findChild<QLabel*>("qt_msgbox_label")->text();
                                                   QTest::keyClick(&box, Qt::Key_Return);
                                               });
                EXPECT_EQ(dialog.isVisible(), refused); // To be answered again.
            });
        EXPECT_EQ(path, each.answer) << qPrintable(each.named + " / " + each.selected);
        EXPECT_EQ(refusal, each.refusal) << qPrintable(each.named + " / " + each.selected);
    }
}

TEST_F(DesktopDialogs, ADialogThatCannotReadTheFoldersSaysSoAndAnswersNone)
{
    for (const PathKind kind : {PathKind::OpenFile, PathKind::SaveFile, PathKind::Folder}) {
        // Made anew for each kind, so the count below belongs to this dialog alone.
        const RefusedThreads machine;
        const QString path =
            answer([&] { return choosePath({.kind = kind, .proposal = scratch("")}); },
                   [](QWidget& box) {
                       const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                       ASSERT_TRUE(label);
                       EXPECT_THAT(label->text().toStdString(),
                                   testing::StartsWith("Lumivane cannot read the folders just "
                                                       "now: the computer gives it no more "
                                                       "threads."));
                       QTest::keyClick(&box, Qt::Key_Return);
                   });
        EXPECT_EQ(path, "");
        // Proves that a thread really was asked for and refused; without it the message could have
        // another cause.
        EXPECT_GT(machine.refused(), 0);
    }
}

TEST_F(DesktopDialogs, ACancelledColourIsNone)
{
    const auto askForColour = [] { return chooseColour(Qt::red, "Active"); };
    // Return accepts the proposed red, while Escape gives an empty answer that no colour can be
    // mistaken for.
    EXPECT_TRUE(answer(askForColour, hit(Qt::Key_Return)) == QColor(Qt::red));
    EXPECT_FALSE(answer(askForColour, hit(Qt::Key_Escape)));
}

TEST_F(DesktopDialogs, AWaitSaysWhatForUntilItIsOverOrTheUserStopsIt)
{
    int asked = 0;
    // The first question already says that nothing is left, so wait() returns true without opening
    // a box.
    EXPECT_TRUE(Dialogs::wait([&asked] {
        ++asked;
        return std::optional<QString>();
    }));
    EXPECT_EQ(asked, 1) << "No box when there is nothing to wait for";

    // The count drops before the text is made, so the first text says 3. The texts for 2, 1 and 0
    // follow, and the next question ends the wait.
    int left = 4;
    const Dialogs::WaitingFor ending = [&left]() -> std::optional<QString> {
        if (left == 0)
            return std::nullopt;
        return QString("Waiting %1 more").arg(--left);
    };
    const auto waitForIt = [&ending] { return Dialogs::wait(ending); };
    EXPECT_TRUE(answer(waitForIt, [](QWidget& box) {
        EXPECT_EQ(box.findChild<QLabel*>()->text(), "Waiting 3 more");
        EXPECT_TRUE(waitUntil([&box] { return !box.isVisible(); }, 5000)) << "It closes itself";
    }));
    EXPECT_EQ(left, 0);

    // This wait has no end of its own, so false can only come from the user, by Escape or by the
    // button.
    const auto waitForEver = [] { return Dialogs::wait([] { return std::optional<QString>("For ever"); }); };
    EXPECT_FALSE(answer(waitForEver, hit(Qt::Key_Escape)));
    EXPECT_FALSE(answer(waitForEver, [](QWidget& box) { press(box, "Stop waiting"); }));
}
