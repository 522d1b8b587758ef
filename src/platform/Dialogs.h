#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QUrl;
class QWidget;

/// Every message box, file dialog and hand-over to another program, in one place where a test can answer.
/// Timers and sockets keep running under all of them: change state before you ask.
namespace Dialogs {

enum class Icon { None, Note, Caution, Stop, Question };
enum class Answer { Action, Cancel, Alternate };

/// A message box. Its texts are never read as markup, and a button without a caption is left out.
struct Message
{
    QString text;
    QString explanation;
    Icon icon = Icon::None;
    QString action = QStringLiteral("OK"); ///< The default button.
    QString cancel;                        ///< Also what Escape and the close box answer.
    QString alternate;
};

enum class PathKind { OpenFile, SaveFile, Folder };

struct PathRequest
{
    PathKind kind = PathKind::OpenFile;
    QString title;
    QString proposal; ///< A file name or a path to start from.
    QString filter;   ///< As in "Cue lists (*.csv *.xml)"; empty for any file.
    QString action;   ///< The caption of a folder dialog's button.
};

Answer ask(const Message& message);
void tell(const QString& text);
/// True for "Yes".
bool confirm(const QString& text);

/// Empty when the user cancels.
QString choosePath(const PathRequest& request);
std::optional<QColor> chooseColour(const QColor& current, const QString& title);

/// Hands a file or a web address to the system's default application. When none can be started, as on a
/// machine that gives no new process, the user is told so, and the result is false.
bool openFile(const QString& path);
bool openAddress(const QString& address);

/// What is waited for, in words for the user; empty once the wait is over. It is asked often, on the
/// window's thread, and must answer at once.
using WaitingFor = std::function<std::optional<QString>()>;

/// Waits with the window live while `waiting` says that the wait goes on: a box says what for, and closes
/// itself once the wait is over. It is asked once at first, and no box comes when the wait is over already.
/// False when the user stops waiting.
bool wait(const WaitingFor& waiting);

/// Keeps a modal window above the active one without making it that window's child, so that it
/// can live on the stack whatever closes meanwhile.
void attachToActiveWindow(QWidget& window);

/// Whoever faces the user: the desktop, unless a test has put itself there.
class Presenter
{
public:
    virtual ~Presenter() = default;
    virtual Answer ask(const Message& message) = 0;
    virtual QString choosePath(const PathRequest& request) = 0;
    virtual std::optional<QColor> chooseColour(const QColor& current, const QString& title) = 0;
    /// False when no program could be started to show it.
    virtual bool open(const QUrl& url) = 0;
    /// Shows `text` until `waiting` says that the wait is over; false when the user stops waiting.
    virtual bool wait(const QString& text, const WaitingFor& waiting) = 0;
};

/// Null brings the desktop back.
void setPresenter(Presenter* presenter);

} // namespace Dialogs
