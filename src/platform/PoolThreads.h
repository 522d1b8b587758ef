#pragma once

/// Qt fills large areas and converts large pictures on its global thread pool, and waits for the pieces. A
/// pool that must start a thread for a piece, on a machine that gives none just then, loses that piece, and
/// the window waits for it for ever. So the pool's threads are started while the machine gives them, and
/// kept.
namespace PoolThreads {

/// Starts every thread that the global pool may run and keeps them for the life of the program; called once,
/// before anything is painted. It waits for none of them: a thread that the machine refuses is one fewer.
void keep();

} // namespace PoolThreads
