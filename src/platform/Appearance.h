#pragma once

#include <QColor>
#include <QFont>

namespace Globals {

/// The family of every control, and of every text in a PDF file.
inline const QString MyFont = QStringLiteral("Arial");
inline const QString MyFontPDF = QStringLiteral("Arial");

} // namespace Globals

namespace Appearance {

constexpr int defaultTextSize = 12;

/// Gives the application its style and font. Call it once, before the first window is made.
void install();

/// Judged from the palette, since Qt 6.4 cannot ask the system.
bool isDark();

/// The program's font. Layouts are in logical pixels, so the size is too.
QFont font(int size = defaultTextSize, bool bold = false);

} // namespace Appearance

/// A colour with its twin for the dark appearance.
struct ThemeColour
{
    QColor light;
    QColor dark;

    QColor current() const { return Appearance::isDark() ? dark : light; }
};
