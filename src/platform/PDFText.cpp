/*
 * Sets a text once in lines of a fixed width, so that measuring and drawing agree. The constructor
 * cleans the text, breaks it, breaks it again at smaller sizes if it may shrink, and then places
 * the lines. Placing comes last because it depends on the final font size and line count.
 */
#include "platform/PDFText.h"

#include "platform/Appearance.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int smallestSize = 7;
constexpr qreal baselineInEms = 0.92;

// The text without the blanks and line ends at its end, and with Qt's sign for the line ends within.
QString visiblePart(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // Done before the single characters, or a CRLF would become two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& character : text) {
        if (character == u'\r' || character == u'\n')
            character = QChar::LineSeparator;
        else if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return text;
}

qsizetype blanksAtEnd(const QString& text)
{
    // Counts plain spaces only, so "ab" followed by two spaces and a line end gives 0.
    return std::find_if(text.rbegin(), text.rend(), [](QChar c) { return c != u' '; }) - text.rbegin();
}

// How much of a line's spare room lies to the left of it.
qreal shareBefore(Qt::Alignment align)
{
    if (align.testFlag(Qt::AlignHCenter))
        return 0.5;
    return align.testFlag(Qt::AlignRight) ? 1 : 0;
}

} // namespace

QFont PDFFont::toQFont() const
{
    QFont font(Globals::MyFontPDF, -1, face == Face::Medium ? QFont::Medium : QFont::Normal,
               face == Face::Italic);
    font.setPixelSize(size); // A document's unit is the point.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal PDFFont::widthFor(const QString& text) const
{
    return QFontMetricsF(toQFont()).horizontalAdvance(text) + 1;
}

// Without visible text there is no layout, and the size stays one line high.
PDFText::PDFText(const QString& text, PDFFont font, qreal width, Qt::Alignment align, Fit fit)
    : m_size(width, font.lineHeight())
{
    const QString visible = visiblePart(text);
    if (visible.isEmpty())
        return;

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_layout = std::make_shared<QTextLayout>(visible);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    breakLines(font);
    // Goes down a point at a time and stops at the smallest size, where the text wraps after all.
    // A text with a line end inside never fits one line, so it goes all the way down.
    while (fit == Fit::Shrink && m_layout->lineCount() > 1 && font.size > smallestSize) {
        --font.size;
        breakLines(font);
    }
    placeLines(font, align, blanksAtEnd(text));
    m_size.setHeight(m_layout->lineCount() * font.lineHeight());
}

void PDFText::draw(QPainter& painter, QPointF topLeft) const
{
    if (m_layout)
        m_layout->draw(&painter, topLeft);
}

void PDFText::breakLines(PDFFont font)
{
    // A new layout pass discards the lines of the one before, so this can be repeated for each
    // size.
    m_layout->setFont(font.toQFont());
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine())
        line.setLineWidth(m_size.width());
    m_layout->endLayout();
}

void PDFText::placeLines(PDFFont font, Qt::Alignment align, qsizetype endBlanks)
{
    const int count = m_layout->lineCount();
    for (int index = 0; index < count; ++index) {
        QTextLine line = m_layout->lineAt(index);
        // The natural width leaves out blanks at the end, so those of the last line are taken off
        // the room below. With a width of 100, a text of 60 and two blanks of 3, the room is 34:
        // right alignment starts the line at 34, centring at 17.
        qreal room = m_size.width() - line.naturalTextWidth();
        if (index == count - 1 && endBlanks > 0)
            room -= qreal(endBlanks) * QFontMetricsF(m_layout->font()).horizontalAdvance(u' ');

        // Lines are spaced by the font that was asked for, whichever font supplies a character it lacks.
        line.setPosition({shareBefore(align) * std::max(room, 0.0),
                          index * font.lineHeight() + baselineInEms * font.size - line.ascent()});
    }
}
