#pragma once

#include <QString>

#include <vector>

class QIODevice;

/// A scene or a cue of a lighting desk's cue list. A cue belongs to the scene before it.
struct DeskEntry
{
    enum class Kind { Scene, Cue };

    Kind kind;
    QString text; ///< The scene's name or the cue's number, as the file has it.

    bool operator==(const DeskEntry&) const = default;
};

/// The cue lists that desks export. A reader gives the entries in file order, or throws a Problem. It shares
/// nothing, so any thread may run it.
namespace DeskFiles {

inline constexpr auto noCueData = "No Cue data found. Select a new file.";

/// Comma-separated, in Mac Roman: among other blocks, a marker line, a line of headings, and then one line
/// for each target. Of several cue lists, gives the one that the desk link follows when `followedList` is a
/// whole number, else the lowest-numbered.
std::vector<DeskEntry> readCsv(QIODevice& file, const QString& followedList);

/// The "Number" elements three levels below the root. Such a file names no scenes.
std::vector<DeskEntry> readXml(QIODevice& file);

} // namespace DeskFiles
