/*
 * Drives widgets with synthetic mouse and key events and reads back what they show. Widgets are
 * found by type among a window's children and count when they are visible relative to that window,
 * so the window itself need not be on screen for that. The helpers for cells translate a row and
 * column into a point of the list's window.
 */
#include "support/Widgets.h"

#include "platform/Text.h"
#include "ui/common/MessageTimeout.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

void setDarkAppearance(bool dark)
{
    // Taken at the first call and kept, so that call has to come before anything else changes the
    // palette.
    static const QPalette light = QApplication::palette();
    QPalette palette(QColor(60, 61, 63), QColor(45, 46, 48));
    palette.setColor(QPalette::Base, QColor(30, 31, 33));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark ? palette : light);
    QCoreApplication::processEvents();
}

QAbstractButton& buttonOf(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == Text::forMenu(caption) && button->isVisibleTo(&window))
            return *button;
    }
    throw std::invalid_argument("no button \"" + caption.toStdString() + '"');
}

void press(QWidget& window, const QString& caption)
{
    // Near the left edge, where a check box takes clicks too.
    QAbstractButton& button = buttonOf(window, caption);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

// Selects all and deletes first, so the old text goes even when the new one is empty. The text is
// sent by code points: one that takes two UTF-16 units arrives as a single key event, not as two
// broken halves.
void typeInto(QWidget& field, const QString& text)
{
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    for (const char32_t character : text.toStdU32String())
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
}

QStringList labelsOf(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window))
            texts << label->text();
    }
    return texts;
}

QString takeNotice()
{
    auto* notice = findWindow<MessageTimeout>();
    if (!notice)
        return {};
    QString text = notice->text();
    notice->close();
    return text;
}

// `open` may block in the modal window's own event loop, so a timer started beforehand looks for
// the window from inside that loop.
bool withModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use)
{
    // A modal window that is already up is not taken for the new one, which lets calls nest.
    const QWidget* before = QApplication::activeModalWidget();
    bool came = false;

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == before)
            return;
        // Stopped before `use`, which may run an event loop in which the timer would fire again.
        watch.stop();
        came = true;
        // An exception must not travel through Qt's event loop, so it becomes a test failure here.
        EXPECT_NO_THROW(use(*window));
        // `use` may have deleted the window, in which case the QPointer is null.
        if (window && window->isVisible())
            window->close();
    });
    watch.start(1);
    open();
    return came;
}

QPoint cellCentre(const QAbstractItemView& list, int row, int column)
{
    return list.visualRect(list.model()->index(row, column)).center();
}

void clickCell(QAbstractItemView& list, int row, int column, Qt::MouseButton button)
{
    QTest::mouseClick(list.window()->windowHandle(), button, {},
                      list.viewport()->mapTo(list.window(), cellCentre(list, row, column)));
}

void doubleClickCell(QAbstractItemView& list, int row, int column)
{
    QTest::mouseDClick(list.window()->windowHandle(), Qt::LeftButton, {},
                       list.viewport()->mapTo(list.window(), cellCentre(list, row, column)));
}

QStringList columnOf(const QAbstractItemView& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts << list.model()->index(row, column).data().toString();
    return texts;
}
