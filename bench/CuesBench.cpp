/*
 * Times the loading, saving and changing of a show's cues, with floors that call SQLite directly
 * for the same rows. The loading cases pass loadModel or readRows to timeRepeated or timeFirst,
 * which differ in what they leave in memory between rounds. The saving floor reads both cue tables
 * into Rewriter objects before the clock starts, and then writes every row back in one
 * transaction.
 */
#include "Bench.h"
#include "cues/editing/CueEditor.h"
#include "cues/editing/CueStore.h"
#include "data/DataBaseModule.h"

#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <memory>

using DataBaseModule::MyDB;

namespace {

using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// SQLite keeps only the latest error of a connection, so this must be called before anything else
// uses that connection.
void require(bool success)
{
    if (!success)
        throw std::runtime_error(sqlite3_errmsg(MyDB().handle()));
}

// The returned pointer owns the statement and finalizes it. When the SQL does not compile, this
// throws and there is nothing to free.
Prepared prepare(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(MyDB().handle(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    return {statement, &sqlite3_finalize};
}

// Every column of the show's rows, with the key last.
std::string selectHeaders(RowId showID)
{
    return "SELECT CueNumOrder, Info, cueheader_sceneid, UserNumber, cueheader_id FROM CueHeader "
           "WHERE cueheader_sceneid IN (SELECT Scene_id FROM Scenes WHERE ShowID = "
           + std::to_string(showID) + ')';
}

// The key is the last column here too, which Rewriter relies on.
std::string selectDetails(RowId showID)
{
    return "SELECT CharID, CueID, SceneID, ShowID, SpotID, SpotFrame, Intensity, Size, Time, [Action], "
           "Location, Notes, CueType, Cuedetail_id FROM CueDetail WHERE ShowID = "
           + std::to_string(showID);
}

// Held by pointer, so that timeFirst can begin with an empty result and free a whole model by
// assigning another.
std::unique_ptr<CueModel> loadModel(RowId showID)
{
    return std::make_unique<CueModel>(showID, MyDB(), Progress([](const QString&) {}));
}

// Reads each value once without keeping it, and returns the number of rows in both tables, which
// also gives timeFirst a result to hold.
int readRows(RowId showID)
{
    int count = 0;
    for (const std::string& select : {selectHeaders(showID), selectDetails(showID)}) {
        const Prepared rows = prepare(select);
        // Asked once: to ask each value for its type would be more than the bare minimum.
        std::vector<int> texts;
        // Takes every column that is not declared as TEXT.
        std::vector<int> integers;
        for (int column = 0; column < sqlite3_column_count(rows.get()); ++column) {
            const std::string_view type = sqlite3_column_decltype(rows.get(), column);
            (type == "TEXT" ? texts : integers).push_back(column);
        }

        // Column pointers hold only until the next step, so each value is consumed within its own
        // row.
        for (; sqlite3_step(rows.get()) == SQLITE_ROW; ++count) {
            for (const int column : texts)
                benchmark::DoNotOptimize(sqlite3_column_text(rows.get(), column));
            for (const int column : integers)
                benchmark::DoNotOptimize(sqlite3_column_int64(rows.get(), column));
        }
    }
    return count;
}

// Again and again: the pages are decrypted already, and the heap has the last run's memory to give.
void timeRepeated(benchmark::State& state, const ShowShape& shape, const auto& job)
{
    const RowId showID = loadShow(shape).ID;
    warmUp([&] { job(showID); });
    // The result is dropped at once, so freeing a model is part of the timed round here, unlike in
    // timeFirst.
    for (auto _ : state)
        job(showID);
}

// As after the program's start: every page has to be decrypted, and all memory to be asked of the system.
void timeFirst(benchmark::State& state, const ShowShape& shape, const auto& job)
{
    const RowId showID = loadShow(shape).ID;
    // The job has to return a value, of a type that can be made empty and assigned to.
    decltype(job(showID)) result{};
    for (auto _ : state) {
        state.PauseTiming();
        // The order matters: the last result and the connection's cached pages go back to the heap
        // first, and only then can malloc_trim hand that memory to the system. A result still held
        // here would also be freed on the clock, by the assignment below.
        result = {};
        sqlite3_db_release_memory(MyDB().handle());
        malloc_trim(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(result = job(showID));
    }
}

void load(benchmark::State& state, const ShowShape& shape)
{
    timeRepeated(state, shape, loadModel);

    // Of the whole process, so it speaks for this case only when that runs alone.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    state.counters["peak_mb"] = double(usage.ru_maxrss) / 1024;
}

void load_floor(benchmark::State& state, const ShowShape& shape)
{
    timeRepeated(state, shape, readRows);
}

void first_load(benchmark::State& state, const ShowShape& shape)
{
    timeFirst(state, shape, loadModel);
}

void first_load_floor(benchmark::State& state, const ShowShape& shape)
{
    timeFirst(state, shape, readRows);
}

void store(benchmark::State& state, const ShowShape& shape)
{
    CueModel model(loadShow(shape).ID, MyDB());
    UndoHistory history(model);
    CueStore cueStore(model, history, MyDB());
    // A save that reports failure throws, so that it cannot pass for a fast round.
    const auto save = [&] { require(cueStore.SaveCues({[](const QString&) {}})); };
    warmUp(save);
    for (auto _ : state)
        save();
}

// A table's rows, held in the form in which the database takes them, and the statement that rewrites one.
class Rewriter
{
public:
    // The select must name plain columns of that table, at least two, with the key last. Its
    // column names become those of the UPDATE, and its values are bound in the same order.
    Rewriter(const std::string& table, const std::string& select)
    {
        const Prepared rows = prepare(select);
        m_columns = sqlite3_column_count(rows.get());
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            for (int column = 0; column < m_columns; ++column) {
                // The type is asked for each value, before it is read, since reading a value as
                // another type may convert it.
                if (sqlite3_column_type(rows.get(), column) == SQLITE_TEXT)
                    m_values.emplace_back(
                        reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), column)));
                else
                    m_values.emplace_back(sqlite3_column_int64(rows.get(), column));
            }
        }

        // For CueHeader this gives UPDATE CueHeader SET [CueNumOrder] = ?, [Info] = ?,
        // [cueheader_sceneid] = ?, [UserNumber] = ? WHERE [cueheader_id] = ?. The brackets let a
        // column be called Action, which is an SQL keyword.
        std::string update = "UPDATE " + table;
        for (int column = 0; column < m_columns; ++column) {
            update += column == 0 ? " SET [" : (column == m_columns - 1 ? " WHERE [" : ", [");
            update += sqlite3_column_name(rows.get(), column) + std::string("] = ?");
        }
        m_update = prepare(update);
    }

    void rewriteAll() const
    {
        sqlite3_stmt* const update = m_update.get();
        // The inner loop moves the iterator on by one row. The reset follows each step, because
        // SQLite refuses to bind to a statement that has been stepped and not reset.
        for (auto value = m_values.begin(); value != m_values.end(); sqlite3_reset(update)) {
            for (int parameter = 1; parameter <= m_columns; ++parameter, ++value) {
                // SQLITE_STATIC spares a copy of the text. The strings must therefore stay where
                // they are while they are bound, and m_values does not change after the
                // constructor.
                if (const auto* text = std::get_if<std::string>(&*value))
                    sqlite3_bind_text(update, parameter, text->data(), int(text->size()), SQLITE_STATIC);
                else
                    sqlite3_bind_int64(update, parameter, std::get<sqlite3_int64>(*value));
            }
            require(sqlite3_step(update) == SQLITE_DONE);
        }
    }

private:
    int m_columns = 0;
    // All rows one after the other: with five columns, the third row begins at index 10.
    std::vector<std::variant<sqlite3_int64, std::string>> m_values;
    // A unique_ptr whose deleter is a function pointer has no default constructor, so the deleter
    // is given here and the statement is assigned later.
    Prepared m_update{nullptr, &sqlite3_finalize};
};

void store_floor(benchmark::State& state, const ShowShape& shape)
{
    const RowId showID = loadShow(shape).ID;
    const Rewriter headers("CueHeader", selectHeaders(showID));
    const Rewriter details("CueDetail", selectDetails(showID));
    const auto rewrite = [&] {
        // Without a transaction around them, SQLite would commit every single UPDATE by itself.
        Transaction batch(MyDB());
        headers.rewriteAll();
        details.rewriteAll();
        batch.commit();
    };
    warmUp(rewrite);
    for (auto _ : state)
        rewrite();
}

void swap(benchmark::State& state, const ShowShape& shape)
{
    CueModel model(loadShow(shape).ID, MyDB());
    CueEditor editor(model);
    // These are indexes, not spot numbers: 0 and 98 in a model with 99 spots.
    const auto swapSpots = [&] { editor.CopySpot(0, model.spotCount() - 1); };
    warmUp(swapSpots);
    for (auto _ : state)
        swapSpots();
}

} // namespace

LUMIVANE_BENCHMARK(load, musical);
LUMIVANE_BENCHMARK(load_floor, musical);
LUMIVANE_BENCHMARK(load, arena);
LUMIVANE_BENCHMARK(load_floor, arena);
LUMIVANE_BENCHMARK(first_load, arena);
LUMIVANE_BENCHMARK(first_load_floor, arena);
LUMIVANE_BENCHMARK(store, musical);
LUMIVANE_BENCHMARK(store_floor, musical);
LUMIVANE_BENCHMARK(store, arena);
LUMIVANE_BENCHMARK(store_floor, arena);
LUMIVANE_BENCHMARK(swap, arena);
