/*
 * Checks that stored records hold through a server restart, through many saves at once to one
 * account, and through a spell in which the accounts table cannot be found. The tests go through
 * the fixture's create, save and read, and compare versions and record text. The last one also
 * opens the database file itself, beside the running server, to cause the trouble and to end it.
 */
#include <sqlite3.h>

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
    // Numbering goes on from the stored version, 1, and does not begin again after the restart.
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
                // Different for every save, since i stays below 1000: thread 3, save 7 gives 3007.
                const int seed = t * 1000 + i;
                const Answer answer = save("busy", "pw", recordText(seed));
                auto version = answer.json.integer("version");
                if (answer.state() != 0 || !version) {
                    ++failures;
                    continue;
                }
                // Only the map is guarded; the saves above run side by side, which is the point of
                // the test.
                std::lock_guard<std::mutex> lock(mutex);
                // emplace refuses a key it already has, so two saves answered with the same
                // version count as a failure.
                if (!seedByVersion.emplace(*version, seed).second) ++failures;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(failures.load(), 0);
    // 8 * 15 = 120 acknowledged saves must have received 120 different versions.
    ASSERT_EQ(seedByVersion.size(), static_cast<size_t>(kThreads * kSavesEach));
    EXPECT_EQ(seedByVersion.begin()->first, 1);

    const Answer loaded = read("busy", "pw");
    // The map is ordered by version, so its last entry is the newest acknowledged save, whichever
    // thread sent it.
    const auto last = *seedByVersion.rbegin();
    EXPECT_EQ(loaded.json.integer("version"), last.first);
    EXPECT_EQ(loaded.json.text("record"), recordText(last.second));
}

}  // namespace

namespace {

using DatabaseTrouble = ServerFixture;

TEST_F(DatabaseTrouble, IsARefusalToRetryNeverAForgottenLogin) {
    ASSERT_EQ(create("hero", "pw").state(), 0);
    ASSERT_EQ(save("hero", "pw", recordText(1)).state(), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.file("server.db").c_str(), &db), SQLITE_OK);
    // With the table renamed, statements that name "accounts" fail while the file itself stays
    // intact.
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE accounts RENAME TO moved", nullptr, nullptr, nullptr), SQLITE_OK);
    // State 2 would make the game drop its stored login; a failure must not.
    for (const Answer& answer :
         {read("hero", "pw"), save("hero", "pw", recordText(2)), create("new", "pw")}) {
        // The refusal is carried by the state in the body; the HTTP status stays 200.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.state(), 1);
        EXPECT_EQ(answer.message(), "服务器繁忙，请稍后再试");
    }
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE moved RENAME TO accounts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Still the first record: the save refused in between left nothing behind.
    EXPECT_EQ(read("hero", "pw").json.text("record"), recordText(1));
}

}  // namespace
