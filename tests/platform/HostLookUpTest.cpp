#include "platform/HostLookUp.h"

#include "support/AppTest.h"

#include <QTest>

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

} // namespace
