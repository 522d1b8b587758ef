#pragma once

#include "pdf/writers/CueLine.h"
#include "pdf/writers/LVNPDFWriter.h"

#include <optional>
#include <span>

/// The spots that share one file.
struct SpotRun
{
    QString path;
    QString title;
    std::span<const Spot> spots; ///< From left to right. They must outlive the writer.
};

/// What cue sheets and cheat sheets share: headings on every page, scene bars, and the page-break rule.
class SpotSheetWriter : public LVNPDFWriter
{
public:
    void my_WriteLine(const Scenes& scene);
    /// `lines` holds one line for each of the run's spots.
    void my_WriteLine(const QString& label, std::span<const CueLine> lines);

protected:
    static constexpr qreal labelWidth = 45;

    SpotSheetWriter(const Shows& show, const SpotRun& run, const QString& subject, QSizeF pageSize);

    virtual PDFTable columnHeadings() const = 0;
    virtual void writeCue(const PDFCell& label, std::span<const CueLine> lines) = 0;

    /// A text in the middle of a framed cell.
    static PDFStyle boxedText(int size);
    void writeRow(const PDFTable& row);

    std::span<const Spot> pdfspots() const { return m_spots; }

private:
    void my_NewPage_ColumnHeaders() final;

    std::span<const Spot> m_spots;
    std::optional<PDFTable> m_headings;
};
