/*
 * Sets up and takes down the program around each test, and plays its user. The constructor
 * installs the scripted presenter and the failure handlers before it opens the database, so that
 * trouble on the way is already caught by the test. Dialogs then end up in ScriptedUser, which
 * notes them and takes its replies from queues. The destructor closes the database and the windows
 * while the presenter is still in place.
 */
#include "support/AppTest.h"

#include "data/DataBaseModule.h"
#include "platform/Paths.h"
#include "state/Globals.h"
#include "support/Widgets.h"
#include "ui/common/MessageTimeout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

namespace {

template <class Value>
std::optional<Value> takeFirst(std::deque<Value>& queue)
{
    if (queue.empty())
        return std::nullopt;
    Value first = queue.front();
    queue.pop_front();
    return first;
}

// Globals outlive a test, so whatever the last one left there would leak into the next.
void resetGlobals()
{
    using namespace Globals;
    EMailConfig = {};
    InterfaceConfig = {};
    OSCConfig = {};
    CurrentShow.reset();
    CurrentSpots.clear();
    CurrentScenes.clear();
    CurrentCharacters.clear();
    CurrentPDFs.clear();
    setCharacterDict({});
    WinLocDict.clear();
    CueWindowVisible = Cueschanged = ForceQuit = false;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

Dialogs::Answer ScriptedUser::ask(const Dialogs::Message& message)
{
    messages << message.text;
    lastMessage = message;
    // Runs before an answer is taken, so it can still queue the answer to this very box.
    if (whileReading)
        whileReading();
    // A box without a choice takes nothing from the queue; the queued answers stay for the boxes
    // that ask.
    if (message.cancel.isEmpty() && message.alternate.isEmpty())
        return Dialogs::Answer::Action;
    return takeFirst(answers).value_or(Dialogs::Answer::Cancel);
}

QString ScriptedUser::choosePath(const Dialogs::PathRequest& request)
{
    lastPathRequest = request;
    return takeFirst(paths).value_or(QString());
}

std::optional<QColor> ScriptedUser::chooseColour(const QColor&, const QString&)
{
    return takeFirst(colours);
}

bool ScriptedUser::open(const QUrl& url)
{
    opened << url;
    return opens;
}

bool ScriptedUser::wait(const QString& text, const Dialogs::WaitingFor& waiting)
{
    messages << text;
    for (;;) {
        if (whileWaiting)
            whileWaiting();
        // Looked at after whileWaiting, which may set it, and before the condition: a stop wins
        // even when the wait would have ended at the same tick.
        if (stopsWaiting)
            return false;
        if (!waiting())
            return true;
        QTest::qWait(20);
    }
}

AppTest::AppTest()
{
    // The variable counts for the whole process, so each test points it at its own folder, ahead
    // of opening the database.
    qputenv("XDG_DATA_HOME", scratch("data").toLocal8Bit());
    Dialogs::setPresenter(&user);
    setFailureHandlers({
        .endProgram = [this] { programEnded = true; },
        .unhandledException = [](const QString& type,
                                 const QString& text) { ADD_FAILURE() << qPrintable(type + ": " + text); },
        .quitProgram = [this] { programQuit = true; },
    });
    resetGlobals();
    EXPECT_TRUE(DataBaseModule::OpenLVNDB());
}

AppTest::~AppTest()
{
    // The test body has returned, and with it went the locals that this function may have
    // captured. A box shown during the clean-up must not run it.
    user.whileReading = nullptr;
    Globals::ForceQuit = true;
    DataBaseModule::CloseLVNDB();
    QApplication::closeAllWindows();
    // Objects handed to deleteLater() would otherwise wait for an event loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setDarkAppearance(false);
    Dialogs::setPresenter(nullptr);
}

Database& AppTest::db()
{
    return DataBaseModule::MyDB();
}

Shows& AppTest::loadSampleShow(const ShowShape& shape)
{
    // The reference leads into Globals::CurrentShow and ends when that is reset or replaced.
    Shows& show = Globals::CurrentShow.emplace(storeSampleShow(db(), shape));
    Globals::GetCurrentSpots(show.ID, db());
    Globals::GetCurrentScenes(show.ID, db());
    Globals::GetCurrentCharacters(show.ID, db());
    Globals::GetCurrentPDFLists(show.ID, db());
    Globals::setCharacterDict(Globals::CurrentCharacters);
    return show;
}

void AppTest::failAt(const std::string& event, const std::string& when)
{
    // Numbered names let several failures stand at once. A temporary trigger belongs to this
    // connection and is not stored in the database file.
    static int triggers = 0;
    db().execute("CREATE TEMP TRIGGER failure" + std::to_string(++triggers) + " BEFORE " + event + " WHEN "
                 + when + " BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
}

void AppTest::stopFailing()
{
    // The names are collected first, so that no DROP changes the table that the query is still
    // reading.
    QStringList triggers;
    for (Statement row = db().query("SELECT name FROM sqlite_temp_master WHERE type = 'trigger'");
         row.next();)
        triggers << row.text(0);
    for (const QString& trigger : triggers)
        db().execute("DROP TRIGGER " + trigger.toStdString());
}

void AppTest::writeSiteSettings(const QByteArray& text)
{
    const QString path = Paths::inProgramFolder("lumivane.ini");
    writeFile(path, text);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    // The condition is tested before any waiting, so one that holds already returns true without
    // running the event loop, even with no time given.
    for (const QDeadlineTimer deadline(milliseconds); !condition(); QTest::qWait(5)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
