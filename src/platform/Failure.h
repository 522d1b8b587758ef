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

/// A write that did not reach the database: unwinding has rolled it back. It ends the program like any
/// FatalProblem, unless there is work on screen that is not stored yet (see setUnstoredWork()). Then the
/// user reads what failed and the program goes on, so that the work can still be stored.
class WriteProblem : public FatalProblem
{
public:
    using FatalProblem::FatalProblem;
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

/// Says what would be lost if the program ended now, for the message of a WriteProblem; an empty text when
/// nothing would. Null for a program that holds no such work.
void setUnstoredWork(std::function<QString()> describe);

namespace Globals {

/// The program is ending after a failure: windows close without questions, and nothing more is stored.
inline bool ForceQuit = false;

} // namespace Globals
