#pragma once

#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/main/Mainwindow.h"

#include <QPointer>

class RecordList;

/// The main window on an empty database, worked as the mouse and the keyboard would.
class MainTest : public AppTest
{
protected:
    MainTest() { open(); }

    /// Ends the program and starts it again, on the same database.
    void restart();
    /// Stores a sample show, restarts, and loads it from the top row of the Shows tab.
    Shows openShow(const ShowShape& shape = {});

    /// The list of the tab that is showing.
    RecordList& list();
    Tab tab();
    void clickTab(Tab tab);

    /// As in "Ctrl+Alt+Q".
    void shortcut(const char* keys);
    /// Clicks a toolbar button, and then an entry of the menu that drops down.
    void choose(const QString& button, const QString& entry);
    /// Opens the item's menu in the menu bar and clicks it.
    void choose(MenuItem item);
    void answerYes() { user.answers.push_back(Dialogs::Answer::Action); }

    /// Presses on a row and moves the pointer to `to`, in the list's viewport.
    void beginDrag(int row, QPoint to);
    void drop(QPoint at);
    /// A place just above that row.
    QPoint above(int row);

    QPointer<Mainwindow> window;

private:
    void open();
    QPoint inWindow(QPoint inList);
};

/// Types into a window's text fields in their order, and presses Return.
void fillInAndSave(QWidget& editor, const QStringList& texts);
