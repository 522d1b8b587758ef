#!/usr/bin/env bash
# Builds the tests of the code that starts threads with ThreadSanitizer, runs them, and fails on any report.
# Arguments go to each test program, as in: scripts/threads.sh --gtest_filter='SideBySide*'
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset threads
cmake --build --preset threads -- -j"$(nproc)"

# The libraries built without the sanitizer hand data between threads under locks and atomics that it cannot
# see, so it leaves their own accesses alone; ours it still checks, even those made inside a Qt call.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$PWD/scripts/threads.supp"

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# A race on purpose (tests/threads/RaceOnPurpose.cpp) under the same options: unless it is reported, and
# nothing else is, a pass would prove nothing.
onlyTheRaceOnPurpose() {
    local reports
    reports=$(grep "^SUMMARY: ThreadSanitizer: " "$output" || true)
    if ! grep -q "^SUMMARY: ThreadSanitizer: data race .*/tests/threads/RaceOnPurpose.cpp:" <<<"$reports"; then
        echo "$1: the race on purpose went unreported, so a race in our own code would too." >&2
        return 1
    fi
    if (($(wc -l <<<"$reports") > 1)); then
        echo "$1: ThreadSanitizer reported more than the race on purpose:" >&2
        grep -v "/tests/threads/RaceOnPurpose.cpp:" <<<"$reports" >&2
        return 1
    fi
}

echo "== race_canary, whose race must be reported"
build/threads/race_canary >"$output" 2>&1 || true
if ! onlyTheRaceOnPurpose race_canary; then
    cat "$output"
    exit 1
fi
grep "^SUMMARY: " "$output"

# What a test did may blind the sanitizer to all that comes after it in the same program: a child that QProcess
# starts, for one, runs in the program's memory until it runs its command. The tests start other programs
# through posix_spawn instead, and the sanitizer ends a program that forks once it has threads. So each
# program races on purpose once more after its tests, whatever their order.
export LUMIVANE_RACE_AFTER_TESTS=1
failed=0
for program in test_platform test_pdf_jobs test_transfer; do
    echo "== $program, after whose tests the race must be reported"
    "build/threads/$program" "$@" 2>&1 | tee "$output" || true
    if ! grep -q "^The tests ended with status 0;" "$output"; then
        echo "$program: the tests failed, or did not end." >&2
        failed=1
    elif ! onlyTheRaceOnPurpose "$program"; then
        failed=1
    fi
done
exit "$failed"
