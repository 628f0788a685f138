/*
 * Kills the server with SIGKILL while 32 clients are saving, starts it again on the same database
 * and checks that each account holds a record its client can explain. Each client thread notes in
 * its own Account what it sent and what was acknowledged; once the threads are joined, the next
 * round compares those notes with what the new process returns. Accounts are created in round 0,
 * rounds 0 to 4 end in a kill, and round 5 only checks.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "RecordText.h"
#include "ServerProcess.h"
#include "TempFolder.h"
#include "eng/json/JsonDocument.h"

namespace {

constexpr int kClients = 32;
constexpr int kRounds = 5;

// What one client knows of its account's record.
struct Account {
    std::int64_t version = 0;  // of the last save that got a success reply
    int seed = -1;             // that save's record
    int attempted = -1;        // the last save sent, answered or not
};

// One account per client, so a version moves only through that client's own saves; the check for
// "one version further" relies on it.
std::string login(int client) {
    return "account=crash" + std::to_string(client) + "&password=pw" + std::to_string(client);
}

std::string integrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Opened for writing because SQLite may first have to recover a journal the killed process
    // left. Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        // The text belongs to the statement, so it is copied into the result before the finalize.
        if (sqlite3_step(check) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

// Saves until the server goes away; each success is remembered.
void saveUntilKilled(int port, int client, int round, Account& account, std::atomic<int>& acknowledged,
                     const std::atomic<bool>& killed) {
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);
    for (int i = 0;; ++i) {
        // The remainder by 32 is the client, so no two clients share a seed: round 2, i = 5,
        // client 3 gives 2005 * 32 + 3 = 64163. A client's own seeds repeat only after 1000 saves
        // in a round.
        const int seed = (round * 1000 + i % 1000) * kClients + client;
        // Noted before sending: the server may write a save whose reply never arrives, and the
        // check after the restart needs its seed.
        account.attempted = seed;
        auto result = http.Post("/user/save", login(client) + "&version=0&record=" + recordText(seed),
                                "application/x-www-form-urlencoded");
        if (!result) {
            if (killed) return;
            continue;
        }
        const auto reply = eng::JsonDocument::parse(result->body);
        // In a thread a fatal assertion leaves only this function, so it ends this one client.
        ASSERT_EQ(reply.integer("state"), 0) << result->body;
        account.version = reply.integer("version").value_or(-1);
        account.seed = seed;
        ++acknowledged;
    }
}

// After a crash: the last acknowledged save, or the one sent after it when
// it was written but its reply was lost; never anything older or torn.
void expectAcknowledgedSaves(int port, std::vector<Account>& accounts) {
    httplib::Client http("127.0.0.1", port);
    for (int client = 0; client < kClients; ++client) {
        SCOPED_TRACE(client);
        Account& account = accounts[client];
        auto result = http.Post("/user/read", login(client), "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        const auto reply = eng::JsonDocument::parse(result->body);
        // State 2 is accepted only while no save was acknowledged; after that the same reply fails
        // the next assertion.
        if (account.version == 0 && reply.integer("state") == 2) continue;  // nothing was written yet
        ASSERT_EQ(reply.integer("state"), 0) << result->body;
        const std::int64_t version = reply.integer("version").value_or(-1);
        const std::string record = reply.text("record").value_or("");
        if (version == account.version) {
            EXPECT_EQ(record, recordText(account.seed));
        } else {
            // A client sends its next save only after the last one is settled, so at most one can
            // be unconfirmed: with version 7 acknowledged, 8 must hold the attempted record and 9
            // is an error.
            ASSERT_EQ(version, account.version + 1);
            ASSERT_EQ(record, recordText(account.attempted));
            // What was found becomes the new known state, from which the next round counts.
            account.version = version;
            account.seed = account.attempted;
        }
    }
}

TEST(CrashDurability, EveryAcknowledgedSaveSurvivesAKillMidRun) {
    TempFolder home;
    const std::string database = home.file("server.db");
    const std::vector<std::string> args = {"--listen", "127.0.0.1:0", "--db", database, "--quiet"};
    // Sized once and never resized, since the threads hold references to its elements.
    std::vector<Account> accounts(kClients);
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        ServerProcess process(args, home.path());
        const int port = process.waitForPort();
        ASSERT_GT(port, 0) << process.output();
        if (round == 0) {
            httplib::Client http("127.0.0.1", port);
            for (int client = 0; client < kClients; ++client) {
                auto created = http.Post("/user/create", login(client), "application/x-www-form-urlencoded");
                ASSERT_TRUE(created);
                ASSERT_NE(created->body.find("\"state\":0"), std::string::npos);
            }
        } else {
            expectAcknowledgedSaves(port, accounts);
        }
        if (round == kRounds) break;

        std::atomic<int> acknowledged{0};
        std::atomic<bool> killed{false};
        std::vector<std::thread> clients;
        for (int client = 0; client < kClients; ++client)
            clients.emplace_back(saveUntilKilled, port, client, round, std::ref(accounts[client]),
                                 std::ref(acknowledged), std::cref(killed));
        // Killed while every client is still sending, after a few saves each.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The count is a total over all clients: 128 saves, four per client on average. The
        // deadline keeps a stuck server from blocking the test.
        while (acknowledged < kClients * 4 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Set before the kill, so the first failed post ends a client's loop. Otherwise it would
        // go round again and overwrite the attempted seed with one the server never received.
        killed = true;
        const int status = process.stop(SIGKILL);
        // Joined before any assertion can return, because destroying a running thread object ends
        // the whole program; the joins also make the accounts readable here.
        for (auto& client : clients) client.join();
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GE(acknowledged.load(), kClients * 4);
        // Looks at the file as the kill left it, before the next server opens it.
        EXPECT_EQ(integrityOf(database), "ok");
    }
}

}  // namespace
