#include "platform/HostLookUp.h"

#include "support/AppTest.h"

#include <QTest>
#include <QThread>

#include <deque>
#include <future>

using testing::Contains;
using testing::ElementsAre;

namespace {

// Each look-up waits for the test to let it through, so that the test can give it up while it runs.
class HostLookUpTest : public AppTest
{
protected:
    HostLookUpTest()
    {
        QObject::connect(lookUp.get(), &HostLookUp::found, [this](const QHostInfo& answer) {
            names << answer.hostName();
            addresses << answer.addresses();
        });
    }

    ~HostLookUpTest() override
    {
        while (opened < gates.size())
            letThrough();
        workers.clear();
    }

    /// The oldest look-up that is waiting goes on.
    void letThrough() { gates[opened++].set_value(); }

    std::deque<std::promise<void>> gates;
    std::size_t opened = 0;
    std::vector<std::jthread> workers;
    std::unique_ptr<HostLookUp> lookUp = std::make_unique<HostLookUp>([this](std::function<void()> body) {
        workers.emplace_back([gate = gates.emplace_back().get_future(), body = std::move(body)] {
            gate.wait();
            body();
        });
        return std::jthread();
    });
    QStringList names;
    QList<QHostAddress> addresses;
};

TEST_F(HostLookUpTest, OnlyTheLastLookUpIsAnsweredAndNoneThatWasGivenUp)
{
    // The first answer is already among the events when the second look-up starts.
    lookUp->lookUp("no such host");
    letThrough();
    workers.front().join();
    lookUp->lookUp("localhost");
    EXPECT_TRUE(lookUp->busy());
    letThrough();
    ASSERT_TRUE(waitUntil([this] { return !names.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_THAT(names, ElementsAre("localhost"));
    EXPECT_THAT(addresses, Contains(QHostAddress(QHostAddress::LocalHost)));
    EXPECT_FALSE(lookUp->busy());

    // The owner goes while its look-up runs, and the answer is handed to nobody.
    lookUp->lookUp("localhost");
    lookUp.reset();
    letThrough();
    workers.clear();
    QTest::qWait(100);
    EXPECT_THAT(names, ElementsAre("localhost"));
}

// As the program starts it: the thread is let go at once, and nothing orders its body after the start, so the
// thread checks see every hand-over between the two.
using HostLookUpOnItsOwnThread = AppTest;

TEST_F(HostLookUpOnItsOwnThread, AnswersTheLastLookUpOnTheThreadThatAsked)
{
    HostLookUp lookUp;
    QStringList names;
    bool onOurThread = true;
    QObject::connect(&lookUp, &HostLookUp::found, [&](const QHostInfo& answer) {
        names << answer.hostName();
        onOurThread = onOurThread && QThread::currentThread() == lookUp.thread();
        EXPECT_THAT(answer.addresses(), Contains(QHostAddress(QHostAddress::LocalHost)));
    });
    lookUp.lookUp("no such host");
    lookUp.lookUp("localhost");
    ASSERT_TRUE(waitUntil([&] { return !names.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_THAT(names, ElementsAre("localhost"));
    EXPECT_TRUE(onOurThread);

    // Its thread outlives it, and hands the answer to nobody.
    std::make_unique<HostLookUp>()->lookUp("localhost");
    QTest::qWait(100);
}

} // namespace
