#pragma once

#include "pdf/writers/SpotSheetWriter.h"

/// A cheat sheet: one short line a cue, with only the character that each of four spots picks up.
class CheatPDFWriter : public SpotSheetWriter, Counted<CheatPDFWriter>
{
public:
    static constexpr auto className = "CheatPDFWriter";

    CheatPDFWriter(const Shows& show, const SpotRun& run);

private:
    PDFTable columnHeadings() const override;
    void writeCue(const PDFCell& label, std::span<const CueLine> lines) override;

    qreal spotWidth() const;
    PDFTable spotHeading(const Spot* spot) const;
    PDFTable rowOf(std::vector<PDFCell> cells) const;
};
