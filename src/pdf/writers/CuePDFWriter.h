#pragma once

#include "data/PdfFiles.h"
#include "pdf/writers/SpotSheetWriter.h"

/// A cue sheet: a front page, and then all that one, two or three spots do in each of their cues.
class CuePDFWriter : public SpotSheetWriter, Counted<CuePDFWriter>
{
public:
    static constexpr auto className = "CuePDFWriter";

    /// `picture` is the frontPicture() of that show and format.
    CuePDFWriter(const Shows& show, const SpotRun& run, SheetFormat format, QImage picture);

    /// The show's picture at the size that the format's front pages give it; null when it has none.
    static QImage frontPicture(const Shows& show, SheetFormat format);

private:
    static QSizeF pageSize(SheetFormat format);

    void my_FrontPage() override;
    PDFTable columnHeadings() const override;
    void writeCue(const PDFCell& label, std::span<const CueLine> lines) override;

    /// The label, a gap, and the blocks side by side, each in the middle of its spot's share of the page.
    PDFTable acrossSpots(const PDFCell& label, std::vector<PDFTable> blocks) const;

    std::size_t m_SpotColumns;
    QImage m_picture;
};
