#pragma once

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "samples/SampleShow.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

#include <deque>
#include <functional>

/// Lets a failed expectation print its texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

/// Sits where the user would: notes every message, and gives the answers that a test has queued.
class ScriptedUser : public Dialogs::Presenter
{
public:
    std::deque<Dialogs::Answer> answers; ///< For boxes with a choice; Cancel when none is left.
    std::deque<QString> paths;           ///< For file dialogs; cancelled when none is left.
    std::deque<QColor> colours;
    std::function<void()> whileReading; ///< Runs under each message box.
    std::function<void()> whileWaiting; ///< Runs under each waiting box, at each of its ticks.
    bool stopsWaiting = false;          ///< Presses "Stop waiting" at the first tick.

    QStringList messages;
    Dialogs::Message lastMessage;
    Dialogs::PathRequest lastPathRequest;
    QList<QUrl> opened;
    bool opens = true; ///< False as a system that starts no program to show a file.

    /// The messages since the last call.
    QStringList takeMessages() { return std::exchange(messages, {}); }

    Dialogs::Answer ask(const Dialogs::Message& message) override;
    QString choosePath(const Dialogs::PathRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& current, const QString& title) override;
    bool open(const QUrl& url) override;
    bool wait(const QString& text, const Dialogs::WaitingFor& waiting) override;
};

/// A fresh program: an empty data folder, a real encrypted database, default settings and a scripted user.
/// An exception that nobody handles fails the test.
class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;

    static Database& db();

    /// Stores a sample show and makes it the current one, with its lists.
    static Shows& loadSampleShow(const ShowShape& shape = {});

    /// Makes the statements that `event` names fail with "disk on fire", as in "UPDATE ON CueDetail".
    static void failAt(const std::string& event, const std::string& when = "1");
    /// Takes every failAt() back, as a user would free the disk.
    static void stopFailing();

    /// Writes lumivane.ini, for its owner only.
    static void writeSiteSettings(const QByteArray& text);

    /// A path in this test's own folder.
    QString scratch(const QString& name) const { return m_home.filePath(name); }

    ScriptedUser user;
    bool programQuit = false;  ///< After a QuitProblem.
    bool programEnded = false; ///< After a FatalProblem, where the real program would be gone.

private:
    QTemporaryDir m_home;
};

QByteArray readFile(const QString& path);
/// Makes the folders on the way.
void writeFile(const QString& path, const QByteArray& content);

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int milliseconds = 20000);
