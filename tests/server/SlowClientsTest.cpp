#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "RawHttp.h"
#include "RecordText.h"
#include "ServerFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using SlowClients = ServerFixture;

TEST_F(SlowClients, NeverHoldUpAFreshClient) {
    ASSERT_EQ(create("quick", "pw").state(), 0);
    ASSERT_EQ(save("quick", "pw", recordText(3)).state(), 0);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<RawConnection>(server_->port()));
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 50; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server_->port()));
        slow.back()->send("POST /user/read HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    // The slow ones go on sending a header byte now and then.
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        while (!done) {
            for (auto& connection : slow) connection->send("X");
            std::this_thread::sleep_for(milliseconds(200));
        }
    });
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        const Answer answer = read("quick", "pw");
        times.push_back(millisecondsSince(start));
        EXPECT_EQ(answer.json.text("record"), recordText(3));
    }
    done = true;
    trickle.join();
    std::sort(times.begin(), times.end());
    // Normally a few milliseconds; a server that queues behind slow clients takes seconds.
    EXPECT_LT(times[2], 100.0);
    EXPECT_LT(times.back(), 1000.0);
}

// A server with short limits, to see them act.
class ConnectionLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        auto config = testServerConfig(folder_.file("server.db"));
        config.limits.requestDeadline = milliseconds(1000);
        config.limits.idleSeconds = 2;
        server_ = std::make_unique<vorna::server::GameServer>(config);
        ASSERT_TRUE(server_->bind());
        ASSERT_TRUE(server_->start());
    }

    TempFolder folder_;
    std::unique_ptr<vorna::server::GameServer> server_;
};

TEST_F(ConnectionLimits, CutARequestThatTakesTooLongAndAnIdleConnection) {
    RawConnection trickling(server_->port());
    RawConnection silent(server_->port());
    const auto start = Clock::now();
    trickling.send("POST /user/read HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    bool cut = false;
    // A byte every 100 ms never lets the idle timer run out; only the deadline ends it.
    while (!cut && millisecondsSince(start) < 5000) {
        cut = !trickling.send("X") || trickling.closedWithin(milliseconds(100));
    }
    EXPECT_TRUE(cut);
    EXPECT_GE(millisecondsSince(start), 900.0);
    EXPECT_TRUE(silent.closedWithin(milliseconds(5000)));
}

TEST_F(ConnectionLimits, LeaveAPromptKeepAliveClientAlone) {
    RawConnection connection(server_->port());
    const std::string request =
        "POST /user/read HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 20\r\n\r\naccount=a&password=b";
    // Each request well within the deadline, together far beyond it, all on one connection.
    const auto start = Clock::now();
    int answered = 0;
    while (millisecondsSince(start) < 2500) {
        ASSERT_TRUE(connection.send(request));
        const std::string reply = connection.receive(milliseconds(150));
        ASSERT_EQ(statusOf(reply), 200) << "after " << answered << " replies";
        ++answered;
    }
    EXPECT_GE(answered, 3);
}

}  // namespace
