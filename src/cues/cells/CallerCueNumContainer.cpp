/*
 * Paints the cell at the head of a cue's row and finds the control under a point, both from the
 * header's boxes.
 */
#include "cues/cells/CallerCueNumContainer.h"

#include "cues/cells/CellCanvas.h"
#include "platform/Text.h"
#include "ui/common/Pictures.h"

void CallerCueNumContainer::DrawMeSmall(QPainter& painter, QPoint corner, const CueHeader& header,
                                        const QString& selected)
{
    constexpr QColor limeGreen(50, 205, 50);
    // The test for an empty selection keeps every cell grey while no cue is selected.
    const bool isLive = !selected.isEmpty() && Text::sameNumber(selected, header.UserNumber.trimmed());

    CellCanvas canvas(painter, {corner, size});
    canvas.face(isLive ? limeGreen : cellGrey.current(), Pictures::w_lb_CueHeader);
    canvas.setText(QColor(1, 1, 1), 14);
    // An x of 0 centres the number across the whole cell.
    canvas.centredText(header.UserNumber, QPointF(0, numberBox.top()));
}

std::optional<CueNumControl> CallerCueNumContainer::ClickedUs(QPoint point)
{
    return numberBox.contains(point) ? CueNumControl::CueNumText : buttonAt(buttons, point);
}
