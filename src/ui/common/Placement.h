#pragma once

#include <QHash>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

/// Where a window was last seen. One is kept for each window class.
struct GeometryRecord
{
    QRect content;
    int screen = -1; ///< The screen that holds the top left corner; -1 for none.
    bool maximised = false;

    QString toText() const;
    static std::optional<GeometryRecord> fromText(const QString& text);

    bool operator==(const GeometryRecord&) const = default;
};

/// Where a window opens when it has no record for its screen.
enum class Placement { NoAction, Centre, Maximum };

namespace Globals {

/// The records written in this run, by window class. Without a database they live only here.
inline QHash<QString, QString> WinLocDict;

} // namespace Globals

namespace ExtendRoutines {

/// Reads the record of a window class, which is named in lower case.
std::optional<GeometryRecord> winpos(const QString& windowClass);
/// Writes it.
void winpos(const QString& windowClass, const GeometryRecord& record);

/// The index of the screen that holds the point, edges included, or -1.
int IsInScreen(QPoint corner);

/// Records where the window is now.
void WindowMoveResize(const QWidget& window);

/// Puts a window that is about to be shown where it was last closed, or else where the rule says.
void placeWindow(QWidget& window, Placement rule, bool ignoreSaved);

/// The content area by the centre rule: shrunk to fit where `minimum` allows, centred across, and a
/// fifth of the way down. `frame` is what title bar and borders add to the content's size.
QRect centredContent(QSize content, QSize minimum, QSize frame, const QRect& available);

} // namespace ExtendRoutines
