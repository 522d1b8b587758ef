#pragma once

#include "platform/Failure.h"
#include "platform/PDFTable.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

/// What a viewer shows as the document's properties.
struct PDFDocInfo
{
    QString author;
    QString creator;
    QString producer;
    QString subject;
    QString title;
};

/// A document could not be stored. The text is the reason.
class PDFWriteError : public Failure
{
public:
    using Failure::Failure;
};

/// A PDF document that is built in memory, page by page, with its fonts embedded.
/// Sizes are points, and y runs down from the top edge.
class PDFDocument
{
public:
    static constexpr QSizeF a4Portrait{595, 842};
    static constexpr QSizeF a3Landscape{1191, 842};

    PDFDocument(QSizeF pageSize, PDFDocInfo info);
    Q_DISABLE_COPY_MOVE(PDFDocument)

    /// Starts a page, on which all drawing then takes place.
    void Append();

    /// One line of black text, made smaller where it would be wider than `maximumWidth`.
    void WriteText(QPointF topLeft, const QString& text, PDFFont font, qreal maximumWidth);
    void strokeLine(const QLineF& line, qreal width);
    void insertImage(const QRectF& box, const QImage& picture);

    /// A table that is higher than `maximumHeight` is scaled down to it, about the middle of its top edge.
    /// Gives the height as drawn.
    qreal drawTable(const PDFTable& table, QPointF topLeft, qreal maximumHeight);

    /// Ends the document and stores it, making the folders on the way. An existing file is replaced only by
    /// the complete new one. Throws a PDFWriteError.
    void CloseFile(const QString& path);

private:
    PDFDocInfo m_info;
    QBuffer m_buffer;
    QPdfWriter m_writer{&m_buffer};
    QPainter m_painter;
};
