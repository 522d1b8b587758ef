#pragma once

/// While one lives, the drive keeps no file locks for this program, as a network drive without its lock
/// service: flock() and fcntl()'s record locks fail with ENOLCK. Every other call goes through.
class NoFileLocks
{
public:
    NoFileLocks();
    ~NoFileLocks();
    NoFileLocks(const NoFileLocks&) = delete;
    NoFileLocks& operator=(const NoFileLocks&) = delete;
};
