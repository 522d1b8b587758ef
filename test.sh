#!/usr/bin/env bash
# Checks the formatting and runs every test. Arguments go to ctest, as in: ./test.sh -R Database
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
scripts/format.sh --check

# The journey drives the program that users get; the other tests run under the sanitizers.
cmake --preset release
cmake --build --preset release
cmake --preset test
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
