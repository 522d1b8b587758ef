#pragma once

#include "samples/SampleShow.h"

#include <benchmark/benchmark.h>

constexpr ShowShape musical{.spots = 4, .cues = 600, .scenes = 40, .characters = 30, .title = "musical"};
constexpr ShowShape arena{.spots = 99, .cues = 2000, .scenes = 200, .characters = 30, .title = "arena"};

/// Makes that show the current one, with its lists. It is stored in the main database at its first use.
Shows& loadShow(const ShowShape& shape);

/// Registers `void job(benchmark::State&, const ShowShape&)` as the case "job/show", timed by the wall clock.
#define LUMIVANE_BENCHMARK(job, show)                                                                        \
    BENCHMARK_CAPTURE(job, show, show)->UseRealTime()->Unit(benchmark::kMillisecond)
