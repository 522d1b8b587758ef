#include "Bench.h"
#include "data/DataBaseModule.h"
#include "platform/Appearance.h"
#include "state/Globals.h"

#include <QApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

struct Ratio
{
    const char* job;
    const char* floor;
    std::optional<double> limit;
};

constexpr std::array ratios{
    Ratio{"load/arena", "load_floor/arena", 2},
    Ratio{"paint/arena", "paint/musical", 1.5},
    Ratio{"paint/arena", "paint_floor/arena", 3},
    Ratio{"store/arena", "store_floor/arena", 2},
    Ratio{"swap/arena", "load/arena", 0.1},
    Ratio{"sheets/musical", "sheets_floor/musical", 1.5},
    Ratio{"sheets/arena", "sheets_floor/arena", 1}, // Side by side on the cores, against one thread.
    Ratio{"follow/arena", "paint/arena", 2},
    Ratio{"copy/arena", "copy_floor/arena", 3},
    Ratio{"first_load/arena", "first_load_floor/arena"},
};

// Ends the usual table with the ratios, which are the figures to quote.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        std::puts("");
        for (const auto& [job, floor, limit] : ratios) {
            if (!m_times.contains(job) || !m_times.contains(floor))
                continue;
            const double ratio = m_times[job] / m_times[floor];
            std::printf("%-16s = %6.3f x %-22s", job, ratio, floor);
            if (limit)
                std::printf(" (at most %g)%s", *limit, ratio > *limit ? "  TOO SLOW" : "");
            std::puts("");
        }
    }

private:
    std::map<std::string, double> m_times;
};

// By default the heap hands large blocks back to the system at once, and pays for fresh pages at the next
// use. Whether a case is hit depends on what happens to lie at the heap's top: QPdfWriter takes 32 MB for
// each page, which more than doubled the time of a floor and spared its job.
void keepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // The largest that is allowed.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

} // namespace

Shows& loadShow(const ShowShape& shape)
{
    Database& db = DataBaseModule::MyDB();
    static std::map<std::string, Shows> stored;
    if (!stored.contains(shape.title))
        stored[shape.title] = storeSampleShow(db, shape);

    Shows& show = Globals::CurrentShow.emplace(stored[shape.title]);
    Globals::GetCurrentSpots(show.ID, db);
    Globals::GetCurrentScenes(show.ID, db);
    Globals::GetCurrentCharacters(show.ID, db);
    Globals::setCharacterDict(Globals::CurrentCharacters);
    return show;
}

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    keepFreedMemory();
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    Appearance::install();
    if (!DataBaseModule::OpenLVNDB())
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    DataBaseModule::CloseLVNDB();
    return 0;
}
