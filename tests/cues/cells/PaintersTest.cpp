/*
 * Paints cells into images and checks their pixels: colours, the limits for long texts, buttons
 * against their hit tests, and kept drawings against fresh ones. The picture functions draw a cell
 * away from the origin on a magenta sheet, check that nothing around it was touched and return the
 * cell alone. Most layout tests then compare two such pictures through difference(), so they need
 * a plain cell that is alike in everything but the text in question. Colours and appearance are
 * global state and are set before a cell is drawn.
 */
#include "cues/cells/CallerCueNumContainer.h"
#include "cues/cells/CallerFullDetailContainer.h"
#include "cues/cells/CallerFullSpotContainer.h"
#include "cues/cells/CellCanvas.h"
#include "cues/cells/SceneRowCells.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Widgets.h"
#include "ui/common/Drawing.h"

#include <QPainter>
#include <QPixmapCache>

namespace {

using PaintersTest = AppTest;

// A colour that stands out from those of the cells, so pixels left unpainted can be recognised.
const QColor untouched = Qt::magenta;

// Draws a cell away from the origin, and makes sure that it stays inside its own size.
QImage picture(QSize size, const std::function<void(QPainter&, QPoint)>& draw)
{
    const QRect cell({30, 20}, size);
    // Leaves a border on all four sides: 30 pixels on the left, 60 on the right, 20 above and 40
    // below.
    QImage blank(size + QSize(90, 60), QImage::Format_RGB32);
    blank.fill(untouched);

    QImage sheet = blank;
    QPainter painter(&sheet);
    draw(painter, cell.topLeft());
    QImage result = sheet.copy(cell);
    // Uses the cell's own painter on purpose. If the cell left a shift or a clip behind, this fill
    // misses part of the cell and the sheet no longer equals the blank one.
    painter.fillRect(cell, untouched);
    EXPECT_TRUE(sheet == blank) << "The cell drew outside itself, or left the painter changed.";
    return result;
}

QImage picture(const CueDetail& detail)
{
    return picture(CallerFullDetailContainer::size, [&](QPainter& painter, QPoint corner) {
        CallerFullDetailContainer::DrawMeSmall(painter, corner, detail);
    });
}

QImage picture(const CueHeader& header, const QString& selected = {})
{
    return picture(CallerCueNumContainer::size, [&](QPainter& painter, QPoint corner) {
        CallerCueNumContainer::DrawMeSmall(painter, corner, header, selected);
    });
}

QImage picture(const Spot& spot)
{
    return picture(CallerFullSpotContainer::size, [&](QPainter& painter, QPoint corner) {
        CallerFullSpotContainer::DrawMeSmall(painter, corner, spot);
    });
}

// The smallest rectangle around the pixels in which two pictures differ.
QRect difference(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle and grows by one pixel at a time; for equal pictures it stays
    // null.
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// One pixel of exactly this colour is enough, so blended edges of letters do not count.
bool holds(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST_F(PaintersTest, DetailTakesTheColourOfItsStateAndStaysLegible)
{
    using enum INT_Config::Colours;
    const struct
    {
        INT_Config::Colours option;
        bool dark;
        CueState state;
        // Written without alpha, which QColor ignores when it is made from a QRgb.
        QRgb ground;
        // Left out for the states that show no texts. There a cell with an action must look just
        // like one with a note. Where it is given, it goes with the ground and not with the
        // appearance: the light grey of dark monochrome gets black letters.
        std::optional<QColor> ink;
    } cases[]{
        {Default, false, CueState::Active, 0x9DDBFE, Qt::black},
        {Default, false, CueState::Continuation, 0xFEFEFE},
        {Default, false, CueState(7), 0xD8D2D2},
        {Default, true, CueState::Active, 0x1B7FFE, Qt::white},
        {Default, true, CueState::Continuation, 0xB2B3B3},
        {Default, true, CueState::NotActive, 0x838383},
        {Monochrome, false, CueState::Continuation, 0xD4D4D4},
        {Monochrome, true, CueState::Active, 0xD4D4D4, Qt::black},
        {Custom, false, CueState::Active, 0x000050, Qt::white},
    };
    for (const auto& [option, dark, state, ground, ink] : cases) {
        SCOPED_TRACE(QColor(ground).name().toStdString());
        // Replaces the whole configuration, so a custom colour does not last into another case.
        Globals::InterfaceConfig = {.CueColourOption = option};
        if (option == Custom)
            Globals::InterfaceConfig.CueActiveColour = ground;
        setDarkAppearance(dark);

        const QImage cell = picture(CueDetail{.CueType = state, .Actions = "FULL HEIGHT"});
        EXPECT_EQ(cell.pixelColor(4, 4), QColor(ground));
        if (ink)
            EXPECT_TRUE(holds(cell, CallerFullDetailContainer::actionBox, *ink));
        else
            EXPECT_TRUE(cell == picture(CueDetail{.CueType = state, .Notes = "left over"}));
    }
}

TEST_F(PaintersTest, LongTextsKeepToTheirOwnPlaces)
{
    // The line break is there to show that a text does not run on into a second line below its
    // place.
    const QString wide = "WWWWWWWWWW\nWWWWWWWWWWWWWWWWWWWWW";
    const CueDetail plain{.CueType = CueState::Active};
    // Neighbouring places touch but do not overlap: the intensity ends at x = 7 + 56 - 1 = 62 and
    // the size starts at 63.
    const std::pair<QString CueDetail::*, QRect> detailTexts[]{
        {&CueDetail::Actions, {0, 32, 249, 29}}, {&CueDetail::Intensity, {7, 62, 56, 25}},
        {&CueDetail::Size, {63, 62, 69, 25}},    {&CueDetail::Location, {12, 88, 237, 25}},
        {&CueDetail::Notes, {12, 114, 237, 25}},
    };
    for (const auto& [field, place] : detailTexts) {
        CueDetail detail = plain;
        detail.*field = wide;
        // Also fails if the text is not drawn at all, since QRect::contains is false for the null
        // rectangle of two equal pictures.
        EXPECT_TRUE(place.contains(difference(picture(plain), picture(detail)))) << place.top();
    }

    const std::pair<QString Spot::*, QRect> spotTexts[]{
        {&Spot::Operator, {17, 33, 127, 17}},
        {&Spot::Location, {17, 50, 127, 17}},
        {&Spot::ColFrame3, {159, 38, 37, 16}},
        {&Spot::ColFrame4, {211, 2, 38, 18}},
    };
    for (const auto& [field, place] : spotTexts) {
        Spot spot;
        spot.*field = wide;
        EXPECT_TRUE(place.contains(difference(picture(Spot{}), picture(spot)))) << place.top();
    }
}

TEST_F(PaintersTest, ALongActionIsCondensedWithinTheMarginsAndWhatStillCannotFitEndsInAnEllipsis)
{
    const auto cell = [](const QString& action) {
        return picture(CueDetail{.CueType = CueState::Active, .Actions = action});
    };
    // A single space gives the same cell without any ink for the action, which is what the other
    // pictures are measured against.
    const QImage blank = cell(" ");
    const auto ink = [&](const QString& action) { return difference(blank, cell(action)); };
    // The settings line starts a pixel inside its box; the action keeps that margin at both ends.
    const int margin = CallerFullDetailContainer::intensityBox.left() + 1;
    const QRect room{margin, 32, CallerFullDetailContainer::size.width() - 2 * margin, 29};

    const QString sentence = "PICK UP AND FOLLOW THROUGH THE CROWD TO CENTRE STAGE";
    // Adding one letter at a time passes through every stage, from a short text over a condensed
    // one to one that is cut.
    for (qsizetype length = 1; length <= sentence.size(); ++length)
        EXPECT_TRUE(room.contains(ink(sentence.left(length)))) << length;

    EXPECT_NEAR(ink("FULL").center().x(), 121, 2); // short ones stay where they were
    // Long enough to need condensing, so its ink must reach almost to both margins and not shrink
    // further than necessary.
    const QRect condensed = ink("PICK UP SLOWLY FROM THE LEFT WING");
    EXPECT_LE(condensed.left(), margin + 2);
    EXPECT_GE(condensed.right(), room.right() - 3);

    // An ellipsis, not a letter cut through: the last few columns of ink lie on the baseline only.
    const QImage cut = cell(sentence);
    const QRect whole = difference(blank, cut);
    // The last five columns of ink, from right() - 4 to right() inclusive.
    const QRect end(whole.right() - 4, whole.top(), 5, whole.height());
    // Measured within the strip, so its top counts from the top of the ink: low and at most four
    // pixels high means dots, whereas a letter would reach up higher.
    const QRect tail = difference(blank.copy(end), cut.copy(end));
    EXPECT_LE(tail.height(), 4);
    EXPECT_GT(tail.top(), whole.height() / 2);

    const QString endless = QString("PICK UP SLOWLY ").repeated(5);
    // The two differ only beyond the cut and must look alike, while a different beginning must
    // show. So the end is what gets dropped.
    EXPECT_TRUE(cell(endless + "LEFT") == cell(endless + "RIGHT"));
    EXPECT_FALSE(cell("DROP " + endless) == cell(endless));
}

TEST_F(PaintersTest, OnlyTheDesksCueIsGreen)
{
    // Samples the ground near the corner. Case and outer spaces do not matter, but the whole
    // number has to match, and an empty number matches nothing, not even an empty selection.
    const auto isGreen = [](const QString& number, const QString& selected) {
        return picture(CueHeader{.UserNumber = number}, selected).pixelColor(4, 4) == QColor(50, 205, 50);
    };
    EXPECT_TRUE(isGreen("12a", "12A"));
    EXPECT_TRUE(isGreen(" 12 ", "12"));
    EXPECT_FALSE(isGreen("12", "1"));
    EXPECT_FALSE(isGreen("", ""));
}

// A painted button has a dark outline, which must be the very edge of what its hit test answers for.
void expectPaintedWhereHit(const QImage& cell, const auto& buttons, const auto& ClickedUs)
{
    for (const auto& button : buttons) {
        const QRect box = button.box;
        const QPoint middle = box.center();
        // QRect::right() and bottom() are the last pixels inside: a box from x = 10 with a width
        // of 20 has right() at 29, and 30 is already outside. Each edge is paired with the step
        // that leads out of the box.
        const std::pair<QPoint, QPoint> edges[]{{{box.left(), middle.y()}, {-1, 0}},
                                                {{box.right(), middle.y()}, {1, 0}},
                                                {{middle.x(), box.top()}, {0, -1}},
                                                {{middle.x(), box.bottom()}, {0, 1}}};
        for (const auto& [edge, outward] : edges) {
            EXPECT_LT(cell.pixelColor(edge).lightness(), 80) << button.caption;
            EXPECT_GT(cell.pixelColor(edge + outward).lightness(), 150) << button.caption;
            // The hit test has to change at the same pixel as the paint: the button's name on the
            // outline, nothing one step further.
            EXPECT_EQ(ClickedUs(edge), button.name);
            EXPECT_EQ(ClickedUs(edge + outward), std::nullopt);
        }
    }
}

TEST_F(PaintersTest, ButtonsLieWhereTheyAreHit)
{
    // The ground differs from state to state, but the buttons must be there and in the same place
    // in each.
    for (const CueState state : {CueState::Active, CueState::Continuation, CueState::NotActive}) {
        expectPaintedWhereHit(picture(CueDetail{.CueType = state}), CallerFullDetailContainer::buttons,
                              CallerFullDetailContainer::ClickedUs);
    }
    expectPaintedWhereHit(picture(CueHeader{}), CallerCueNumContainer::buttons,
                          CallerCueNumContainer::ClickedUs);

    EXPECT_EQ(CallerCueNumContainer::ClickedUs({72, 66}), CueNumControl::CueNumText);
    EXPECT_EQ(CallerCueNumContainer::ClickedUs({40, 15}), std::nullopt);
    EXPECT_TRUE(CallerCueNewContainer::ClickedUs({84, 41}));
    EXPECT_FALSE(CallerCueNewContainer::ClickedUs({10, 42}));
}

// A card is kept between repaints, so it must be drawn again whenever something on it changes.
TEST_F(PaintersTest, AKeptSpotCardShowsWhatItsSpotHoldsNow)
{
    const Spot spot{.SpotNum = 3, .Operator = "Ann", .ColFrame2 = "L202"};
    const QImage first = picture(spot);
    // Alters one field of a copy, so each card differs from the first in a single respect.
    const auto changed = [&spot](const auto& change) {
        Spot other = spot;
        change(other);
        return other;
    };
    const Spot changes[]{
        changed([](Spot& s) { s.SpotNum = 4; }),      changed([](Spot& s) { s.Operator = "Bob"; }),
        changed([](Spot& s) { s.Location = "FOH"; }), changed([](Spot& s) { s.ColFrame6 = "R60"; }),
        changed([](Spot& s) { s.Order = 1; }),        changed([](Spot& s) { s.IFrostOpt = 1; }),
    };
    for (const Spot& other : changes) {
        // Drawn again before every change, so a card of the unchanged spot is there to be mixed up
        // with the next one.
        EXPECT_EQ(picture(spot), first);
        const QImage kept = picture(other);
        EXPECT_NE(kept, first);
        // Makes the next picture a fresh one. A stale card would equal the first picture or differ
        // from this fresh one.
        QPixmapCache::clear();
        EXPECT_EQ(kept, picture(other));
    }

    setDarkAppearance(true);
    const QImage dark = picture(spot);
    QPixmapCache::clear();
    EXPECT_EQ(dark, picture(spot));
    EXPECT_NE(dark, first);
}

// Cell texts keep their layouts from one repaint to the next; they must look as the painter draws them.
TEST_F(PaintersTest, CellTextsLookAsThePainterDrawsThem)
{
    const QSize cell = CallerFullDetailContainer::size;
    // Covers what could upset a kept layout: outer spaces, a line break, right-to-left script
    // mixed with Latin, and no text at all.
    const struct
    {
        QPointF at;
        QString text;
        int size;
        bool centred;
    } lines[]{
        {{7, 5}, "Character 14", 18, true},
        {{8, 62}, "I: 50%", 14, false},
        {{197, 62}, "  T: OFF ", 14, false},
        {{12, 116}, "Note with\na line end", 14, false},
        {{12, 90}, "\u05E9\u05DC\u05D5\u05DD and more", 14, false},
        {{7, 35}, "\u0645\u0631\u062D\u0628\u0627 FOLLOW", 18, true},
        {{12, 90}, "", 14, false},
    };
    // At a ratio of 2 the image has twice the pixels each way, while the positions stay in logical
    // units.
    for (const qreal pixelRatio : {1.0, 2.0}) {
        for (const auto& [at, text, size, centred] : lines) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(pixelRatio));
            QImage cached(cell * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            cached.setDevicePixelRatio(pixelRatio);
            cached.fill(Qt::white);
            QImage painted = cached;
            {
                // Each painter has a block of its own, so it has finished with its image before
                // the two are compared.
                QPainter painter(&cached);
                // Twice, so that the second is drawn from what the first laid out.
                for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0)}) {
                    // Wipes out the first drawing, so only the second, one pixel further right, is
                    // left to compare.
                    painter.fillRect(cached.rect(), Qt::white);
                    CellCanvas canvas(painter, {corner, cell});
                    canvas.setText(Qt::black, size);
                    centred ? canvas.centredText(text, at) : canvas.text(text, at);
                }
            }
            {
                QPainter painter(&painted);
                // Matches the corner (1, 0) of the second drawing.
                painter.translate(1, 0);
                painter.setFont(Appearance::font(size));
                painter.setPen(Qt::black);
                // MyStringDraw is handed the line break already turned into a space; the canvas
                // has to manage that by itself.
                Globals::MyStringDraw(painter, cell, QString(text).replace('\n', ' '), at.x(), at.y(),
                                      centred, false);
            }
            EXPECT_EQ(cached, painted);
        }
    }
}

TEST_F(PaintersTest, SceneBandTakesTheMiddleHalfAndIsOpenToTheRight)
{
    const QImage row = picture({600, 172}, [](QPainter& painter, QPoint corner) {
        CallerFullSceneContainer::DrawMyInfo(painter, {corner, QSize(600, 172)}, {.Name = "The Ball"});
    });
    // A quarter of 172 is 43, so the band runs from y = 43 to 128: its outline is at 43, and 129
    // is already outside.
    EXPECT_EQ(row.pixelColor(300, 41), untouched);
    EXPECT_EQ(row.pixelColor(300, 43), Qt::black);
    // The last column shows the fill and no outline, so the band can run on to the right.
    EXPECT_EQ(row.pixelColor(599, 86), QColor(168, 168, 168));
    EXPECT_EQ(row.pixelColor(300, 129), untouched);
    EXPECT_TRUE(holds(row, {20, 66, 100, 30}, Qt::black));
}

} // namespace
