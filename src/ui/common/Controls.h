#pragma once

#include "platform/Appearance.h"

#include <QComboBox>
#include <QPlainTextEdit>

class QLineEdit;
class Speller;
class SpellingMarks;

/// Stops typing and pasting at `limit` characters. A longer text that is set from a record stays whole,
/// where QLineEdit::setMaxLength() would cut it.
void limitTyping(QLineEdit& field, int limit);

/// Sets one colour of a control; the others go on following the appearance.
void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

/// Plain text of several lines. A limit holds for typing and pasting only, and Tab moves on.
class TextArea : public QPlainTextEdit
{
public:
    explicit TextArea(QWidget* parent = nullptr);

    /// 0 for none.
    void setLimit(int limit) { m_limit = limit; }

    void setText(const QString& text);
    /// Until the user changes it, exactly the text that was set, whatever its line ends.
    QString text() const;

    /// Marks the words that `speller` does not know, and offers its suggestions in the context menu.
    void checkSpelling(const Speller& speller);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString whatFits(const QString& insertion) const;

    int m_limit = 0;
    QString m_original;
    SpellingMarks* m_spelling = nullptr;
};

/// A pop-up menu, or a combo box that can be typed into. It does not complete, and while it is closed it
/// leaves the wheel to what lies behind it.
class ComboBox : public QComboBox
{
public:
    explicit ComboBox(QWidget* parent = nullptr);

    /// A limit of 0 is none.
    void allowTyping(int limit = 0);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// A filled rectangle that follows the appearance, with a black border if asked.
class Panel : public QWidget
{
public:
    enum class Border { None, Black };

    explicit Panel(const ThemeColour& fill, Border border = Border::None, QWidget* parent = nullptr);

    void setFill(const ThemeColour& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeColour m_fill;
    Border m_border;
};
