#include "platform/Appearance.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>

namespace {

// Fusion follows the palette in every control, and fits the same layouts on every system.
class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle("Fusion")
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_Menu_Scrollable: // A menu of 2,000 cues would otherwise cover the screen in columns.
            return 1;
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

void Appearance::install()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QApplication::setStyle(new Style);
    QApplication::setFont(font());
}

bool Appearance::isDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QFont Appearance::font(int size, bool bold)
{
    QFont font(Globals::MyFont);
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}
