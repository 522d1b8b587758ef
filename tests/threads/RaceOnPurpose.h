#pragma once

/// A data race on purpose, for scripts/threads.sh alone: if ThreadSanitizer, with the options and
/// suppressions that the tests run under, does not report it, a race in our own code would go unreported too,
/// and the thread checks would pass without having looked. The race canary runs it in a fresh process; each
/// test program runs it after its tests when asked to, since what they did may have blinded the sanitizer.
///
/// Needs a running application object, whose event loop it runs until the race is over.
void raceOnPurpose();
