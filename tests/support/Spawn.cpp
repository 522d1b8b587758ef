/*
 * Turns Qt strings into the C arrays that posix_spawnp takes, and its result into the usual -1
 * with errno.
 */
#include "support/Spawn.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>

pid_t spawn(const QString& program, const QStringList& arguments,
            const std::vector<std::pair<int, int>>& descriptors)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [ours, theirs] : descriptors)
        posix_spawn_file_actions_adddup2(&actions, ours, theirs);
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // These point into the buffers of words, which must therefore stay unchanged until the child
    // has been started.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        // posix_spawnp returns its error instead of setting errno.
        errno = failure;
        return -1;
    }
    return child;
}
