#pragma once

/// Some libraries end the program when the system refuses them a thread, as GLib does for its own. Before
/// such a library is asked for work that starts threads, the program can ask whether the system gives that
/// many.
namespace SpareThreads {

/// Whether the system gives `count` more threads at once just now. It starts them and lets them end again,
/// and waits until the system has counted them off, so that the next to start threads finds them free.
/// Someone else may take them meanwhile, so true is a likelihood, not a promise; false is sure.
bool available(int count);

} // namespace SpareThreads
