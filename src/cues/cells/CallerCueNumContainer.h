#pragma once

#include "cues/cells/CellButton.h"
#include "data/Records.h"

class QPainter;

enum class CueNumControl {
    CueNumText,
    CueCopyButton,
    CueDelButton,
    CuePasteButton,
    UpButton,
    CueNewButton,
    DownButton,
};

/// The cell at the head of a cue's row: its number, and the buttons that act on the whole cue.
namespace CallerCueNumContainer {

inline constexpr QSize size{85, 172};
inline constexpr QRect numberBox{12, 41, 61, 26};

inline constexpr auto buttons = std::to_array<CellButton<CueNumControl>>({
    {CueNumControl::CueCopyButton, {12, 80, 28, 19}, "C", "Copy this Cue"},
    {CueNumControl::CuePasteButton, {12, 109, 28, 19}, "P", "Paste a copied Cue"},
    {CueNumControl::CueNewButton, {12, 140, 28, 19}, "Q", "New Cue"},
    {CueNumControl::CueDelButton, {45, 80, 28, 19}, "X", "Delete Cue"},
    {CueNumControl::UpButton, {45, 109, 28, 19}, "Up"},
    {CueNumControl::DownButton, {45, 140, 28, 19}, "Dn"},
});

/// The cell is green when the cue's number is `selected`, the one that the desk fired last.
void DrawMeSmall(QPainter& painter, QPoint corner, const CueHeader& header, const QString& selected);

/// `point` counts from the corner that the cell is drawn at.
std::optional<CueNumControl> ClickedUs(QPoint point);

} // namespace CallerCueNumContainer
