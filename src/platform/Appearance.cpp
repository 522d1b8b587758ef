/*
 * Gives the application a Fusion-based style and its font, and tells whether the palette is dark.
 * Once install() has handed the style to QApplication, Qt calls its overrides while painting; they
 * change a few hints, the outlines of check boxes and radio buttons, and the scroll bars, and
 * leave the rest to Fusion. The palette is read afresh at each call, so no stored state has to
 * follow a change of appearance.
 */
#include "platform/Appearance.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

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

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Null for an option of another kind, which then takes the plain path.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!button || !indicator || !Appearance::isDark()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion darkens the window's colour for the outline, which on a dark window leaves nothing to see.
        QStyleOptionButton outlined = *button;
        // Set on a copy, because the option is the caller's and const.
        outlined.palette.setColor(QPalette::Window, button->palette.color(QPalette::WindowText));
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_ScrollBar && bar)
            drawScrollBar(*bar, *painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Plain fills. Qt hands Fusion's gradients to its thread pool, which takes longer than painting the whole
    // cue grid.
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const
    {
        const QColor ground = bar.palette.color(QPalette::Window);
        const QColor ink = bar.palette.color(QPalette::WindowText);
        // Mixes the two colours channel by channel: 0 gives the ground, 1 the ink. On white with
        // black ink, 0.38 leaves each channel at 0.62; on a dark window the same parts lighten
        // instead.
        const auto shade = [&](float part) {
            return QColor::fromRgbF(std::lerp(ground.redF(), ink.redF(), part),
                                    std::lerp(ground.greenF(), ink.greenF(), part),
                                    std::lerp(ground.blueF(), ink.blueF(), part));
        };
        // Takes the places from the style's own geometry, so the painted parts stay where the
        // mouse finds them.
        const auto box = [&](SubControl part) { return subControlRect(CC_ScrollBar, &bar, part, widget); };

        painter.fillRect(bar.rect, shade(0.08f));
        // With an empty range there is nothing to scroll, and no slider is drawn.
        if (bar.maximum > bar.minimum) {
            const bool inUse = bar.activeSubControls.testFlag(SC_ScrollBarSlider);
            // Two pixels come off each side, so a slider 16 wide is painted 12 wide.
            painter.fillRect(box(SC_ScrollBarSlider).adjusted(2, 2, -2, -2), shade(inUse ? 0.55f : 0.38f));
        }

        const bool across = bar.orientation == Qt::Horizontal;
        // Copies only the base part of the option, which carries the palette and state that an
        // arrow needs; the rectangle is set for each arrow.
        QStyleOption arrow = bar;
        arrow.rect = box(SC_ScrollBarSubLine);
        drawPrimitive(across ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp, &arrow, &painter, widget);
        arrow.rect = box(SC_ScrollBarAddLine);
        drawPrimitive(across ? PE_IndicatorArrowRight : PE_IndicatorArrowDown, &arrow, &painter, widget);
    }
};

} // namespace

void Appearance::install()
{
    // Used where Arial is not installed. Its letters have the same widths, so the layouts hold.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // QApplication takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setFont(font());
}

bool Appearance::isDark()
{
    const QPalette palette = QGuiApplication::palette();
    // A window of lightness 40 under text of 230 is dark; equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QFont Appearance::font(int size, bool bold)
{
    QFont font(Globals::MyFont);
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}
