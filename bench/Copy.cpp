/*
 * Measures how long it takes to copy a stored show within one database, and against it a floor
 * that does the same with five plain INSERT statements. Both cases hand a callable to measure,
 * which times the call alone and deletes the show that it returns.
 */
#include "Bench.h"
#include "data/DataBaseModule.h"
#include "transfer/ProcessFullShow.h"

using DataBaseModule::MyDB;

namespace {

// Each copy is deleted off the clock, so that every round finds the same database.
template <class Copy>
void measure(benchmark::State& state, const Copy& copy)
{
    // The warm-up also deletes what it copies, so that the first timed round starts from the same
    // rows.
    warmUp([&] { ProcessFullShow::deleteShow(copy(), MyDB()); });
    for (auto _ : state) {
        const Shows newShow = copy();
        state.PauseTiming();
        ProcessFullShow::deleteShow(newShow, MyDB());
        state.ResumeTiming();
    }
}

void copy(benchmark::State& state, const ShowShape& shape)
{
    const Shows& show = loadShow(shape);
    measure(state, [&] { return ProcessFullShow::copy(show, MyDB(), MyDB()); });
}

// No row leaves the database, and no id is looked up: every id of the copy is its source's plus ?3.
void copy_floor(benchmark::State& state, const ShowShape& shape)
{
    // Here ?1 is the source show, ?2 the new one and ?3 the shift. A CharID of 0 stays 0, because
    // the factor (CharID != 0) is then 0, while 7 becomes 1000007.
    constexpr const char* statements[]{
        "INSERT INTO Spots SELECT Spots_id + ?3, Operator, Location, Fixture, ColFrame1, ColFrame2,"
        " ColFrame3, ColFrame4, ColFrame5, ColFrame6, Email, ?2, SpotNum, OrderOpt, IFrostOpt, Notes"
        " FROM Spots WHERE ShowID = ?1",
        "INSERT INTO Characters SELECT Character_id + ?3, Name, ?2, Image, Actor, Info"
        " FROM Characters WHERE ShowID = ?1",
        "INSERT INTO Scenes SELECT Scene_id + ?3, Name, Type, ?2, SceneOrder FROM Scenes WHERE ShowID = ?1",
        "INSERT INTO CueHeader SELECT cueheader_id + ?3, CueNumOrder, Info, Scene_id + ?3, UserNumber"
        " FROM Scenes JOIN CueHeader ON cueheader_sceneid = Scene_id WHERE ShowID = ?1",
        "INSERT INTO CueDetail SELECT NULL, CharID + ?3 * (CharID != 0), CueID + ?3, SceneID + ?3, ?2,"
        " SpotID + ?3, SpotFrame, Intensity, Size, Time, [Action], Location, Notes, CueType"
        " FROM CueDetail WHERE ShowID = ?1",
    };
    // Row 42 is copied to 1000042, so the shifted ids must not be taken in any of these tables.
    constexpr RowId shift = 1'000'000;

    const Shows& show = loadShow(shape);
    measure(state, [&] {
        // One transaction spans the show's row and all statements, so that a round pays for a
        // single commit.
        Transaction batch(MyDB());
        Shows newShow = show;
        newShow.ID = 0;
        // This has to come before the statements, which take the new show's ID as ?2.
        newShow.UpdateShowDB(MyDB());
        for (const char* sql : statements)
            MyDB().execute(sql, show.ID, newShow.ID, shift);
        batch.commit();
        return newShow;
    });
}

} // namespace

LUMIVANE_BENCHMARK(copy, arena);
LUMIVANE_BENCHMARK(copy_floor, arena);
