/*
 * Checks what the print job writes, from the text of a single cue line up to whole PDF files that
 * are read back. A test loads a sample show, changes it, runs makeVersion() and compares names,
 * document properties, text, pictures and positions. The cue model is built from the stored show
 * at its first use, so spots and characters are changed and stored before header(), detail() or
 * model() is called. Changes to the model itself are made after that, and reach the sheets without
 * being stored.
 */
#include "JobTest.h"
#include "pdf/jobs/SheetRows.h"
#include "pdf/jobs/SheetSet.h"
#include "platform/Images.h"

#include <QRegularExpression>

namespace {

using testing::ElementsAre;
using SheetsTest = JobTest;

// Needed because the texts are QStrings, which gMock's HasSubstr does not take. The empty
// description lets gMock word a failure from the matcher's name and its argument.
MATCHER_P(Reads, part, "")
{
    return arg.contains(part);
}

// Returns the whole matches from left to right without overlaps, whatever groups the pattern has.
// Order and repeats survive, so comparing the list with an expected one also finds a row that is
// printed twice or in the wrong place.
QStringList allMatches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured();
    return found;
}

TEST(CueLineTest, TextsAreSizedToTheirColumns)
{
    const CharacterNames names({{.ID = 4, .Name = "The Right Honourable Lady Bracknell"}});
    // With no action of its own and no time, the cue reads "OFF". The other texts are longer than
    // their columns or need padding: the name is cut to 30 characters, the location to 20, the
    // intensity to 4, and the notes to 100 after their label.
    CueDetail detail{.CueType = CueState::Active,
                     .CharID = 4,
                     .Intensity = "100.5%",
                     .Size = "H+S",
                     .SpotFrame = 3,
                     .Location = "Top of the stairs, stage left",
                     .Notes = longText(150)};
    const CueLine line = CreatePDFCueLine(detail, names);
    EXPECT_THAT((QStringList{line.character, line.action, line.intensity, line.size, line.frame,
                             line.location, line.notes}),
                ElementsAre("The Right Honourable Lady Brac", "OFF             ", "100.", "H+S  ", "3",
                            "Top of the stairs, s", "Notes: " + longText(100)));

    // Two values are words instead of durations: 0 gives "OFF" and 999 gives "ON". Others get an
    // "s" and are then fitted to four characters, so 5 is padded to "5s  " while 1000 becomes
    // "1000s" and loses its "s".
    for (const auto& [seconds, text] :
         {std::pair{0, "OFF "}, {999, "ON  "}, {5, "5s  "}, {120, "120s"}, {1000, "1000"}}) {
        detail.Time = seconds;
        EXPECT_EQ(CreatePDFCueLine(detail, names).time, text);
    }
}

TEST_F(SheetsTest, FiveSpotsGiveTwelveFilesNamedAfterTheirFirstSpots)
{
    loadSampleShow({.spots = 5}).CueVersion = 6;
    // The last spot moves from 5 to 8 first, which frees number 5 for the spot before it. In the
    // other order two spots would share a number for a while. The spots end up as 1, 2, 3, 5 and
    // 8.
    for (const auto& [position, number] : {std::pair{4, 8}, {3, 5}}) {
        Globals::CurrentSpots[position].SpotNum = number;
        Globals::CurrentSpots[position].UpdateSpotDB(db());
    }
    makeVersion(allFormats);

    struct Expected
    {
        QString name;
        QString title;
        QString size;
        QString start;
    };
    const QString a4 = "595 x 842 pts (A4)";
    const QString a3 = "1191 x 842 pts (A3)";
    const QString wide = "1674 x 842 pts";
    // Spots are grouped by position, not by number: pairs are 1 and 2, 3 and 5, and 8 alone;
    // threes are 1 to 3, then 5 and 8; the cheat sheets hold 1, 2, 3, 5 and then 8. That makes 5 +
    // 3 + 2 + 2 = 12 files. A title gives the first and last number, so "1 - 5" covers four spots.
    const Expected files[]{
        {"Show1_Spot1_Cues_v7.pdf", "Spot 1", a4, "RodedeReza 1 Cue Sheet"},
        {"Show1_Spot2_Cues_v7.pdf", "Spot 2", a4, "RodedeReza 2 Cue Sheet"},
        {"Show1_Spot3_Cues_v7.pdf", "Spot 3", a4, "RodedeReza 3 Cue Sheet"},
        {"Show1_Spot5_Cues_v7.pdf", "Spot 5", a4, "RodedeReza 5 Cue Sheet"},
        {"Show1_Spot8_Cues_v7.pdf", "Spot 8", a4, "RodedeReza 8 Cue Sheet"},
        {"Show1_Spot1_multi2_Cues_v7.pdf", "Spots 1 - 2", a3, "RodedeReza 1 & 2 Cue Sheet"},
        {"Show1_Spot3_multi2_Cues_v7.pdf", "Spots 3 - 5", a3, "RodedeReza 3 & 5 Cue Sheet"},
        {"Show1_Spot8_multi2_Cues_v7.pdf", "Spot 8", a3, "RodedeReza 8 Cue Sheet"},
        {"Show1_Spot1_multi3_Cues_v7.pdf", "Spots 1 - 3", wide, "RodedeReza 1, 2 & 3 Cue Sheet"},
        {"Show1_Spot5_multi3_Cues_v7.pdf", "Spots 5 - 8", wide, "RodedeReza 5, 8 Cue Sheet"},
        {"Show1_Spot1_multi4_Cheat_v7.pdf", "Cheat Sheets 1 - 5", a4, "Cheat Sheets 1 - 5 Sample Leeds"},
        {"Show1_Spot8_multi4_Cheat_v7.pdf", "Cheat Sheet 8", a4, "Cheat Sheet 8 Sample Leeds"},
    };
    // Hidden files count too, so a leftover under a dotted name would also be noticed.
    EXPECT_EQ(folder(7).entryList(QDir::Files | QDir::Hidden).size(), std::ssize(files));

    for (const Expected& file : files) {
        SCOPED_TRACE(qPrintable(file.name));
        const PdfReader pdf = sheet(file.name);
        pdf.expectSound();
        EXPECT_EQ(pdf.text().left(file.start.size()), file.start);

        const QMap<QString, QString> info = pdf.info();
        const char* subject = file.name.contains("Cheat") ? "Follow Spot Cheat Sheet " : "Follow Spot Cues ";
        EXPECT_THAT((QStringList{info["Title"], info["Page size"], info["Subject"], info["Author"],
                                 info["Creator"], info["Producer"]}),
                    ElementsAre(file.title, file.size, subject, "Lumivane", "Lumivane-1.1.4", "Lumivane"));
    }
}

TEST_F(SheetsTest, SheetsWrittenSideBySideReadAsThoseWrittenOneAtATime)
{
    loadSampleShow({.spots = 7, .cues = 120, .scenes = 6}).CueVersion = 1;
    // Takes the set through its steps by hand, since makeVersion() has no way to choose the number
    // of threads. The sheets have to be placed before they are read, because the reading looks in
    // the folder of version 1.
    const auto write = [this](int threads) {
        SheetSet sheets(show(), model(), [] {});
        for (const SheetFormat format : sheetFormats)
            sheets.CreatePDFs(format);
        sheets.write(threads);
        sheets.place();
        sheets.keep();

        QMap<QString, QStringList> texts;
        for (const QString& name : folder(1).entryList(QDir::Files)) {
            // The printed time is replaced because the two runs may fall in different minutes.
            for (QString page : PdfReader(folder(1).filePath(name)).pages())
                texts[name] << page.replace(QRegularExpression(R"(\d\d/\d\d/\d\d @ \d\d:\d\d)"), "then");
        }
        // Without this the second run could be compared with sheets that the first one left.
        folder(1).removeRecursively();
        return texts;
    };

    const QMap<QString, QStringList> oneAtATime = write(1);
    // Seven spots make 7 single sheets, 4 for pairs, 3 for threes and 2 cheat sheets. The count
    // also keeps the comparison below from passing on two empty maps.
    EXPECT_EQ(oneAtATime.size(), 7 + 4 + 3 + 2);
    EXPECT_EQ(write(6), oneAtATime);
}

TEST_F(SheetsTest, EveryActiveCueIsOnItsSheetsOnceAndInOrder)
{
    constexpr int cues = 150;
    loadSampleShow({.spots = 3, .cues = cues, .scenes = 6, .characters = 1});
    Globals::CurrentCharacters[0].Name = "Zoë Šimić";
    Globals::CurrentCharacters[0].UpdateCharacterDB(db());
    // The suffix sets cue numbers apart from the other digits on a page, so the pattern below
    // finds nothing else.
    for (int cue = 1; cue <= cues; ++cue)
        header(cue).UserNumber = QString("%1.5A").arg(cue); // Not stored, and printed all the same.
    makeVersion(allFormats);

    const std::tuple<QString, QList<int>, bool> files[]{
        {"Show1_Spot2_Cues_v1.pdf", {2}, true},
        {"Show1_Spot1_multi2_Cues_v1.pdf", {1, 2}, true},
        {"Show1_Spot3_multi2_Cues_v1.pdf", {3}, true},
        {"Show1_Spot1_multi3_Cues_v1.pdf", {1, 2, 3}, true},
        {"Show1_Spot1_multi4_Cheat_v1.pdf", {1, 2, 3}, false},
    };
    for (const auto& [name, spots, withNotes] : files) {
        QStringList expected;
        for (int cue = 1; cue <= cues; ++cue) {
            // 150 cues in 6 scenes are 25 to a scene. Cue 26 leaves a remainder of 1 and opens
            // scene 26 / 25 + 1 = 2.
            if (cue % 25 == 1)
                expected << QString("Scene %1").arg(cue / 25 + 1);
            QStringList names;
            QStringList notes;
            for (const int spot : spots) {
                if (detail(cue, spot).CueType == CueState::Active) {
                    names << "Zoë Šimić";
                    notes << detail(cue, spot).Notes;
                }
            }
            // A cue in which none of the sheet's spots is active has no row. Otherwise the number
            // comes first, then the names of the active spots, then their notes; cheat sheets
            // leave the notes out.
            if (!names.isEmpty())
                expected << header(cue).UserNumber << names << (withNotes ? notes : QStringList());
        }

        const QStringList pages = sheet(name).pages();
        // Several pages are required so that the check also covers rows on both sides of a page
        // break.
        EXPECT_GE(pages.size(), 4);
        EXPECT_EQ(allMatches(pages.join(u' '), R"(Scene \d+|\d+\.5A|Zoë Šimić|Note c\d+ s\d)"), expected)
            << qPrintable(name);
    }
}

TEST_F(SheetsTest, RowsShowWhatEachSpotDoes)
{
    loadSampleShow({.spots = 2, .cues = 3, .scenes = 1});
    // Used for the spots that do something; with Time 3 and SpotFrame 4 it prints as the "4 3s"
    // inside `block`.
    const CueDetail pickUp{.CueType = CueState::Active,
                           .CharID = Globals::CurrentCharacters[1].ID,
                           .Actions = "PICK UP",
                           .Intensity = "80%",
                           .Size = "WHOLE", // Wider than its column.
                           .Time = 3,
                           .SpotFrame = 4,
                           .Location = "DSL"};
    const CueDetail goesOn{.CueType = CueState::Continuation, .Actions = "FOLLOW", .Notes = "unseen"};
    // copy() writes into its argument, so these lines fill the cues. Cue 1 has only spot 2 active,
    // cue 2 has neither spot, and cue 3 has both.
    goesOn.copy(detail(1, 1));
    pickUp.copy(detail(1, 2));
    goesOn.copy(detail(2, 1));
    goesOn.copy(detail(2, 2));
    pickUp.copy(detail(3, 1));
    pickUp.copy(detail(3, 2));
    detail(3, 2).Notes = "Go on the door";
    makeVersion(formatBit(SheetFormat::TwoSpots) | formatBit(SheetFormat::CheatSheet));

    const PdfReader cueSheet = sheet("Show1_Spot1_multi2_Cues_v1.pdf");
    const QString headings = "Character Action % S F T Location ";
    const QString block = "Character 2 PICK UP 80% WHOLE 4 3s DSL ";
    // Cue 2 is missing because both spots merely continue, and the continuation's "unseen" never
    // appears. Cue 3 prints the label "Notes: " for both spots although only the second has a
    // note, whereas cue 1, with no note from an active spot, has no such label.
    EXPECT_THAT(cueSheet.pages().at(1),
                Reads("Spots 1 - 2 Sample Version: Tech (1) Q " + headings + headings + "Scene 1 1 " + block
                      + "3 " + block + block + "Notes: Notes: Go on the door Lumivane"));
    // The page is 1191 points wide, so the note of spot 2 has to begin to the right of 595, in
    // that spot's own half.
    EXPECT_GT(cueSheet.boxOf("door", 2).left(), 1191 / 2);

    const PdfReader cheatSheet = sheet("Show1_Spot1_multi4_Cheat_v1.pdf");
    EXPECT_THAT(cheatSheet.text(), Reads("LX Q 1 Operator 1 Bridge 1 2 Operator 2 Bridge 2 Scene 1 "
                                         "1 Character 2 3 Character 2 Character 2 Lumivane"));
}

TEST_F(SheetsTest, SceneBarsTakeTheirTypesColourAndBreakThePageEarly)
{
    loadSampleShow({.spots = 1, .cues = 0, .scenes = 26});
    const QColor amber(192, 136, 40);
    const QColor blue(22, 131, 255);
    // Types 4 and 9 lie just outside the blue types 5 and 8, so a limit that slips by one changes
    // a colour here.
    const std::pair<int, QColor> types[]{{0, amber}, {1, {28, 131, 59}}, {4, amber},
                                         {5, blue},  {8, blue},          {9, amber}};
    for (std::size_t index = 0; index < std::size(types); ++index) {
        // With no cues in the show, the first six rows are the first six scenes, and an index
        // serves as the scene's position.
        Scenes& scene = model().GetIDdict<Scenes>(model().row(int(index)).id);
        scene.Type = types[index].first;
        scene.Name = QString("Type%1").arg(scene.Type);
    }
    makeVersion(formatBit(SheetFormat::OneSpot));

    const PdfReader pdf = sheet("Show1_Spot1_Cues_v1.pdf");
    const QImage page = pdf.render(2);
    // The box is in points and the image is read at the same coordinates, so the rendering has one
    // pixel to a point. The name "Type" plus number finds the bar, and the colour is taken at the
    // height of its middle.
    for (const auto& [type, colour] : types)
        EXPECT_EQ(page.pixelColor(50, int(pdf.boxOf(QString("Type%1").arg(type), 2).center().y())), colour)
            << type;

    // The next bar would begin at 811 and the last begins at 781, where there is room for two of them.
    EXPECT_THAT(pdf.pages(), ElementsAre(testing::_, Reads("Scene 25 Lumivane"), Reads("Location Scene 26")));
}

TEST_F(SheetsTest, TheFrontPagePresentsShowAndSpots)
{
    loadSampleShow({.spots = 2}).Producer = "Pat";
    Spot& second = Globals::CurrentSpots[1];
    // Only the second spot differs, so one page shows both readings: frost "n/a" and order "1->6"
    // for the first, "OUT" and "6->1" for the second. The carriage return in the note has to print
    // as a space.
    second.IFrostOpt = 2;
    second.Order = 1;
    second.Notes = "Mind the\rladder";
    second.UpdateSpotDB(db());

    makeVersion(formatBit(SheetFormat::TwoSpots));
    const PdfReader plain = sheet("Show1_Spot1_multi2_Cues_v1.pdf");
    const QString frames = "Frame 1 : L201 Frame 4 : R33 Frame 2 : L202 Frame 5 : R60 Frame 3 : L152 Frame 6 "
                           ": R132 Int. Frost : ";
    // Roles without a name still print their label, as "Associate LD : " does.
    EXPECT_THAT(plain.pages().first(),
                Reads("Sample The Lyric Leeds Tech - OPERATOR INFORMATION - "
                      "SPOT 1 Operator : Operator 1 Location : Bridge 1 Fixture : 2.5 kW HMI "
                      "SPOT 2 Operator : Operator 2 Location : Bridge 2 Fixture : 2.5 kW HMI "
                      "- FRAME INFOMATION - "
                      + frames + "n/a Order : 1->6 " + frames + "OUT Order : 6->1 "
                      + "- SPOT NOTES - Mind the ladder - CREATIVE TEAM - Lighting Designer : Ada Lamp "
                        "Producer : Pat Associate LD : Programmer : Assistant LD : Production LX : "
                        "Version: Tech (1) created on "));
    EXPECT_EQ(plain.pictures(1).size(), 1) << "only the logo";

    // The picture is twice as wide as high, and both printed sizes keep that shape: 580 by 290 on
    // the wide sheet, and 191 by 95 on the single one, where half of 191 loses its fraction. The
    // second run gives version 2, hence the new file names.
    show().ImageLandscape = Png::encode(Globals::DummyPicture().scaled(1000, 500));
    makeVersion(formatBit(SheetFormat::OneSpot) | formatBit(SheetFormat::TwoSpots));
    EXPECT_EQ(sheet("Show1_Spot1_Cues_v2.pdf").pictures(1).first(), QSize(191, 95));
    EXPECT_EQ(sheet("Show1_Spot1_multi2_Cues_v2.pdf").pictures(1).first(), QSize(580, 290));
}

TEST_F(SheetsTest, FullLengthTextsKeepClearOfEachOtherAndOfTheFooter)
{
    constexpr int cues = 30;
    Shows& show = loadSampleShow({.spots = 4, .cues = cues, .scenes = 3, .characters = 1});
    for (QString* text : {&show.Title, &show.Venue, &show.Location, &show.Producer, &show.AssociateLD,
                          &show.AssistantLD, &show.Programmer, &show.ProductionLX})
        *text = longText(70);
    // Capitals take more width than small letters, so upper case is used wherever a text has to
    // strain its space.
    show.LD = longText(70).toUpper();
    show.ImageLandscape = Png::encode(Globals::DummyPicture().scaled(1000, 800));
    for (Spot& spot : Globals::CurrentSpots) {
        spot.Operator = spot.Location = spot.Fixture = longText(30);
        // One long paragraph and four short lines test the notes' limits in width and in height.
        spot.Notes = longText(250) + "\na\nb\nc\nd";
        // The frames are pointers to members, so one loop fills each colour of the spot.
        for (const auto frame : Spot::colourFrames)
            spot.*frame = "WM+201";
        spot.UpdateSpotDB(db());
    }
    Globals::CurrentCharacters[0].Name = longText(30);
    Globals::CurrentCharacters[0].UpdateCharacterDB(db());

    model().GetIDdict<Scenes>(model().row(0).id).Name = longText(200);
    for (int cue = 1; cue <= cues; ++cue) {
        for (int spot = 1; spot <= 4; ++spot) {
            CueDetail& full = detail(cue, spot);
            full.Actions = full.Intensity = full.Size = full.Location = longText(30).toUpper();
            full.Notes = longText(100).toUpper();
        }
    }
    // A number of ten characters must still print whole, as the search below shows; the 40
    // characters given to cue 3 only have to stay clear of their neighbours.
    header(1).UserNumber = "1001.505AB";
    header(3).UserNumber = longText(40);
    detail(cues, 1).Notes = QString("x\n").repeated(50);
    makeVersion(allFormats, longText(60));

    // With four spots, the first sheet of each format has its full number of columns, which leaves
    // the least room.
    for (const char* name : {"Show1_Spot1_Cues_v1.pdf", "Show1_Spot1_multi2_Cues_v1.pdf",
                             "Show1_Spot1_multi3_Cues_v1.pdf", "Show1_Spot1_multi4_Cheat_v1.pdf"}) {
        SCOPED_TRACE(name);
        expectTidyPages(sheet(name));
        // The spaces in the pattern prove that the number is neither cut nor run into the text
        // beside it.
        EXPECT_THAT(sheet(name).text(), Reads(" 1001.505AB "));
    }
    const PdfReader cheatSheet = sheet("Show1_Spot1_multi4_Cheat_v1.pdf");
    // The dash in "1 - 4" stands at the same height as "Cheat" only while the title fits on one
    // line.
    EXPECT_EQ(cheatSheet.boxOf("-", 2).top(), cheatSheet.boxOf("Cheat", 2).top())
        << "the header's title wraps";
}

} // namespace
