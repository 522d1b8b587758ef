#pragma once

#include "cues/cells/CellButton.h"
#include "data/Records.h"

class Picture;
class QColor;
class QPainter;

enum class CueDetailButton {
    CueOffButton,
    CueContinueButton,
    CueCopyButton,
    CuePasteButton,
    CueMirrorAllButton,
    CueDelButton,
};

/// The cell that shows what one spot does in one cue.
namespace CallerFullDetailContainer {

inline constexpr QSize size{249, 172};

// Where the pop-up has its fields. The painted texts take their places from the same boxes.
inline constexpr QRect characterBox{7, 5, 235, 23};
inline constexpr QRect actionBox{7, 32, 235, 23};
inline constexpr QRect intensityBox{7, 62, 60, 20};
inline constexpr QRect sizeBox{68, 62, 68, 20};
inline constexpr QRect frameBox{137, 62, 54, 20};
inline constexpr QRect timeBox{192, 62, 50, 20};
inline constexpr QRect locationBox{7, 90, 235, 22};
inline constexpr QRect notesBox{7, 116, 235, 22};

inline constexpr auto buttons = std::to_array<CellButton<CueDetailButton>>({
    {CueDetailButton::CueOffButton, {12, 144, 25, 21}, "O", "Turn OFF"},
    {CueDetailButton::CueContinueButton,
     {52, 144, 25, 21},
     "F",
     "Mark this cue as a Follow-on or Continuation cue"},
    {CueDetailButton::CueCopyButton, {92, 144, 25, 21}, "C", "Copy this cue"},
    {CueDetailButton::CuePasteButton, {132, 144, 25, 21}, "P", "Paste cue details"},
    {CueDetailButton::CueMirrorAllButton,
     {172, 144, 25, 21},
     "M",
     "Mirror these settings to selected spots for this cue"},
    {CueDetailButton::CueDelButton, {212, 144, 25, 21}, "X", "Delete (Deactivate) this Cue"},
});

void DrawMeSmall(QPainter& painter, QPoint corner, const CueDetail& detail);

/// `point` counts from the corner that the cell is drawn at.
std::optional<CueDetailButton> ClickedUs(QPoint point);

/// By the interface settings and the appearance of this moment.
QColor stateColour(CueState state);
const Picture& stateMarker(CueState state);

// What the cell shows for these two, painted or live.
QString actionText(const CueDetail& detail);
QString timeText(const CueDetail& detail);

} // namespace CallerFullDetailContainer
