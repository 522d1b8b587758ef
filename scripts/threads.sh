#!/usr/bin/env bash
# Builds the tests of the code that starts threads with ThreadSanitizer, runs them, and fails on any report.
# Arguments go to each test program, as in: scripts/threads.sh --gtest_filter='SideBySide*'
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset threads
cmake --build --preset threads -- -j"$(nproc)"

# The libraries built without the sanitizer hand data between threads under locks and atomics that it cannot
# see, so it leaves their own accesses alone; ours it still checks, even those made inside a Qt call.
# Once it has reported anything, the sanitizer ends a program with its exitcode in place of the program's own
# status, which would hide a program that ends badly after its race on purpose; with 0 the program's own
# status comes through, and what was reported is read from the SUMMARY lines.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$PWD/scripts/threads.supp exitcode=0"

# The longest program takes well under a minute; one that waits for ever is stopped, and named, long before
# CI's own limit would stop everything without a word.
limit=300

output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Fails, saying why, when a program with this exit status, which ran so many seconds, was stopped at the limit
# or ended by a signal.
endedByItself() {
    local program=$1 status=$2 seconds=$3
    if ((status == 124 || (status > 128 && seconds >= limit))); then
        echo "$program: did not end within $limit s, and was stopped." >&2
        return 1
    elif ((status > 128)); then
        echo "$program: was ended by SIG$(kill -l $((status - 128)))." >&2
        return 1
    fi
}

# Fails, saying why, unless a program with this exit status ended with status 0 through exit, at whose end the
# sanitizer says how many reports it made: _exit, or the sanitizer's own death, says nothing.
endedWell() {
    if (($2 != 0)); then
        echo "$1: ended with status $2 after the race on purpose." >&2
        return 1
    elif ! grep -q "^ThreadSanitizer: reported [0-9]* warnings$" "$output"; then
        echo "$1: ended with status 0 but without ThreadSanitizer's count of its reports, as _exit ends a" \
            "program." >&2
        return 1
    fi
}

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

started=$SECONDS
echo "== race_canary, whose race must be reported"
status=0
timeout --kill-after=10 "$limit" build/threads/race_canary >"$output" 2>&1 || status=$?
if ! endedByItself race_canary "$status" $((SECONDS - started)) || ! onlyTheRaceOnPurpose race_canary \
    || ! endedWell race_canary "$status"; then
    cat "$output"
    exit 1
fi
grep "^SUMMARY: " "$output"

# What a test did may blind the sanitizer to all that comes after it in the same program: a child that QProcess
# starts, for one, runs in the program's memory until it runs its command. The tests start other programs
# through posix_spawn instead, and the sanitizer ends a program that forks once it has threads. So each
# program races on purpose once more after its tests, whatever their order. What comes after that race, such as
# a crash, a thread that never ends or a status of its own, prints no report: the exit status and the limit tell.
export LUMIVANE_RACE_AFTER_TESTS=1
failed=()
for program in test_platform test_pdf_jobs test_transfer test_desklink; do
    echo "== $program, after whose tests the race must be reported"
    begun=$SECONDS
    status=0
    timeout --kill-after=10 "$limit" "build/threads/$program" "$@" 2>&1 | tee "$output" || status=${PIPESTATUS[0]}
    if ! endedByItself "$program" "$status" $((SECONDS - begun)); then
        failed+=("$program")
    elif ! grep -q "^The tests ended with status 0;" "$output"; then
        echo "$program: the tests failed, or did not end." >&2
        failed+=("$program")
    elif ! onlyTheRaceOnPurpose "$program" || ! endedWell "$program" "$status"; then
        failed+=("$program")
    fi
done
if ((${#failed[@]} > 0)); then
    echo "The thread checks failed in ${failed[*]}, after $((SECONDS - started)) s." >&2
    exit 1
fi
echo "The thread checks passed in $((SECONDS - started)) s."
