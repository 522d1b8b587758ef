#pragma once

#include <QFont>
#include <QSizeF>

#include <memory>

class QPainter;
class QTextLayout;

/// A size and a face of Globals::MyFontPDF.
struct PDFFont
{
    enum class Face { Regular, Medium, Italic };

    int size = 12;
    Face face = Face::Regular;

    QFont toQFont() const;
    qreal lineHeight() const { return 1.15 * size; }
    /// Enough for the text to stand on one line.
    qreal widthFor(const QString& text) const;
};

/// Plain text that has been set in lines of a given width, once, to be both measured and drawn.
///
/// It wraps at words, breaks a word that is too long, and honours CR, LF and CRLF. Blanks at its end take
/// part in the alignment as far as the last line has room for them, and never make a line of their own.
class PDFText
{
public:
    enum class Fit {
        Wrap,
        Shrink ///< Takes a smaller size, as long as that can be read, before it wraps.
    };

    PDFText(const QString& text, PDFFont font, qreal width, Qt::Alignment align, Fit fit = Fit::Wrap);

    /// The given width, and the height of at least one line.
    QSizeF size() const { return m_size; }

    /// In the painter's pen.
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    void breakLines(PDFFont font);
    void placeLines(PDFFont font, Qt::Alignment align, qsizetype endBlanks);

    std::shared_ptr<QTextLayout> m_layout; // None when there is nothing to see.
    QSizeF m_size;
};
