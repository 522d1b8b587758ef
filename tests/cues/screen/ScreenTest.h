#pragma once

#include "cues/cells/CallerCueNumContainer.h"
#include "cues/cells/CallerFullDetailContainer.h"
#include "cues/screen/CallerInfo.h"
#include "support/AppTest.h"
#include "ui/common/MainMenu.h"

#include <QPointer>

class CellPopup;

/// A cue screen of the designed size on a sample show, worked through its window as the mouse and the
/// keyboard would. Rows count from 0, which is the first scene's.
class ScreenTest : public AppTest
{
protected:
    /// The window as it is in its first second.
    void openEmpty(const ShowShape& shape = {});
    /// Loaded, with the first twenty rows filled. Only tick() fills more.
    void open(const ShowShape& shape = {});
    void reopen();
    /// Lets a timer of the screen fire, and keeps the loading from going on by itself.
    void tick(const char* timer = "Timer1");

    CueGrid& grid() { return screen->grid(); }
    const CueModel& model() { return *screen->model(); }
    const CueDetail& detail(int row, int column) { return model().detail(model().row(row), column); }
    int topRow();
    QString title();
    /// What a fresh load finds in the database.
    std::unique_ptr<CueModel> stored();

    /// `point` counts from the corner of the cell's picture. The result is in the window's coordinates.
    QPoint inCell(const CellList& list, Cell cell, QPoint point);
    void click(QPoint inWindow);
    void clickHead(int row, CueNumControl control);
    void clickDetail(Cell cell, CueDetailButton button);
    /// Opens the cell's pop-up with a click on its notes.
    void clickDetail(Cell cell);
    void turnWheel(QWidget& over, QPoint angle);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the text of the field that has the focus.
    void type(const QString& text);
    CellPopup* popup();

    QMenu& openDropDown(const QString& toolButton);
    QStringList entriesOf(const QString& toolButton);
    void choose(const QString& toolButton, const QString& entry);
    void choose(MenuItem item) { screen->menu().action(item).trigger(); }

    QPointer<CallerInfo> screen;

private:
    void showScreen();
};

inline constexpr QPoint notchDown{0, -120};
