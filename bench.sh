#!/usr/bin/env bash
# Measures each job beside its floor. Arguments go to the benchmarks, as in: ./bench.sh --benchmark_filter=load
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset release
cmake --build --preset bench
exec build/release/lumivane-bench "$@"
