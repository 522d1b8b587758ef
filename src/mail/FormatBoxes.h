#pragma once

#include "data/PdfFiles.h"

#include <vector>

class Form;
class QCheckBox;
class QPoint;

/// A row of tick boxes, one for each sheet format. Those that a version holds are enabled and ticked.
class FormatBoxes
{
public:
    void add(Form& form, QPoint corner, const PDFLists& version);

    std::vector<SheetFormat> ticked() const;

private:
    std::array<QCheckBox*, sheetFormats.size()> PDFOptions{};
};
