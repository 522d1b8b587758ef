#pragma once

#include <QStringList>

#include <sys/types.h>

#include <utility>
#include <vector>

/// Starts a program found on the path, as in spawn("pdfinfo", {path}, {{output.handle(), STDOUT_FILENO}}),
/// where each pair gives a descriptor of this program to the child under a number of its own. Returns the
/// child's id, or -1 with the reason in errno.
///
/// Not through QProcess: until the program starts, its child runs in this program's memory and through
/// ThreadSanitizer's hooks, after which the sanitizer misses races and reports some that are not. The thread
/// checks run the tests that need other programs, so every test starts them here.
pid_t spawn(const QString& program, const QStringList& arguments,
            const std::vector<std::pair<int, int>>& descriptors = {});
