/*
 * Paints one spot's cell for one cue and finds the button under a point. The cue's state picks the
 * ground colour and the marker picture, which together make the face; only an active cue gets
 * texts on top. The functions that word the action and the time are shared, so that a painted cell
 * and a live one read the same.
 */
#include "cues/cells/CallerFullDetailContainer.h"

#include "cues/cells/CellCanvas.h"
#include "state/Globals.h"
#include "ui/common/Pictures.h"

namespace CallerFullDetailContainer {

void DrawMeSmall(QPainter& painter, QPoint corner, const CueDetail& detail)
{
    const QColor ground = stateColour(detail.CueType);
    CellCanvas canvas(painter, {corner, size});
    canvas.face(ground, stateMarker(detail.CueType));
    if (detail.CueType != CueState::Active)
        return;

    // The appearance's usual ink gives way to black or white where it would contrast too little
    // with a ground colour from the settings.
    const QColor ink = legibleOn(ground, Appearance::isDark() ? Qt::white : Qt::black);
    // A condensed action keeps the settings line's margin, at both ends.
    constexpr int margin = intensityBox.left() + 1;
    canvas.setText(ink, 18);
    canvas.centredText(Globals::charDict.name(detail.CharID), characterBox.topLeft());
    // The centre lies at (249 - 7) / 2 = 121, so with a margin of 8 a text up to 2 * (121 - 8) =
    // 226 wide is centred. A wider one starts at 8 and has 233 to fit in before it is condensed.
    canvas.centredFittedText(actionText(detail), actionBox.topLeft() + QPoint(0, 3), margin,
                             size.width() - margin);

    canvas.setText(ink, 14);
    const QString settings[]{"I: " + detail.Intensity, "S: " + detail.Size,
                             "F: " + QString::number(detail.SpotFrame), " T: " + timeText(detail)};
    // The left edges 8, 63, 132 and 197, closed by the cell's width of 249, so that columns[i + 1]
    // exists for the last setting too. Less the gap of 2, the rooms are 53, 67, 63 and 50.
    constexpr int columns[]{margin, sizeBox.left() - 5, frameBox.left() - 5, timeBox.left() + 5,
                            size.width()};
    for (std::size_t i = 0; i < std::size(settings); ++i)
        canvas.fittedText(settings[i], QPoint(columns[i], timeBox.top()), columns[i + 1] - columns[i] - 2);

    // These two are not condensed: the canvas clips what runs past the cell's edge.
    canvas.text(detail.Location, locationBox.topLeft() + QPoint(5, 0));
    canvas.text(detail.Notes, notesBox.topLeft() + QPoint(5, 0));
}

std::optional<CueDetailButton> ClickedUs(QPoint point)
{
    return buttonAt(buttons, point);
}

QColor stateColour(CueState state)
{
    const INT_Config& config = Globals::InterfaceConfig;
    // In monochrome every state has the same ground, and only the marker tells them apart.
    if (config.CueColourOption == INT_Config::Colours::Monochrome)
        return INT_Config::monochromeColour;

    switch (state) {
    case CueState::Active:
        return ThemeColour{config.CueActiveColour, config.CueActiveColourDM}.current();
    case CueState::Continuation:
        return ThemeColour{config.CueContinuationColour, config.CueContinuationColourDM}.current();
    default:
        return ThemeColour{config.CueNotActiveColour, config.CueNotActiveColourDM}.current();
    }
}

const Picture& stateMarker(CueState state)
{
    switch (state) {
    case CueState::Active:
        return Pictures::w_lb_CueActive;
    case CueState::Continuation:
        return Pictures::w_lb_CueContinuation;
    default:
        return Pictures::w_lb_CueNotActive;
    }
}

QString actionText(const CueDetail& detail)
{
    return detail.Actions.isEmpty() ? QStringLiteral("OFF") : detail.Actions;
}

QString timeText(const CueDetail& detail)
{
    switch (detail.Time) {
    case CueDetail::timeOff:
        return QStringLiteral("OFF");
    case CueDetail::timeOn:
        return QStringLiteral("ON");
    default:
        return QString::number(detail.Time);
    }
}

} // namespace CallerFullDetailContainer
