/*
 * Sorts exceptions by what they mean for the program. attempt() passes whatever a command throws
 * to handleCurrentException(), which shows a message, calls one of the installed handlers, or does
 * both. ForceQuit marks that the end has begun.
 */
#include "platform/Failure.h"

#include "platform/Dialogs.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace {

FailureHandlers failureHandlers{
    .endProgram = [] { std::abort(); },
    .unhandledException = [](const QString&, const QString&) { std::terminate(); },
    .quitProgram = [] { std::abort(); },
};

std::function<QString()> unstoredWork;

// A second fatal failure, thrown by a timer while the message is open, finds the flag set and ends
// the program without another message.
void endWith(const FatalProblem& problem)
{
    // Set first, because timers run under the message. What fails after it is only a consequence.
    if (!std::exchange(Globals::ForceQuit, true))
        Dialogs::tell(problem.text());
    failureHandlers.endProgram();
}

QString typeName(const std::exception& exception)
{
    const char* name = typeid(exception).name();
#if __has_include(<cxxabi.h>)
    // The demangler allocates with malloc(), hence free(). It gives null on failure, and then the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free);
    if (readable)
        return QString::fromUtf8(readable.get());
#endif
    return QString::fromUtf8(name);
}

} // namespace

bool attempt(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

void handleCurrentException()
{
    // Rethrowing lets the catch clauses pick by type. Derived types must stay above their bases: a
    // FatalProblem clause placed first would also take each WriteProblem.
    try {
        throw;
    } catch (const Problem& problem) {
        Dialogs::tell(problem.text());
    } catch (const WriteProblem& problem) {
        // The write is rolled back, so the database is as sound as before it.
        const QString unstored = unstoredWork && !Globals::ForceQuit ? unstoredWork() : QString();
        // Once ForceQuit is set, the unstored work is not asked for, so the text is empty and the
        // program ends.
        if (unstored.isEmpty())
            endWith(problem);
        else
            Dialogs::tell(problem.text() + "\n\n" + unstored);
    } catch (const FatalProblem& problem) {
        endWith(problem);
    } catch (const QuitProblem& problem) {
        Dialogs::tell(problem.text());
        failureHandlers.quitProgram();
    } catch (const std::exception& exception) {
        failureHandlers.unhandledException(typeName(exception), QString::fromUtf8(exception.what()));
    } catch (...) {
        failureHandlers.unhandledException("unknown", {});
    }
}

void setFailureHandlers(FailureHandlers handlers)
{
    failureHandlers = std::move(handlers);
}

void setUnstoredWork(std::function<QString()> describe)
{
    unstoredWork = std::move(describe);
}
