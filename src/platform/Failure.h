#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

/// An exception whose text may hold any character.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }

    QString text() const { return QString::fromUtf8(what()); }
};

/// The command stops, the user reads the text, and the program goes on.
class Problem : public Failure
{
public:
    using Failure::Failure;
};

/// The user reads the text and the program ends. Unwinding has rolled every transaction back by then.
class FatalProblem : public Failure
{
public:
    using Failure::Failure;
};

/// The user reads the text and the program quits in the ordinary way. The main database is sound, so a
/// window may still ask to save.
class QuitProblem : public Failure
{
public:
    using Failure::Failure;
};

/// Runs a command and deals with whatever it throws; false when it did not run to its end.
///
/// Qt's widgets do not clean up behind an exception, so a handler that can fail runs inside this call.
/// Menus, toolbars and a Form's buttons see to that themselves.
bool attempt(const std::function<void()>& command);

/// The same for the exception that is being handled. Call it only from a catch block.
void handleCurrentException();

/// What the application does about the failures that end it. In the program only the last call returns.
struct FailureHandlers
{
    std::function<void()> endProgram;
    std::function<void(const QString& type, const QString& text)> unhandledException;
    std::function<void()> quitProgram;
};

void setFailureHandlers(FailureHandlers handlers);

namespace Globals {

/// The program is ending after a failure: windows close without questions, and nothing more is stored.
inline bool ForceQuit = false;

} // namespace Globals
