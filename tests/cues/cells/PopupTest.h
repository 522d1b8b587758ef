#pragma once

#include "cues/cells/CellPopup.h"
#include "cues/editing/CueEditor.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QTest>

/// A loaded show of three spots, and an active window for the pop-ups to open in.
class PopupTest : public AppTest
{
protected:
    /// Counts the keys and clicks that get past the pop-up.
    struct Screen : QWidget
    {
        void keyPressEvent(QKeyEvent*) override { ++strayInput; }
        void mousePressEvent(QMouseEvent*) override { ++strayInput; }

        int strayInput = 0;
    };

    PopupTest()
    {
        screen.resize(600, 400);
        elsewhere->setGeometry(500, 300, 50, 50);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        screen.show();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    template <class Popup>
    Popup& open(const auto& record, QPoint click = {})
    {
        auto* opened = new Popup(editor, record, &screen);
        popup = opened;
        opened->open({40, 30}, click);
        return *opened;
    }

    bool isOpen() const { return popup && popup->isVisible(); }

    // These go to whatever has the focus, as the keyboard's do.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(screen.windowHandle(), key, modifiers);
    }
    void type(std::string_view text)
    {
        for (const char character : text)
            QTest::keyClick(screen.windowHandle(), character);
    }

    /// Oldest first.
    QStringList undoEntries()
    {
        QStringList entries = editor.history().UndoTasks();
        std::ranges::reverse(entries);
        return entries;
    }

    CueModel model{loadSampleShow({.spots = 3}).ID, db()};
    CueEditor editor{model};
    const CanvasRow firstCue = model.row(1);
    Screen screen;
    QWidget* elsewhere = new QWidget(&screen);
    QPointer<CellPopup> popup;
};
