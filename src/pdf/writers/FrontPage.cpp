/*
 * Composes the front page as one table of full-width rows, most of them holding a nested table or
 * a heading. table() lists the rows from top to bottom and leaves the drawing to its caller. The
 * operator, frame and notes sections go through forEachSpot(), which sets one block for each spot
 * side by side. Widths follow from the number of positions, not of spots, so a sheet that is not
 * full keeps its layout.
 */
#include "pdf/writers/FrontPage.h"

#include "state/ValueLists.h"

#include <array>

namespace {

constexpr Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment middleLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Keeps the long texts of two columns from running into each other.
constexpr QMarginsF gutter{8, 0, 8, 0};

PDFCell text(const QString& text, PDFFont font, Qt::Alignment align)
{
    return {text, {.font = font, .align = align, .padding = gutter}};
}

PDFCell nested(PDFTable table, Qt::Alignment align = middleLeft)
{
    return {std::move(table), {.align = align}};
}

PDFCell sectionHeading(const char* heading)
{
    return text(heading, {15, PDFFont::Face::Medium}, topCentre);
}

PDFCell sheetHeading(const FrontPage& page)
{
    // There must be at least one spot, as front() of an empty span is undefined.
    QString heading = "RodedeReza " + QString::number(page.spots.front().SpotNum);
    // Three spots in three positions read "1, 2 & 3": at index 1, 2 < 3 gives the comma, and at
    // index 2, 3 < 3 fails and gives the ampersand.
    for (std::size_t index = 1; index < page.spots.size(); ++index)
        heading += (index + 1 < page.positions ? ", " : " & ") + QString::number(page.spots[index].SpotNum);
    return {heading + " Cue Sheet", {.font = {35}, .align = Qt::AlignCenter, .fill = QColor(224, 170, 40)}};
}

PDFTable pictureAndTitles(const FrontPage& page)
{
    const PDFStyle style{.font = {20}, .align = Qt::AlignCenter, .padding = {0, 6, 0, 6}};
    PDFTable titles(page.width / 2);
    titles.AddRow(75, {{page.show.Title, style}})
        .AddRow(75, {{page.show.Venue, style}})
        .AddRow(75, {{page.show.Location, style}})
        .AddRow(70, {{page.show.CueVersionDesc, style}});

    return PDFTable::withEqualColumns(page.width, 2)
        .AddRow(FrontPage::pictureHeight,
                {{page.picture, {.align = Qt::AlignCenter}}, nested(titles, Qt::AlignTop)});
}

qreal positionWidth(const FrontPage& page)
{
    // A lone spot on a sheet for three still gets one third of the width.
    return page.width / qreal(page.positions);
}

PDFTable operatorBlock(const FrontPage& page, const Spot& spot)
{
    PDFTable block(positionWidth(page));
    // With a single position the sheet heading already names the spot.
    if (page.positions > 1)
        block.AddRow(0, {text("SPOT " + QString::number(spot.SpotNum), {20}, Qt::AlignCenter)});
    return block.addSpacer(5)
        .AddRow(0, {text("Operator : " + spot.Operator + "    Location : " + spot.Location, {12}, topCentre)})
        .addSpacer(5)
        .AddRow(0, {text("Fixture : " + spot.Fixture, {12}, topCentre)});
}

PDFTable frameBlock(const FrontPage& page, const Spot& spot)
{
    const qreal width = positionWidth(page);
    // The five inner columns add up to 320 and stand in the middle. Half of the rest goes to the
    // first column, and the other half is left to an unlisted seventh. A share of 551 gives
    // margins of 115.5; a share below 320 would make the first width negative.
    PDFTable block(width, {(width - 320) / 2, 100, 50, 20, 100, 50});

    const auto addRow = [&block](const QString& leftName, const QString& left, const QString& rightName,
                                 const QString& right) {
        const PDFStyle name{.align = Qt::AlignRight | Qt::AlignVCenter};
        // The value columns are just 50 wide, so a long colour name is made smaller instead of
        // making the row higher.
        const PDFStyle value{.align = middleLeft, .fit = PDFText::Fit::Shrink};
        block.AddRow(0, {{},
                         {leftName + " : ", name},
                         {u' ' + left, value},
                         {},
                         {rightName + " : ", name},
                         {u' ' + right, value}});
    };
    addRow("Frame 1", spot.ColFrame1, "Frame 4", spot.ColFrame4);
    addRow("Frame 2", spot.ColFrame2, "Frame 5", spot.ColFrame5);
    addRow("Frame 3", spot.ColFrame3, "Frame 6", spot.ColFrame6);
    addRow("Int. Frost", Globals::spotdict::IFrosts.name(spot.IFrostOpt), "Order",
           Globals::spotdict::Orders.name(spot.Order));
    return block;
}

PDFTable notesBlock(const FrontPage& page, const Spot& spot)
{
    return PDFTable(positionWidth(page)).AddRow(65, {text(spot.Notes, {12}, topCentre)});
}

// Each block function must build its table positionWidth() wide, the width of the columns made
// here. Spots fill the positions from the left, and positions without a spot get no cell.
PDFCell forEachSpot(const FrontPage& page, PDFTable (*block)(const FrontPage&, const Spot&))
{
    std::vector<PDFCell> cells;
    for (const Spot& spot : page.spots)
        cells.push_back(nested(block(page, spot)));
    return nested(PDFTable::withEqualColumns(page.width, page.positions).AddRow(0, std::move(cells)));
}

PDFTable creativeTeam(const FrontPage& page)
{
    const bool wide = page.positions > 1;
    const auto member = [wide](const char* role, const QString& name) {
        // The parentheses are needed: `role + " : "` would try to add two character pointers,
        // which does not compile.
        return text(role + (" : " + name), {12, PDFFont::Face::Medium}, wide ? Qt::AlignCenter : middleLeft);
    };
    const Shows& show = page.show;
    // The order matters, because the layouts below pick members by index. In two columns the
    // lighting designers stand on the left and the production staff on the right; in three columns
    // the same order runs along two rows.
    const std::array team{
        member("Lighting Designer", show.LD),     member("Producer", show.Producer),
        member("Associate LD", show.AssociateLD), member("Programmer", show.Programmer),
        member("Assistant LD", show.AssistantLD), member("Production LX", show.ProductionLX)};

    if (wide) {
        return PDFTable::withEqualColumns(page.width, 3)
            .addSpacer(7)
            .AddRow(25, {team[0], team[1], team[2]})
            .addSpacer(7)
            .AddRow(25, {team[3], team[4], team[5]})
            .addSpacer(10);
    }
    return PDFTable::withEqualColumns(page.width, 2)
        .AddRow(35, {team[0], team[1]})
        .AddRow(35, {team[2], team[3]})
        .AddRow(35, {team[4], team[5]});
}

} // namespace

PDFTable FrontPage::table() const
{
    struct Row
    {
        qreal spaceAbove;
        qreal minimumHeight;
        PDFCell cell;
    };
    // An empty cell filled with black. The row's minimum height of 2 makes it a visible line.
    const PDFCell rule{{}, {.fill = Qt::black}};
    const Row rows[]{
        {0, 0, sheetHeading(*this)},
        {3.15, 0, nested(pictureAndTitles(*this))},
        {5, 2, rule},
        {15, 0, sectionHeading("- OPERATOR INFORMATION - ")},
        {0, 36, forEachSpot(*this, operatorBlock)},
        {10, 2, rule},
        {10, 0, sectionHeading(" - FRAME INFOMATION - ")},
        {8, 0, forEachSpot(*this, frameBlock)},
        {15, 2, rule},
        {10, 0, sectionHeading(" - SPOT NOTES - ")},
        {3, 0, forEachSpot(*this, notesBlock)},
        {5, 2, rule},
        {7, 0, sectionHeading(" - CREATIVE TEAM - ")},
        {3, 0, nested(creativeTeam(*this))},
        {3, 2, rule},
        {7, 5, text(versionLine, {10}, topCentre)},
    };

    PDFTable page(width);
    for (const Row& row : rows)
        page.addSpacer(row.spaceAbove).AddRow(row.minimumHeight, {row.cell});
    return page;
}
