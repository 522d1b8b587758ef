/*
 * Builds a show in the database from a few counts: first the show, then its spots and characters,
 * then the scenes with their cues and one detail for each cue and spot. A record is stored before
 * those that refer to it, because they carry its ID. The content follows from the running numbers
 * alone, and all of it is written in one transaction.
 */
#include "samples/SampleShow.h"

#include "platform/Database.h"

#include <array>
#include <vector>

namespace {

QString numbered(const char* text, int number)
{
    return QString(text).arg(number);
}

Spot sampleSpot(RowId showID, int number)
{
    return {.ShowID = showID,
            .SpotNum = number,
            .Operator = numbered("Operator %1", number),
            .Fixture = "2.5 kW HMI",
            .Location = numbered("Bridge %1", number),
            .ColFrame1 = "L201",
            .ColFrame2 = "L202",
            .ColFrame3 = "L152",
            .ColFrame4 = "R33",
            .ColFrame5 = "R60",
            .ColFrame6 = "R132",
            .Email = numbered("spot%1@theatre.example", number)};
}

// Derives the content from cue + spot. A sum divisible by 3 gives no action: cue 1 with spot 2
// makes 3, which is odd and so NotActive, while cue 2 with spot 4 makes 6 and so a Continuation.
void fill(CueDetail& detail, int cue, int spot, const std::vector<RowId>& characters)
{
    const int turn = cue + spot;
    if (turn % 3 == 0) {
        detail.CueType = turn % 2 == 0 ? CueState::Continuation : CueState::NotActive;
        return;
    }

    detail.CueType = CueState::Active;
    // A show without characters gets 0 here, which also avoids a modulo by zero.
    detail.CharID = characters.empty() ? 0 : characters[turn % characters.size()];
    detail.Actions = std::array{"PICK UP", "FADE UP", "FOLLOW", "SWAP TO"}[turn % 4];
    detail.Intensity = std::array{"50%", "80%", "FULL"}[cue % 3];
    detail.Size = std::array{"HEAD", "H+S", "1/2", "FULL"}[cue % 4];
    detail.Time = 1 + turn % 5;
    detail.SpotFrame = 1 + turn % 6;
    detail.Location = std::array{"DSL", "USC", "Stairs"}[spot % 3];
    detail.Notes = QString("Note c%1 s%2").arg(cue).arg(spot);
}

} // namespace

Shows storeSampleShow(Database& db, const ShowShape& shape)
{
    Transaction batch(db);
    Shows show{.Title = shape.title,
               .Venue = "The Lyric",
               .Location = "Leeds",
               .LD = "Ada Lamp",
               .CueCount = shape.cues};
    show.UpdateShowDB(db);

    std::vector<RowId> spots;
    for (int number = 1; number <= shape.spots; ++number) {
        Spot spot = sampleSpot(show.ID, number);
        spot.UpdateSpotDB(db);
        spots.push_back(spot.ID);
    }

    std::vector<RowId> characters;
    for (int number = 1; number <= shape.characters; ++number) {
        Character character{.ShowID = show.ID,
                            .Name = numbered("Character %1", number),
                            .Actor = numbered("Actor %1", number)};
        character.UpdateCharacterDB(db);
        characters.push_back(character.ID);
    }

    for (int number = 1, cue = 1; number <= shape.scenes; ++number) {
        Scenes scene{.ShowID = show.ID, .Name = numbered("Scene %1", number), .Type = 2, .Order = number};
        scene.UpdateSceneDB(db);

        // cue runs on across the scenes, and the limit is worked out from the total, so rounding
        // loses no cue: 7 cues in 2 scenes give the limits 3 and 7, hence 3 cues and then 4.
        for (; cue <= shape.cues * number / shape.scenes; ++cue) {
            CueHeader header{.SceneID = scene.ID, .CueNumOrder = cue, .UserNumber = QString::number(cue)};
            header.UpdateCueHeaderDB(db);
            for (int spot = 1; spot <= shape.spots; ++spot) {
                CueDetail detail;
                // The defaults come first, since fill() sets little more than the type on details
                // that are not active.
                detail.SetDefault(header.ID, scene.ID, show.ID, spots[spot - 1], true, true);
                fill(detail, cue, spot, characters);
                detail.UpdateCueDetailDB(db);
            }
        }
    }

    batch.commit();
    return show;
}
