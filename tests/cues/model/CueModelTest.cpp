/*
 * Loads stored sample shows into the cue model and checks the order and ids of its rows, how
 * details fill the columns, what it refuses to load, and how rows are added, found and deleted.
 * Screen ids are given in one sequence, a scene or cue first and then the cue's details, and the
 * expected numbers below follow from that. Several tests change the database between storing the
 * show and loading it.
 */
#include "cues/model/CueModel.h"

#include "data/Finders.h"
#include "state/Globals.h"
#include "support/AppTest.h"

using namespace DataBaseModule;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class CueModelTest : public AppTest
{
protected:
    static CueModel load(Progress progress = {})
    {
        return {Globals::CurrentShow->ID, db(), std::move(progress)};
    }

    // Both numbers count from 0 in stored order, and at() throws when there is no such scene or
    // cue.
    static CueHeader storedCue(int scene, int cue)
    {
        return FindUniqueCuesforScene(Globals::CurrentScenes.at(scene), db()).at(cue);
    }

    static std::vector<CueDetail> storedDetails(int scene, int cue)
    {
        return FindCueDetailsByCueheader(storedCue(scene, cue).ID, db());
    }

    static CanvasRow sceneRow(ScreenId id) { return {RowKind::Scene, id}; }
    static CanvasRow cueRow(ScreenId id, int details) { return {RowKind::Cue, id, details}; }
};

TEST_F(CueModelTest, GivesIdsInDisplayOrderAndLoadsOnlyItsOwnShow)
{
    // One show is stored before and one after the loaded show, so a load that did not select by
    // show would pick up foreign rows at either end.
    storeSampleShow(db());
    loadSampleShow({.spots = 2, .cues = 4, .scenes = 2});
    storeSampleShow(db());

    // Neither order is that of the row ids, and the last scene is empty.
    Scenes opening = Globals::CurrentScenes[1];
    // Puts the second scene before the first, while 9 puts the first cue behind the other one of
    // its scene.
    opening.Order = 0;
    opening.UpdateSceneDB(db());
    CueHeader late = storedCue(0, 0);
    late.CueNumOrder = 9;
    late.UpdateCueHeaderDB(db());
    Scenes{.ShowID = opening.ShowID, .Name = "Bows", .Order = 5}.UpdateSceneDB(db());

    // Emptied, and the flag below raised, so that the checks at the end can only be met by the
    // load itself.
    Globals::setCharacterDict({});
    Globals::Cueschanged = true;
    QStringList captions;
    const CueModel model = load({[&](const QString& caption) { captions << caption; }});

    // Scene 1, cue 2 with details 3 and 4, cue 5 with 6 and 7, then scene 8, and so on. The empty
    // scene comes last with 15.
    EXPECT_THAT(model.rows(), ElementsAre(sceneRow(1), cueRow(2, 2), cueRow(5, 2), sceneRow(8), cueRow(9, 2),
                                          cueRow(12, 2), sceneRow(15)));
    EXPECT_THAT(model.sceneNames(), ElementsAre("Scene 2", "Scene 1", "Bows"));
    EXPECT_THAT(model.cueNumbers(), ElementsAre("3", "4", "2", "1"));
    EXPECT_EQ(model.GetIDdict<CueHeader>(12).SCID, 12);
    EXPECT_EQ(model.GetIDdict<CueDetail>(13).SCID, 13);
    EXPECT_EQ(model.GetIDdict<CueDetail>(13).Notes, "Note c1 s1");
    // An id gives a record only as its own type: 12 is a cue and not a detail, and 0 is never
    // given out.
    EXPECT_ANY_THROW(model.GetIDdict<CueDetail>(12));
    EXPECT_ANY_THROW(model.GetIDdict<Scenes>(0));

    EXPECT_EQ(captions.value(0), "Initialising Spot Data for Spot 1");
    EXPECT_EQ(Globals::charDict.entries().size(), 4u);
    EXPECT_FALSE(Globals::Cueschanged);
}

TEST_F(CueModelTest, DetailsTakeColumnsInStoredOrderAndEmptyOnesFillTheRest)
{
    const Shows& show = loadSampleShow({.spots = 3, .cues = 3, .scenes = 1});
    const std::vector<CueDetail> first = storedDetails(0, 0);
    // Leaves the first cue without its first detail, the second with none and the third with one
    // too many.
    first[0].RemoveCueDetailDB(db());
    for (const CueDetail& detail : storedDetails(0, 1))
        detail.RemoveCueDetailDB(db());
    CueDetail surplus = storedDetails(0, 2)[0];
    // With an ID of 0 the update inserts a new row, which gives the third cue a fourth detail.
    surplus.ID = 0;
    surplus.UpdateCueDetailDB(db());

    const CueModel model = load();

    EXPECT_THAT(model.rows(), ElementsAre(sceneRow(1), cueRow(2, 3), cueRow(6, 3), cueRow(10, 4)));
    // The stored details close up to the left, so column 0 shows the detail of the second spot,
    // and it keeps that spot.
    EXPECT_EQ(model.detail(model.row(1), 0).ID, first[1].ID);
    EXPECT_EQ(model.detail(model.row(1), 0).SpotID, first[1].SpotID);
    EXPECT_EQ(model.detail(model.row(3), 3).ID, surplus.ID);

    // The filler for the column left over. It has no row id yet, and screen id 5 follows from cue
    // 2 and its details 3 and 4.
    const CueDetail empty{.SceneID = Globals::CurrentScenes[0].ID,
                          .ShowID = show.ID,
                          .SpotID = model.spots()[2].ID,
                          .SCID = 5,
                          .Intensity = "OFF",
                          .Size = "OFF",
                          .SpotFrame = 1};
    EXPECT_TRUE(model.detail(model.row(1), 2) == empty);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(model.detail(model.row(2), column).SpotID, model.spots()[column].ID);
}

TEST_F(CueModelTest, RefusesAShowThatItCannotLoadWhole)
{
    // Loads, expects the load to give up, and returns the messages, which also empties the list
    // for the next case.
    const auto refusal = [this] {
        EXPECT_FALSE(attempt([] { load(); }));
        return user.takeMessages().join('|').toStdString();
    };

    loadSampleShow({.spots = 0});
    EXPECT_EQ(refusal(), "No Spots defined for this show, cue updates cannot proceed");
    loadSampleShow({.scenes = 0});
    EXPECT_EQ(refusal(), "No Scenes defined for this show, cue updates cannot proceed");

    loadSampleShow();
    db().execute("DROP TABLE CueDetail");
    EXPECT_THAT(refusal(), StartsWith("Problem reading Cue Detail/ID : "));
    // With both tables gone the message names the headers, so these are read before the details.
    db().execute("DROP TABLE CueHeader");
    EXPECT_THAT(refusal(), StartsWith("Problem reading Cue header/ID : "));
    EXPECT_FALSE(programEnded);
}

TEST_F(CueModelTest, ANewCueFollowsItsRowInThatRowsScene)
{
    loadSampleShow({.spots = 2, .cues = 2, .scenes = 2});
    CueModel model = load();
    const CueDetail* const loaded = &model.GetIDdict<CueDetail>(3);

    // The result is the row of the new cue. Scene 5 is in row 2, so the cue lands in row 3 with
    // the next free id, 9, and its details take 10 and 11.
    EXPECT_EQ(model.AddNewDefaultCue(5), 3); // The second scene.
    EXPECT_EQ(model.AddNewDefaultCue(4), 2); // A detail of the first scene's last cue.
    EXPECT_EQ(model.AddNewDefaultCue(99), std::nullopt);

    // Ids follow the order of creation from here on, no longer that of display: 12 stands above 5.
    EXPECT_THAT(model.rows(), ElementsAre(sceneRow(1), cueRow(2, 2), cueRow(12, 2), sceneRow(5), cueRow(9, 2),
                                          cueRow(6, 2)));
    EXPECT_THAT(model.cueNumbers(), ElementsAre("1", "-", "-", "2"));
    EXPECT_EQ(model.header(model.row(2)).SceneID, Globals::CurrentScenes[0].ID);
    EXPECT_EQ(model.detail(model.row(4), 1).SceneID, Globals::CurrentScenes[1].ID);
    EXPECT_EQ(model.detail(model.row(4), 1).SpotID, model.spots()[1].ID);

    // An open pop-up holds on to its record whatever happens to the rows.
    for (int more = 0; more < 100; ++more)
        model.AddNewDefaultCue(1);
    // Cue 2 is the owner of detail 3. Its row leaves the grid, but the record can still be reached
    // by its id and has not moved in memory.
    model.deleteRow(*model.rowOfCue(2));
    EXPECT_EQ(&model.GetIDdict<CueDetail>(3), loaded);
}

TEST_F(CueModelTest, FindsTheFirstShownCueOrSceneWhateverItsCaseAndBlanks)
{
    loadSampleShow({.cues = 4});
    CueModel model = load();
    model.GetIDdict<CueHeader>(model.row(2).id).UserNumber = " 7a ";
    model.GetIDdict<CueHeader>(model.row(5).id).UserNumber = "7A";

    EXPECT_THAT(model.cueNumbers(), ElementsAre("1", "7a", "3", "7A"));
    // Rows 2 and 5 both match once case and blanks are ignored, and the upper one wins.
    EXPECT_EQ(model.findCue("7A"), 2);
    EXPECT_EQ(model.findCue(" 3"), 4);
    // Part of a number is no match, but "3.00" and "03" find cue 3 because they have the same
    // value.
    EXPECT_EQ(model.findCue("7"), std::nullopt);
    EXPECT_EQ(model.findCue("3.00"), 4);
    EXPECT_EQ(model.findCue("03"), 4);
    EXPECT_EQ(model.findScene("SCENE 2"), 3);
    // A scene is found by its whole name, not by a part of it.
    EXPECT_EQ(model.findScene("1"), std::nullopt);

    model.deleteRow(2);
    // The deleted cue is no longer found, and the other match has moved up from row 5 to row 4.
    EXPECT_EQ(model.findCue("7a"), 4);
}

TEST_F(CueModelTest, DumpsItselfAsATree)
{
    // One of each keeps the tree short enough to list whole. Every level down adds a tab.
    loadSampleShow({.spots = 1, .cues = 1, .scenes = 1});
    EXPECT_THAT(load().dump(),
                ElementsAre(" key:spots : Dictionary", " \tkey:1 : Dictionary", " \t\tkey:obj : Object",
                            " key:scenes : Dictionary", " \tkey:1 : Dictionary", " \t\tkey:obj : Object",
                            " key:maxcues : ", " key:VereRovs : Dictionary", " \tkey:cue1 : Dictionary",
                            " \t\tkey:CueNum : Dictionary", " \t\t\tkey:obj : Object",
                            " \t\tkey:1 : Dictionary", " \t\t\tkey:obj : Object"));
}

} // namespace
