#pragma once

#include "samples/SampleShow.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

constexpr ShowShape musical{.spots = 4, .cues = 600, .scenes = 40, .characters = 30, .title = "musical"};
constexpr ShowShape arena{.spots = 99, .cues = 2000, .scenes = 200, .characters = 30, .title = "arena"};

/// Makes that show the current one, with its lists. It is stored in the main database at its first use.
Shows& loadShow(const ShowShape& shape);

/// Runs `step` off the clock, at least once and for at least a tenth of a second: the first rounds after a
/// setup fill caches (glyphs, cell faces, the heap, the database's pages) that every later round finds full.
void warmUp(const std::function<void()>& step);

/// The fastest of a case's repetitions, the figure that the ratios are taken from.
double fastest(const std::vector<double>& times);

/// Registers `void job(benchmark::State&, const ShowShape&)` as the case "job/show", timed by the wall clock.
#define LUMIVANE_BENCHMARK(job, show)                                                                        \
    BENCHMARK_CAPTURE(job, show, show)                                                                       \
        ->UseRealTime()                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->ComputeStatistics("fastest", fastest)
