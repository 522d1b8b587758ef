#pragma once

#include <QString>

#include <functional>

/// While one lives, `step` runs once, just before the first rename that this program makes into `folder`, as
/// another program that works there between two of this one's steps would.
class BeforeRename
{
public:
    BeforeRename(const QString& folder, std::function<void()> step);
    ~BeforeRename();
    BeforeRename(const BeforeRename&) = delete;
    BeforeRename& operator=(const BeforeRename&) = delete;

    /// Whether the step has run.
    bool ran() const;
};
