/*
 * Drives a cue screen through its window with synthetic clicks, keys and wheel turns, and reads
 * back rows, labels and menus. The sample show has to be in the database before the window opens,
 * so openEmpty() loads it first; open() then fires Timer1 once by hand. A click runs from a cell
 * and a control through centreOf() and inCell() to a point in the window. The helpers share
 * `screen`, which turns null by itself when the window is destroyed.
 */
#include "ScreenTest.h"

#include "cues/cells/CellPopup.h"
#include "state/Globals.h"
#include "support/Widgets.h"
#include "ui/common/Toolbars.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// `name` has to be among the buttons, since the search result is dereferenced as it is.
template <class Buttons, class Name>
QPoint centreOf(const Buttons& buttons, Name name)
{
    return std::ranges::find(buttons, name, &CellButton<Name>::name)->box.center();
}

} // namespace

void ScreenTest::showScreen()
{
    screen = showWindow<CallerInfo>();
    // Stopped before the waiting below runs the event loop; otherwise Timer1 could fire there and
    // fill rows ahead of the test.
    screen->findChild<QTimer*>("Timer1")->stop();
    screen->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    // Window size minus content size is what surrounds the content; adding it back makes the
    // content itself 1270 by 640.
    screen->resize(screen->size() - screen->content().size() + QSize(1270, 640));
    ASSERT_TRUE(waitUntil([this] { return grid().DetailListInfo->size() == QSize(1136, 490); }));
}

void ScreenTest::openEmpty(const ShowShape& shape)
{
    loadSampleShow(shape);
    showScreen();
}

void ScreenTest::open(const ShowShape& shape)
{
    openEmpty(shape);
    tick();
}

void ScreenTest::reopen()
{
    showScreen();
    tick();
}

void ScreenTest::tick(const char* timer)
{
    // Emits the signal at once, without the interval having to pass. A slot may destroy the
    // window, hence the check before Timer1 is stopped again.
    QMetaObject::invokeMethod(screen->findChild<QTimer*>(timer), "timeout");
    if (screen)
        screen->findChild<QTimer*>("Timer1")->stop();
}

int ScreenTest::topRow()
{
    const int row = grid().YScrollBar->value();
    EXPECT_EQ(grid().HeadListbox->CellPos({row, 0}).y(), 0);
    EXPECT_EQ(grid().DetailListInfo->CellPos({row, 0}).y(), 0);
    return row;
}

QString ScreenTest::title()
{
    return labelsOf(*screen).at(1);
}

std::unique_ptr<CueModel> ScreenTest::stored()
{
    // The flag is put back afterwards, so that this extra load cannot disturb what a test expects
    // of it.
    const bool changed = Globals::Cueschanged;
    auto model = std::make_unique<CueModel>(Globals::CurrentShow->ID, db());
    Globals::Cueschanged = changed;
    return model;
}

QPoint ScreenTest::inCell(const CellList& list, Cell cell, QPoint point)
{
    // The picture starts 2 pixels inside the cell: point (10, 5) in a cell at (0, 70) becomes (12,
    // 77) in the list.
    point += list.CellPos(cell) + QPoint(2, 2);
    EXPECT_TRUE(list.rect().contains(point)) << "row " << cell.row << " is out of view";
    return list.mapTo(screen, point);
}

void ScreenTest::click(QPoint inWindow)
{
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, inWindow);
}

void ScreenTest::clickHead(int row, CueNumControl control)
{
    click(inCell(*grid().HeadListbox, {row, 0},
                 control == CueNumControl::CueNumText ? CallerCueNumContainer::numberBox.center()
                                                      : centreOf(CallerCueNumContainer::buttons, control)));
}

void ScreenTest::clickDetail(Cell cell, CueDetailButton button)
{
    click(inCell(*grid().DetailListInfo, cell, centreOf(CallerFullDetailContainer::buttons, button)));
}

void ScreenTest::clickDetail(Cell cell)
{
    click(inCell(*grid().DetailListInfo, cell, CallerFullDetailContainer::notesBox.center()));
}

void ScreenTest::turnWheel(QWidget& over, QPoint angle)
{
    const QPoint point = over.rect().center();
    QWheelEvent event(point, over.mapToGlobal(point), {}, angle, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

void ScreenTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(screen->windowHandle(), key, modifiers);
}

void ScreenTest::type(const QString& text)
{
    // A failed assertion leaves just this helper; the calling test runs on.
    ASSERT_TRUE(popup() && popup()->isAncestorOf(screen->focusWidget()));
    typeInto(*screen->focusWidget(), text);
}

CellPopup* ScreenTest::popup()
{
    const QList<CellPopup*> all = screen->findChildren<CellPopup*>();
    const auto open = std::ranges::find_if(all, &QWidget::isVisible);
    return open == all.end() ? nullptr : *open;
}

QMenu& ScreenTest::openDropDown(const QString& toolButton)
{
    QMenu& menu = static_cast<ToolButton&>(buttonOf(*screen, toolButton)).dropDown();
    // Unlike exec(), popup() returns at once, so the caller can work the open menu.
    menu.popup(screen->geometry().center());
    return menu;
}

QStringList ScreenTest::entriesOf(const QString& toolButton)
{
    QMenu& menu = openDropDown(toolButton);
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << action->text();
    menu.close();
    return entries;
}

void ScreenTest::choose(const QString& toolButton, const QString& entry)
{
    QMenu& menu = openDropDown(toolButton);
    const QList<QAction*> actions = menu.actions();
    // Compares the text as the menu holds it, so an ampersand in a cue number has to be given
    // doubled.
    const auto action = std::ranges::find(actions, entry, &QAction::text);
    ASSERT_NE(action, actions.end()) << qPrintable(entry);
    menu.setActiveAction(*action);
    QTest::keyClick(&menu, Qt::Key_Return);
}
