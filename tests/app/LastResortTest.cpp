/*
 * Throws exceptions inside attempt() and checks what the last handler does: it writes the log,
 * shows a message, and ends the program only after the user has dealt with it. The fixture
 * installs the handler and replaces the ending of the program with setting programEnded, so each
 * test can go on and inspect the result.
 */
#include "app/LastResort.h"

#include "platform/Paths.h"
#include "support/AppTest.h"
#include "support/Widgets.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

class UnhandledException : public AppTest
{
protected:
    UnhandledException()
    {
        // The handler points to m_lastResort, which as a member is already constructed when this
        // body runs.
        setFailureHandlers(
            {.unhandledException = std::bind_front(&LastResort::Event_UnhandledException, &m_lastResort)});
    }

    static std::string log() { return readFile(Paths::errorLog()).toStdString(); }

private:
    LastResort m_lastResort{[this] { programEnded = true; }};
};

} // namespace

TEST_F(UnhandledException, RewritesTheLogThenAsksThenEnds)
{
    writeFile(Paths::errorLog(), "last week's");
    // Runs while the message is showing, which proves that the end comes after it.
    user.whileReading = [this] { EXPECT_FALSE(programEnded); };
    attempt([] { throw std::out_of_range("no row 7"); });

    // The pattern is anchored at both ends, so nothing of the earlier log may remain.
    EXPECT_THAT(log(), ContainsRegex("^Version: 1.1.4.*\nTime: .+\nSystem: .+\nComputer: .+\ndevice: .+\n"
                                     "Exception: std::out_of_range\nMessage: no row 7\n$"));
    EXPECT_EQ(user.lastMessage.action, "Report Error");
    EXPECT_TRUE(Globals::ForceQuit);
    EXPECT_TRUE(programEnded);
}

TEST_F(UnhandledException, TheProgramWaitsForTheReport)
{
    // Chooses the report instead of dismissing the message; the checks below run while the report
    // window is open.
    user.answers = {Dialogs::Answer::Action};
    EXPECT_TRUE(withModal([] { attempt([] { throw std::out_of_range("no row 7"); }); },
                          [this](QWidget& window) {
                              EXPECT_EQ(window.windowTitle(), "Error Report");
                              EXPECT_FALSE(programEnded);
                          }));
    EXPECT_TRUE(programEnded);
}

TEST_F(UnhandledException, ASecondOneKeepsTheFirstLog)
{
    // The second exception arises while the message about the first is still open. It must neither
    // replace the log nor bring up another message.
    user.whileReading = [] { throw std::runtime_error("second"); };
    attempt([] { throw std::runtime_error("first"); });

    EXPECT_THAT(log(), HasSubstr("first"));
    EXPECT_THAT(log(), Not(HasSubstr("second")));
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(programEnded);
}
