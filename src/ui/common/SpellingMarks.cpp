/*
 * Underlines misspelt words as Qt highlights each block, and builds menu entries that replace one
 * of them. Both paths split the text with Speller::wordsOf and test it with isCorrect, so they
 * agree on what is misspelt. Area and speller are held by reference and must outlive this object.
 */
#include "ui/common/SpellingMarks.h"

#include "platform/Speller.h"
#include "platform/Text.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

SpellingMarks::SpellingMarks(QPlainTextEdit& area, const Speller& speller)
    : QSyntaxHighlighter(area.document())
    , m_area(area)
    , m_speller(speller)
{
}

QTextCharFormat SpellingMarks::markFormat()
{
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.setUnderlineColor(Qt::red);
    return mark;
}

void SpellingMarks::highlightBlock(const QString& text)
{
    if (!m_speller.hasDictionary())
        return;
    const QTextCharFormat mark = markFormat();
    for (const Speller::Word& word : Speller::wordsOf(text)) {
        if (!m_speller.isCorrect(text.sliced(word.start, word.length)))
            setFormat(int(word.start), int(word.length), mark);
    }
}

void SpellingMarks::addSuggestions(QMenu& menu, QPoint point, int limit) const
{
    if (m_area.isReadOnly() || !m_speller.hasDictionary())
        return;

    const QTextCursor place = m_area.cursorForPosition(point);
    const QTextBlock block = place.block();
    const qsizetype column = place.positionInBlock();
    for (const Speller::Word& word : Speller::wordsOf(block.text())) {
        // The pointer may stand just after the word's last letter.
        if (column < word.start || column > word.start + word.length)
            continue;
        const QString misspelt = block.text().sliced(word.start, word.length);
        if (m_speller.isCorrect(misspelt))
            return;

        // Suggestions go in before this entry, which keeps the speller's order. In an empty menu
        // it is null, and insertAction() then appends.
        QAction* first = menu.actions().value(0);
        // characterCount() includes the final paragraph separator, which is no typed character.
        const qsizetype length = m_area.document()->characterCount() - 1;
        for (const QString& suggestion : m_speller.suggestions(misspelt)) {
            const qsizetype after = length - word.length + suggestion.size();
            // With a limit of 100, a text of 99 and a word of 4, a suggestion of 5 letters is
            // offered and one of 6 is not. A text already past the limit still accepts
            // replacements that do not lengthen it.
            if (limit > 0 && after > limit && after > length)
                continue;
            auto* choice = new QAction(Text::forMenu(suggestion), &menu);
            // These positions hold only while the text stays unchanged until the choice is made.
            const int start = block.position() + int(word.start);
            const int end = start + int(word.length);
            QObject::connect(choice, &QAction::triggered, &m_area, [area = &m_area, start, end, suggestion] {
                QTextCursor cursor(area->document());
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                cursor.beginEditBlock();
                cursor.insertText(suggestion);
                cursor.endEditBlock();
                area->setTextCursor(cursor);
            });
            menu.insertAction(first, choice);
        }
        // The separator is added only if a suggestion was put above the old entries.
        if (first && menu.actions().first() != first)
            menu.insertSeparator(first);
        return;
    }
}
