#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "RecordText.h"
#include "ServerFixture.h"

namespace {

using Durability = ServerFixture;

TEST_F(Durability, ASavedRecordOutlivesARestart) {
    ASSERT_EQ(create("keeper", "pw").state(), 0);
    ASSERT_EQ(save("keeper", "pw", recordText(11)).json.integer("version"), 1);
    restart();
    const Answer loaded = read("keeper", "pw");
    EXPECT_EQ(loaded.state(), 0);
    EXPECT_EQ(loaded.json.integer("version"), 1);
    EXPECT_EQ(loaded.json.text("record"), recordText(11));
    // The password is checked against the stored hash, not a memory of this run.
    EXPECT_EQ(read("keeper", "wrong").state(), 2);
    EXPECT_EQ(save("keeper", "pw", recordText(12)).json.integer("version"), 2);
}

TEST_F(Durability, ConcurrentSavesNeverTearAndTheLastAcknowledgedWins) {
    ASSERT_EQ(create("busy", "pw").state(), 0);
    constexpr int kThreads = 8;
    constexpr int kSavesEach = 15;
    std::mutex mutex;
    std::map<int, int> seedByVersion;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kSavesEach; ++i) {
                const int seed = t * 1000 + i;
                const Answer answer = save("busy", "pw", recordText(seed));
                auto version = answer.json.integer("version");
                if (answer.state() != 0 || !version) {
                    ++failures;
                    continue;
                }
                std::lock_guard<std::mutex> lock(mutex);
                if (!seedByVersion.emplace(*version, seed).second) ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(failures.load(), 0);
    ASSERT_EQ(seedByVersion.size(), static_cast<size_t>(kThreads * kSavesEach));
    EXPECT_EQ(seedByVersion.begin()->first, 1);

    const Answer loaded = read("busy", "pw");
    const auto last = *seedByVersion.rbegin();
    EXPECT_EQ(loaded.json.integer("version"), last.first);
    EXPECT_EQ(loaded.json.text("record"), recordText(last.second));
}

}  // namespace
