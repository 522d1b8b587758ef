#include "mail/FormatBoxes.h"

#include "ui/common/Form.h"

#include <QCheckBox>

namespace {

struct FormatBox
{
    SheetFormat format;
    const char* caption;
    QRect box;
};

constexpr std::array formatBoxes{
    FormatBox{SheetFormat::OneSpot, "One Spot", {0, 0, 75, 20}},
    FormatBox{SheetFormat::TwoSpots, "Two Spots", {87, 0, 79, 20}},
    FormatBox{SheetFormat::ThreeSpots, "Three Spots", {178, 0, 86, 20}},
    FormatBox{SheetFormat::CheatSheet, "Cheat Sheet", {276, 0, 100, 20}},
};

} // namespace

void FormatBoxes::add(Form& form, QPoint corner, const PDFLists& version)
{
    for (const auto& [format, caption, box] : formatBoxes) {
        QCheckBox* option = form.checkBox(caption, box.translated(corner));
        option->setEnabled(version.Cueformat & formatBit(format));
        option->setChecked(option->isEnabled());
        PDFOptions[int(format)] = option;
    }
}

std::vector<SheetFormat> FormatBoxes::ticked() const
{
    std::vector<SheetFormat> formats;
    for (const SheetFormat format : sheetFormats) {
        if (PDFOptions[int(format)]->isChecked())
            formats.push_back(format);
    }
    return formats;
}
