#pragma once

#include <QSyntaxHighlighter>

class QMenu;
class QPlainTextEdit;
class Speller;

/// Underlines in red the words of a text area that the dictionary does not know, and offers the
/// dictionary's suggestions for one of them in the area's context menu.
///
/// Qt highlights again only the lines that an edit touched, and the speller remembers its answers, so
/// marking keeps pace with typing.
class SpellingMarks : public QSyntaxHighlighter
{
public:
    SpellingMarks(QPlainTextEdit& area, const Speller& speller);

    /// Puts the suggestions for the misspelt word at `point` of the area's viewport above the menu's
    /// entries. Choosing one replaces the word as one edit, which undo takes back; one that would take the
    /// text past `limit` characters (0 for none) is not offered.
    void addSuggestions(QMenu& menu, QPoint point, int limit) const;

    static QTextCharFormat markFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    QPlainTextEdit& m_area;
    const Speller& m_speller;
};
