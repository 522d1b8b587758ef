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

# A race on purpose, under the same options: unless it is reported, the passes below would prove nothing.
echo "== race_canary, whose race must be reported"
status=0
report=$(build/threads/race_canary 2>&1) || status=$?
if ((status == 0)) || ! grep -q "^SUMMARY: ThreadSanitizer: data race .*/RaceCanary.cpp:" <<<"$report"; then
    printf '%s\n' "$report"
    echo "The race in tests/threads/RaceCanary.cpp went unreported, so a race in our own code would too." >&2
    exit 1
fi
grep "^SUMMARY: " <<<"$report"

for program in test_platform test_pdf_jobs test_transfer; do
    echo "== $program"
    "build/threads/$program" "$@"
done
