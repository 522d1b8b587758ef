#pragma once

#include <QImage>
#include <QMap>
#include <QRectF>
#include <QStringList>

/// A PDF file as other programs see it: poppler's tools and qpdf. A tool that fails, fails the test.
class PdfReader
{
public:
    struct Word
    {
        QString text;
        QRectF box;
    };

    explicit PdfReader(QString path)
        : m_path(std::move(path))
    {
    }

    /// Fails the test unless the file is well formed and all its fonts are embedded.
    void expectSound() const;

    /// As in "Title", "Pages" and "Page size".
    QMap<QString, QString> info() const;

    /// The text of each page in the order it was drawn, with one blank between any two words.
    QStringList pages() const;
    QString text() const { return pages().join(u' '); }

    /// For each page.
    QList<QList<Word>> words() const;
    /// The first place of that word on the page. Pages count from 1.
    QRectF boxOf(const QString& word, int page) const;

    /// The sizes in pixels of a page's pictures.
    QList<QSize> pictures(int page) const;
    /// At one pixel a point.
    QImage render(int page) const;

private:
    QString m_path;
};

/// Fails the test when words of a sheet overlap or leave the margins, or anything touches the footer.
void expectTidyPages(const PdfReader& sheet);

/// Words of all lengths, that many characters in all.
QString longText(qsizetype length);
