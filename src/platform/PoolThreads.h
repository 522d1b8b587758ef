#pragma once

#include <QThreadPool>

/// Qt fills large areas and converts large pictures on its global thread pool, and waits for the pieces. A
/// pool that must start a thread for a piece, on a machine that gives none just then, loses that piece, and
/// the window waits for it for ever. So the pool's threads are started while the machine gives them, and
/// kept.
namespace PoolThreads {

/// Starts every thread that the pool may run and keeps them for the life of the program; called once, before
/// anything is painted. It waits for none of them: a thread that the machine refuses is one fewer, and the
/// pool runs its work on the others. Returns how many the machine refused.
///
/// Qt 6.4 counts a pool's thread as busy before it starts it, and one whose start was refused stays busy for
/// good: such a pool never takes another thread in its place, and waiting for it to finish its work (as its
/// destructor and the application's do) never ends.
int keep(QThreadPool& pool = *QThreadPool::globalInstance());

} // namespace PoolThreads
