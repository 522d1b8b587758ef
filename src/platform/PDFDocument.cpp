/*
 * Draws pages through one painter into a PDF held in memory, and stores it at the end. Append must
 * come before any drawing, because it is what starts the painter. CloseFile ends the painter,
 * passes the finished bytes through qpdf to set the document's properties, and only then writes to
 * disk. Failures on that last path are thrown as PDFWriteError.
 */
#include "platform/PDFDocument.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QScopeGuard>

#include <qpdf/qpdf-c.h>

#include <algorithm>

namespace {

constexpr int pointsPerInch = 72;

// QPdfWriter knows neither author nor subject, and names itself as the producer.
// Through qpdf's C interface, because Clang rejects its C++ headers as C++20.
QByteArray withInfo(const QByteArray& document, const PDFDocInfo& info)
{
    qpdf_data pdf = qpdf_init();
    // Runs on every way out, including the exceptions thrown by the check below.
    const auto cleanUp = qScopeGuard([&pdf] { qpdf_cleanup(&pdf); });
    const auto check = [pdf] {
        if (qpdf_has_error(pdf))
            throw PDFWriteError(qpdf_get_error_full_text(pdf, qpdf_get_error(pdf)));
    };

    qpdf_read_memory(pdf, "document", document.constData(), document.size(), nullptr);
    check();

    // The handle refers to the dictionary inside the document, so replacing its keys changes what
    // is written later.
    const qpdf_oh entries = qpdf_oh_get_key(pdf, qpdf_get_trailer(pdf), "/Info");
    const std::pair<const char*, QString> texts[]{{"/Author", info.author},
                                                  {"/Creator", info.creator},
                                                  {"/Producer", info.producer},
                                                  {"/Subject", info.subject},
                                                  {"/Title", info.title}};
    for (const auto& [key, text] : texts)
        qpdf_oh_replace_key(pdf, entries, key, qpdf_oh_new_unicode_string(pdf, text.toUtf8().constData()));

    qpdf_init_write_memory(pdf);
    check();
    // Leaves the page contents and pictures encoded as they are, since only the properties change.
    qpdf_set_stream_data_mode(pdf, qpdf_s_preserve);
    qpdf_write(pdf);
    check();
    // The buffer belongs to qpdf and goes with the clean-up, so the bytes are copied into the
    // result before the guard runs.
    return {reinterpret_cast<const char*>(qpdf_get_buffer(pdf)), qsizetype(qpdf_get_buffer_length(pdf))};
}

void store(const QByteArray& document, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw PDFWriteError("Its folder cannot be made");
    if (const std::optional<QString> problem = WholeFile::write(path, document))
        throw PDFWriteError(*problem);
}

} // namespace

PDFDocument::PDFDocument(QSizeF pageSize, PDFDocInfo info)
    : m_info(std::move(info))
{
    m_buffer.open(QIODevice::WriteOnly);
    // At 72 dots per inch one painter unit is one point, so sizes need no conversion.
    m_writer.setResolution(pointsPerInch);
    m_writer.setPageSize(QPageSize(pageSize, QPageSize::Point, {}, QPageSize::ExactMatch));
    // Without margins, the painter's origin is the corner of the sheet.
    m_writer.setPageMargins({});
}

void PDFDocument::Append()
{
    // Beginning to paint opens the first page by itself, so a new page is asked for only from the
    // second call on.
    if (m_painter.isActive()) {
        m_writer.newPage();
    } else {
        m_painter.begin(&m_writer);
        m_painter.setRenderHint(QPainter::LosslessImageRendering);
    }
}

void PDFDocument::WriteText(QPointF topLeft, const QString& text, PDFFont font, qreal maximumWidth)
{
    const QString line = text.simplified();
    const qreal width = font.widthFor(line);
    // A text 200 points wide with room for 150 is drawn at 0.75 of its size, and a shorter one
    // keeps its size. The width is never zero, even for an empty text, because widthFor adds one
    // point.
    const qreal scale = std::min(1.0, maximumWidth / width);

    m_painter.setPen(Qt::black);
    m_painter.translate(topLeft);
    m_painter.scale(scale, scale);
    PDFText(line, font, width, Qt::AlignLeft).draw(m_painter, {});
    m_painter.resetTransform();
}

void PDFDocument::strokeLine(const QLineF& line, qreal width)
{
    m_painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(line);
}

void PDFDocument::insertImage(const QRectF& box, const QImage& picture)
{
    m_painter.drawImage(box, picture);
}

qreal PDFDocument::drawTable(const PDFTable& table, QPointF topLeft, qreal maximumHeight)
{
    if (table.GetTableHeight() <= maximumHeight) {
        table.DrawTable(m_painter, topLeft);
        return table.GetTableHeight();
    }

    // A table 400 wide and 1000 high, with room for 800, is scaled by 0.8. It becomes 320 wide and
    // stands 40 points in from either side of its former place.
    const qreal scale = maximumHeight / table.GetTableHeight();
    const QPointF toMiddle(table.GetTableWidth() / 2, 0);
    m_painter.translate(topLeft + toMiddle);
    m_painter.scale(scale, scale);
    table.DrawTable(m_painter, -toMiddle);
    m_painter.resetTransform();
    return maximumHeight;
}

void PDFDocument::CloseFile(const QString& path)
{
    // Ending the painter writes the closing part of the PDF, so the buffer is complete only after
    // this. It fails when no page was ever begun.
    if (!m_painter.end())
        throw PDFWriteError("The document cannot be completed");
    store(withInfo(m_buffer.data(), m_info), path);
}
