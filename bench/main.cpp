#include "Bench.h"
#include "data/DataBaseModule.h"
#include "platform/Appearance.h"
#include "platform/PoolThreads.h"
#include "state/Globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace {

struct Ratio
{
    const char* job;
    const char* floor;
    std::optional<double> limit;
};

constexpr std::array ratios{
    Ratio{"load/arena", "load_floor/arena", 2},
    Ratio{"paint/arena", "paint/musical", 1.3},
    Ratio{"paint/arena", "paint_floor/arena", 2},
    Ratio{"store/arena", "store_floor/arena", 2},
    Ratio{"swap/arena", "load/arena", 0.1},
    Ratio{"sheets/musical", "sheets_floor/musical", 1.5},
    Ratio{"sheets/arena", "sheets_floor/arena", 1}, // Side by side on the cores, against one thread.
    Ratio{"follow/arena", "paint/arena", 2},
    Ratio{"copy/arena", "copy_floor/arena", 3},
    Ratio{"first_load/arena", "first_load_floor/arena"},
};

// Passes everything to the reporter that --benchmark_format asks for, and ends its output with the ratios
// of the fastest repetitions, which are the figures to quote. They go to the console's error stream when the
// output is JSON or CSV, so that it stays readable by a program.
class RatioReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        m_display->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            Figures& figures = m_figures[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                figures = {run.GetAdjustedRealTime(), run.GetAdjustedRealTime()};
            else if (run.aggregate_name == "fastest")
                figures.fastest = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "median")
                figures.median = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        m_display->Finalize();
        const bool console = dynamic_cast<benchmark::ConsoleReporter*>(m_display) != nullptr;
        std::ostream& out = console ? m_display->GetOutputStream() : m_display->GetErrorStream();
        out << '\n';
        for (const auto& [job, floor, limit] : ratios) {
            if (!m_figures.contains(job) || !m_figures.contains(floor))
                continue;
            const double ratio = m_figures[job].fastest / m_figures[floor].fastest;
            const double ofMedians = m_figures[job].median / m_figures[floor].median;
            out << QString::asprintf("%-16s = %6.3f x %-22s (medians %6.3f)", job, ratio, floor, ofMedians)
                       .toStdString();
            if (limit)
                out << QString::asprintf(" at most %g%s", *limit, ratio > *limit ? "  TOO SLOW" : "")
                           .toStdString();
            out << '\n';
        }
        out.flush();
    }

private:
    // Made once by the library, and owned by it.
    benchmark::BenchmarkReporter* m_display = benchmark::CreateDefaultDisplayReporter();
    struct Figures
    {
        double fastest = 0;
        double median = 0;
    };
    std::map<std::string, Figures> m_figures;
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

// A computer that runs other work beside the benchmark changes speed for seconds at a time: the same repaint
// takes 1.5 ms for a while and then 3 ms, and a floor slows down less than its job. A case timed in one
// stretch, after another case, reads whatever state the computer happened to be in. So each case is timed in
// short repetitions that are shuffled among those of all the other cases, and compared with its floor at the
// fastest of them: other work only ever adds time, and the medians of two cases that sample such swings
// apart differ by a fifth from one run to the next. An argument on the command line overrides these.
constexpr std::array defaultFlags{
    "--benchmark_repetitions=15",
    "--benchmark_min_time=0.2",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_display_aggregates_only=true",
};

} // namespace

double fastest(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::ranges::min_element(times);
}

void warmUp(const std::function<void()>& step)
{
    constexpr qint64 least = 100;
    QElapsedTimer clock;
    clock.start();
    do
        step();
    while (!clock.hasExpired(least));
}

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
    std::vector<char*> arguments{argv[0]};
    for (const char* flag : defaultFlags)
        arguments.push_back(const_cast<char*>(flag));
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    keepFreedMemory();
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(count, arguments.data());
    PoolThreads::keep(); // As the program paints.
    Appearance::install();
    if (!DataBaseModule::OpenLVNDB())
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    DataBaseModule::CloseLVNDB();
    return 0;
}
