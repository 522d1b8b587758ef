#!/usr/bin/env bash
# Runs clang-tidy over the program's sources, or over the files that are named.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset test >/dev/null
find "${@:-src}" -name '*.cpp' -print0 | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/test --quiet
