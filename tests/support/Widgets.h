#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QWidget>

#include <functional>

// Ways to use a window as its user does.

void setDarkAppearance(bool dark);

/// The visible button, check box or radio button with that caption. Throws when there is none.
QAbstractButton& buttonOf(QWidget& window, const QString& caption);

/// Clicks it with the mouse.
void press(QWidget& window, const QString& caption);

/// Replaces a field's text by typing, in any script.
void typeInto(QWidget& field, const QString& text);

/// The texts of the visible labels.
QStringList labelsOf(const QWidget& window);

/// The text of the timed notice, which is closed to make way for the next; empty when none is showing.
QString takeNotice();

/// Calls `open`, which is expected to show a modal window, and works that window with `use`.
/// A window that `use` leaves open is closed. False when none came.
[[nodiscard]] bool withModal(const std::function<void()>& open,
                             const std::function<void(QWidget& window)>& use);

/// The middle of a list's cell, in its viewport.
QPoint cellCentre(const QAbstractItemView& list, int row, int column);

// These go through the list's window, so that the list gets just what a real mouse sends.
void clickCell(QAbstractItemView& list, int row, int column, Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(QAbstractItemView& list, int row, int column);

/// The texts of a list's column, from the top.
QStringList columnOf(const QAbstractItemView& list, int column);
