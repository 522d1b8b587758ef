/*
 * Holds the input controls that forms share, and keeps typed text within a limit. Line edits and
 * editable combo boxes are limited by a validator, while TextArea passes keys, input method text
 * and pastes through whatFits(). Both ways cut with firstWhole(), so a surrogate pair is not split
 * at the end of what is kept.
 */
#include "ui/common/Controls.h"

#include "platform/Text.h"
#include "ui/common/SpellingMarks.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace {

// The first `count` units of a text, less the half of a character that the cut would leave.
QString firstWhole(const QString& text, qsizetype count)
{
    const QString start = text.left(std::max<qsizetype>(count, 0));
    return !start.isEmpty() && start.back().isHighSurrogate() ? start.chopped(1) : start;
}

// Cuts the excess out of the new input instead of refusing it. With a limit of 5, pasting XY after
// the b of abcde gives abXYcde with the cursor at 4; the excess is 2, so ab and cde remain and the
// cursor returns to 2.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit& field, int limit)
        : QValidator(&field)
        , m_field(field)
        , m_limit(limit)
        , m_length(field.text().size())
    {
        connect(&field, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_length = text.size(); });
    }

    State validate(QString& text, int& cursor) const override
    {
        // setText() comes through here too, but never as a modification.
        if (!m_field.isModified())
            m_length = text.size();
        // A text that was set longer than the limit may keep its length but not grow. As it is
        // shortened, the allowance shrinks with it, down to the limit.
        const qsizetype excess = text.size() - std::max(m_limit, m_length);
        if (excess <= 0)
            return Acceptable;

        // What was just typed or pasted ends at the cursor.
        const QString kept = firstWhole(text, cursor - excess);
        text = kept + text.mid(cursor);
        cursor = int(kept.size());
        return Acceptable;
    }

private:
    const QLineEdit& m_field;
    qsizetype m_limit;
    mutable qsizetype m_length; // Before the change that is being judged.
};

} // namespace

void limitTyping(QLineEdit& field, int limit)
{
    // A limit of 0 or less means none. The field owns the validator and deletes it.
    if (limit > 0)
        field.setValidator(new TypingLimit(field, limit));
}

void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TextArea::setText(const QString& text)
{
    // The document normalises line ends, so the text is kept as given, and text() returns it
    // unchanged until the user edits.
    m_original = text;
    setPlainText(text);
    document()->setModified(false);
}

QString TextArea::text() const
{
    return document()->isModified() ? toPlainText() : m_original;
}

void TextArea::checkSpelling(const Speller& speller)
{
    delete m_spelling;
    m_spelling = new SpellingMarks(*this, speller);
}

void TextArea::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (m_spelling)
        m_spelling->addSuggestions(*menu, event->pos(), m_limit);
    menu->exec(event->globalPos());
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Control with Alt is AltGr, which types.
    const bool shortcut =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    // Enter arrives as a carriage return and does insert. Other control characters, such as that
    // of Backspace, pass even when the area is full.
    const bool inserts = !shortcut && (typed == "\r" || !Text::hasControlCharacter(typed));
    if (!inserts || whatFits(typed) == typed)
        QPlainTextEdit::keyPressEvent(event);
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(whatFits(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (!isReadOnly())
        insertPlainText(whatFits(source->text()));
}

QString TextArea::whatFits(const QString& insertion) const
{
    if (m_limit == 0)
        return insertion;
    // Selected text will be replaced, so its length is free again: with a limit of 10, 9 units
    // present and 3 selected, 4 fit. A text already over the limit can make this negative, and
    // then nothing fits.
    return firstWhole(insertion, m_limit - toPlainText().size() + textCursor().selectedText().size());
}

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
}

void ComboBox::allowTyping(int limit)
{
    // Comes first, as there is no line edit to limit until the box is editable.
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    limitTyping(*lineEdit(), limit);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // Passes the wheel to the parent, so that scrolling a form does not change the choice.
    event->ignore();
}

Panel::Panel(const ThemeColour& fill, Border border, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
{
}

void Panel::setFill(const ThemeColour& fill)
{
    m_fill = fill;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_border == Border::Black)
        painter.fillRect(rect(), Qt::black);
    // With a border, the fill leaves one pixel of black on each side. The colour is looked up at
    // each painting, so a repaint is enough after a change of theme.
    painter.fillRect(m_border == Border::Black ? rect().adjusted(1, 1, -1, -1) : rect(), m_fill.current());
}
