/*
 * Works a real main window through synthetic mouse and key events, for the tests that build on
 * this fixture. A restart goes through the same opening step as the constructor, so either way
 * `window` ends up on an active window. The helpers look up the tab widget and its list afresh on
 * each call, which keeps them valid after a restart or a change of tab.
 */
#include "MainTest.h"

#include "data/DataBaseModule.h"
#include "state/Globals.h"
#include "ui/common/RecordList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// A disabled entry counts as not offered. The menu is then closed, so that it does not stay up
// over the window.
void clickEntry(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text && action->isEnabled())
            return QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    }
    ADD_FAILURE() << "not offered: " << qPrintable(text);
    menu.close();
}

} // namespace

void MainTest::open()
{
    window = showWindow<Mainwindow>();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void MainTest::restart()
{
    EXPECT_TRUE(window->close());
    // Windows that asked for deletion on close go here, before the show and the database that they
    // used are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::CurrentShow.reset();
    EXPECT_TRUE(DataBaseModule::OpenLVNDB());
    open();
}

Shows MainTest::openShow(const ShowShape& shape)
{
    Shows show = storeSampleShow(db(), shape);
    restart();
    clickCell(list(), 0, 0);
    shortcut("Ctrl+Alt+R");
    EXPECT_TRUE(Globals::CurrentShow == show);
    return show;
}

RecordList& MainTest::list()
{
    return *window->findChild<QTabWidget*>()->currentWidget()->findChild<RecordList*>();
}

Tab MainTest::tab()
{
    return Tab(window->findChild<QTabWidget*>()->currentIndex());
}

void MainTest::clickTab(Tab tab)
{
    auto* bar = window->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(tab)).center());
    QCoreApplication::processEvents();
}

void MainTest::shortcut(const char* keys)
{
    // There is no window manager here to do this when an editor has closed.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    const QKeyCombination combination = QKeySequence(keys)[0];
    QTest::keyClick(window->windowHandle(), combination.key(), combination.keyboardModifiers());
}

void MainTest::choose(const QString& button, const QString& entry)
{
    bool droppedDown = false;
    // The context of the timer below. If no menu opens, it goes at the end of this method and
    // takes the pending call with it, which would otherwise use locals that no longer exist.
    const QObject untilReturn;
    QTimer::singleShot(0, &untilReturn, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            droppedDown = true;
            clickEntry(*menu, entry);
        }
    });
    press(*window, button);
    EXPECT_TRUE(droppedDown) << qPrintable(button);
}

void MainTest::choose(MenuItem item)
{
    MainMenu& bar = window->menu();
    auto* menu = qobject_cast<QMenu*>(bar.action(item).parent());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible());
    clickEntry(*menu, bar.action(item).text());
}

void MainTest::beginDrag(int row, QPoint to)
{
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(cellCentre(list(), row, 0)));
    QTest::mouseMove(window->windowHandle(), inWindow(to));
}

void MainTest::drop(QPoint at)
{
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(at));
}

QPoint MainTest::above(int row)
{
    // Takes the height of row 0 for each row: with rows 20 high from y = 0, row 2 gives y = 41,
    // one pixel below that row's upper edge.
    return {100, list().rowViewportPosition(0) + row * list().rowHeight(0) + 1};
}

QPoint MainTest::inWindow(QPoint inList)
{
    return list().viewport()->mapTo(window, inList);
}

void fillInAndSave(QWidget& editor, const QStringList& texts)
{
    const QList<QLineEdit*> fields = editor.findChildren<QLineEdit*>();
    for (qsizetype index = 0; index < texts.size(); ++index)
        typeInto(*fields.at(index), texts[index]);
    QTest::keyClick(fields.first(), Qt::Key_Return);
}
