#pragma once

#include <QString>

/// A disk of a few kilobytes at a folder of the test's own, which a test can fill up. It is a tmpfs in a
/// mount namespace of the test's own, so that nothing of it outlives the test; only a test with the rights
/// to make one gets it, and others skip.
class SmallDisk
{
public:
    /// `files` 0 leaves the number of files and folders free; the disk's root folder counts as one.
    SmallDisk(const QString& folder, qint64 bytes, int files = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool usable() const { return m_mounted; }
    const QString& folder() const { return m_folder; }

    /// Takes up the disk's room with a file of its own until at most `room` bytes are left.
    void fill(qint64 room = 0);
    /// Gives back what fill() took, as a user would free the disk.
    void empty();

private:
    QString m_folder;
    QString m_filler;
    bool m_mounted = false;
};
