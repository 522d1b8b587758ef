#!/usr/bin/env bash
# Builds the tests of the code that starts threads with ThreadSanitizer, runs them, and fails on any report.
# Arguments go to each test program, as in: scripts/threads.sh --gtest_filter='SideBySide*'
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset threads
cmake --build --preset threads -- -j"$(nproc)"

# The libraries built without the sanitizer hand data between threads under locks and atomics that it cannot
# see, so it leaves their own accesses alone; ours it still checks, even those made inside a Qt call.
# A child that QProcess starts shares the program's memory until it runs its command, and the sanitizer takes
# it for a fork after which no thread may start; it is neither.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$PWD/scripts/threads.supp die_after_fork=0"

for program in test_platform test_pdf_jobs; do
    echo "== $program"
    "build/threads/$program" "$@"
done
