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

# A program's output goes to a file rather than through a pipe: a process that it left behind would hold a
# pipe open, and the check with it, for as long as that process lived.
output=$(mktemp)

# Every process started under a program bears this run's mark in its environment, wherever it went after its
# parent ended, so that what a program leaves behind can be found and stopped.
mark=
running=
shower=
trap 'if [[ -n $running ]]; then stopLeftBehind interrupted 2>/dev/null || true; fi
      if [[ -n $shower ]]; then kill "$shower" 2>/dev/null || true; fi
      rm -f "$output"' EXIT
trap 'exit 130' INT TERM HUP

# Runs a program under the limit, with a new mark, and its output into $output and, unless asked to be
# quiet, onto the screen as it comes. Sets status and seconds. The script waits with the wait builtin, which
# a signal interrupts.
run() {
    local quiet=$1
    shift
    mark=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
    local begun=$SECONDS
    LUMIVANE_THREADS_RUN=$mark timeout --kill-after=10 "$limit" "$@" >"$output" 2>&1 &
    running=$!
    if [[ $quiet != quiet ]]; then
        tail --pid="$running" --sleep-interval=0.2 --follow --lines=+1 "$output" &
        shower=$!
    fi
    status=0
    wait "$running" || status=$?
    seconds=$((SECONDS - begun))
    # It shows what is left of the output once it sees that the program has gone.
    if [[ -n $shower ]]; then
        wait "$shower" || true
        shower=
    fi
}

# Names, on the error output, each process that still bears the mark of the program that ran last, and stops
# it. Fails if there was one.
stopLeftBehind() {
    local program=$1 environ pid command
    local -A named=()
    local -a bearers
    for ((round = 0; round < 50; round++)); do
        mapfile -t bearers < <(grep -lzxF "LUMIVANE_THREADS_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null || true)
        ((${#bearers[@]} > 0)) || break
        for environ in "${bearers[@]}"; do
            pid=${environ#/proc/}
            pid=${pid%/environ}
            if [[ -z ${named[$pid]:-} ]]; then
                named[$pid]=1
                command=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" || true)
                echo "$program: left process $pid behind (${command% }), which was stopped." >&2
            fi
            kill -KILL "$pid" 2>/dev/null || true
        done
        sleep 0.1
    done
    running=
    ((${#named[@]} == 0))
}

# Fails, saying why, when the program that ran last was stopped at the limit or ended by a signal.
endedByItself() {
    if ((status == 124 || (status > 128 && seconds >= limit))); then
        echo "$1: did not end within $limit s, and was stopped." >&2
        return 1
    elif ((status > 128)); then
        echo "$1: was ended by SIG$(kill -l $((status - 128)))." >&2
        return 1
    fi
}

# Fails, saying why, unless the program that ran last ended with status 0 and with the count of reports that
# the sanitizer writes as a program ends through exit or _exit. There is no count when the sanitizer dies of
# its own accord, with the status 0 that it is given here, or when the program leaves by _Exit.
endedWell() {
    if ((status != 0)); then
        echo "$1: ended with status $status after the race on purpose." >&2
        return 1
    elif ! grep -q "^ThreadSanitizer: reported [0-9]* warnings$" "$output"; then
        echo "$1: ended with status 0 but without ThreadSanitizer's count of its reports: it did not end" \
            "through exit, or the sanitizer itself died." >&2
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

# The tests of the program that ran last that were skipped, one a line, each with the first line of the reason
# that it gave.
skippedTests() {
    awk -v program="$1" '
        /^[^ ]+:[0-9]+: Skipped$/ { reason = ""; taking = 1; next }
        taking { reason = $0; taking = 0; next }
        /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$/ {
            print program ": " $4 (reason == "" ? "" : " (" reason ")")
            reason = ""
        }
    ' "$output"
}

started=$SECONDS
echo "== race_canary, whose race must be reported"
run quiet build/threads/race_canary
good=1
stopLeftBehind race_canary || good=0
if ! endedByItself race_canary || ! onlyTheRaceOnPurpose race_canary || ! endedWell race_canary; then
    good=0
fi
if ((!good)); then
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
skipped=()
for program in test_platform test_pdf_jobs test_transfer test_desklink test_ui_main; do
    echo "== $program, after whose tests the race must be reported"
    run shown "build/threads/$program" "$@"
    mapfile -t -O ${#skipped[@]} skipped < <(skippedTests "$program")
    good=1
    stopLeftBehind "$program" || good=0
    if ! endedByItself "$program"; then
        good=0
    elif ! grep -q "^The tests ended with status 0;" "$output"; then
        echo "$program: the tests failed, or did not end." >&2
        good=0
    elif ! onlyTheRaceOnPurpose "$program" || ! endedWell "$program"; then
        good=0
    fi
    ((good)) || failed+=("$program")
done
if ((${#skipped[@]} > 0)); then
    echo "Skipped, and so not checked:" >&2
    printf '    %s\n' "${skipped[@]}" >&2
fi
if ((${#failed[@]} > 0)); then
    echo "The thread checks failed in ${failed[*]}, after $((SECONDS - started)) s." >&2
    exit 1
fi
if ((${#skipped[@]} > 0)); then
    echo "The thread checks passed in $((SECONDS - started)) s, with ${#skipped[@]} of the tests skipped."
else
    echo "The thread checks passed in $((SECONDS - started)) s."
fi
