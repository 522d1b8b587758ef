/*
 * Paints a spot's card: its number, operator and location on the left, its frames and two options
 * in a table on the right. The finished picture is kept under a key made of the shown values, so
 * the drawing code runs only when no picture is found for that key.
 */
#include "cues/cells/CallerFullSpotContainer.h"

#include "cues/cells/CellCanvas.h"
#include "platform/Text.h"
#include "state/ValueLists.h"
#include "ui/common/Pictures.h"

namespace {

// The table on the card's right: the six frames down its two columns, and an option under each column.
void drawEntry(CellCanvas& canvas, int column, int row, const QString& caption, const QString& value)
{
    // Column 1, row 3 starts at (199, 53); its value starts at 212 and may reach 247 of the card's
    // 249. The 2 also keeps row 0 off y = 0, which the canvas would take as a request to centre
    // vertically.
    const QPointF at(147 + 52 * column, 2 + 17 * row);
    canvas.text(caption, at);
    canvas.fittedText(value, at + QPointF(13, 0), 35);
}

} // namespace

void CallerFullSpotContainer::DrawMeSmall(QPainter& painter, QPoint corner, const Spot& spot)
{
    const QString order = Globals::spotdict::Orders.name(spot.Order);
    const QString internalFrost = Globals::spotdict::IFrosts.name(spot.IFrostOpt);
    // Whatever the drawing below takes from the spot must be in this list, or a change to it would
    // leave the old card on screen. The grey is here because it changes with the appearance.
    QStringList shown{QString::number(cellGrey.current().rgb()),
                      QString::number(spot.SpotNum),
                      spot.Operator,
                      spot.Location,
                      order,
                      internalFrost};
    for (const auto frame : Spot::colourFrames)
        shown << spot.*frame;

    // A card is drawn once, and copied at each repaint until something on it changes.
    CellCanvas(painter, {corner, size}).kept("spot card " + shown.join(QChar(0)), [&](CellCanvas& canvas) {
        canvas.face(cellGrey.current(), Pictures::lb_Spot);

        canvas.setText(Qt::black, 25, true);
        canvas.fittedText("Spot " + QString::number(spot.SpotNum), {20, -1}, 122);

        constexpr int longestText = 17;
        canvas.setText(Qt::black, 12);
        canvas.fittedText(Globals::StringSized(spot.Operator, longestText), {18, 32}, 124);
        canvas.fittedText(Globals::StringSized(spot.Location, longestText), {18, 48}, 124);

        // Index 4, for example, goes to column 1, row 1, with the caption 5.
        for (int frame = 0; frame < std::ssize(Spot::colourFrames); ++frame)
            drawEntry(canvas, frame / 3, frame % 3, QString::number(frame + 1),
                      spot.*Spot::colourFrames[frame]);
        drawEntry(canvas, 0, 3, "O", order);
        drawEntry(canvas, 1, 3, "IF", internalFrost);
    });
}
