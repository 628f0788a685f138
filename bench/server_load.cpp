// Loopback load on the game server: 1,000 accounts with one record each,
// many clients reading or saving at once, also with 50 slow clients holding
// connections open. Reports requests per second and the 99th-percentile
// latency (p99_ms, averaged over the client threads), beside raw SQLite's
// durable commit rate on the same disk and the cost of a failed login.
// Run from a Release build: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
//   && cmake --build build/bench --target bench_server_load && build/bench/bench/bench_server_load
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "PasswordHasher.h"
#include "RawHttp.h"
#include "RecordText.h"
#include "TempFolder.h"

namespace {

constexpr int kAccounts = 1000;

std::string login(int account) {
    return "account=player" + std::to_string(account) + "&password=secret" + std::to_string(account);
}

struct LoadedServer {
    TempFolder folder;
    std::unique_ptr<vorna::server::GameServer> server;

    LoadedServer() {
        vorna::server::ServerConfig config;
        config.port = 0;
        config.databasePath = folder.file("server.db");
        config.logRequests = false;  // the real hash cost, as in production
        server = std::make_unique<vorna::server::GameServer>(config);
        if (!server->bind()) std::abort();
        server->start();
        // Accounts, a first record each, and one read so that every login has
        // passed the slow hash once, as a playing client would have.
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < 12; ++t) {
            workers.emplace_back([&] {
                httplib::Client client("127.0.0.1", server->port());
                client.set_tcp_nodelay(true);
                for (int a = next++; a < kAccounts; a = next++) {
                    client.Post("/user/create", login(a) + "&client=Android&type=free",
                                "application/x-www-form-urlencoded");
                    client.Post("/user/save", login(a) + "&version=0&record=" + recordText(a),
                                "application/x-www-form-urlencoded");
                }
            });
        }
        for (auto& w : workers) w.join();
    }
};

LoadedServer& loaded() {
    static LoadedServer instance;
    return instance;
}

void run(benchmark::State& state, bool saving) {
    LoadedServer& shared = loaded();
    httplib::Client client("127.0.0.1", shared.server->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as libcurl does in the game
    std::vector<double> latencies;
    int account = state.thread_index() * 97;
    int errors = 0;
    for (auto _ : state) {
        account = (account + 1) % kAccounts;
        const auto start = std::chrono::steady_clock::now();
        auto result = saving ? client.Post("/user/save",
                                           login(account) + "&version=0&record=" + recordText(account + 1),
                                           "application/x-www-form-urlencoded")
                             : client.Post("/user/read", login(account), "application/x-www-form-urlencoded");
        const auto end = std::chrono::steady_clock::now();
        if (!result || result->status != 200 || result->body.find("\"state\":0") == std::string::npos)
            ++errors;
        latencies.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(latencies.begin(), latencies.end());
    const double p99 =
        latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    state.counters["p99_ms"] = benchmark::Counter(p99, benchmark::Counter::kAvgThreads);
    state.counters["errors"] = benchmark::Counter(errors);
    state.SetItemsProcessed(state.iterations());
}

// Clients that send a header byte now and then and never finish, as long
// as they live; the server cuts each at its deadline, so they reconnect.
class SlowClients {
  public:
    SlowClients(int port, int count) : port_(port) {
        while (static_cast<int>(open_.size()) < count) connect();
        thread_ = std::thread([this, count] {
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                open_.erase(std::remove_if(open_.begin(), open_.end(), [](auto& c) { return !c->send("X"); }),
                            open_.end());
                while (static_cast<int>(open_.size()) < count) connect();
            }
        });
    }
    ~SlowClients() {
        done_ = true;
        thread_.join();
    }

  private:
    void connect() {
        open_.push_back(std::make_unique<RawConnection>(port_));
        open_.back()->send("POST /user/read HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }

    int port_;
    std::vector<std::unique_ptr<RawConnection>> open_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

void BM_Read(benchmark::State& state) {
    run(state, false);
}
void BM_Save(benchmark::State& state) {
    run(state, true);
}

void BM_ReadWithSlowClients(benchmark::State& state) {
    std::unique_ptr<SlowClients> slow;
    if (state.thread_index() == 0) slow = std::make_unique<SlowClients>(loaded().server->port(), 50);
    run(state, false);
}

// What the disk allows: one connection committing a record-sized update at
// a time, WAL with full syncs as the server runs it, in the same folder.
void BM_RawSqliteCommit(benchmark::State& state) {
    const std::string path = loaded().folder.file("raw.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, record TEXT);"
                 "INSERT OR IGNORE INTO t VALUES (1, '')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE t SET record = ?1 WHERE id = 1", -1, &update, nullptr);
    int seed = 0;
    for (auto _ : state) {
        const std::string record = recordText(++seed % 1000);
        sqlite3_bind_text(update, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}

// A wrong password and an unknown account should cost the same slow hash.
void failedLogin(benchmark::State& state, const char* prefix) {
    httplib::Client client("127.0.0.1", loaded().server->port());
    int account = 0;
    for (auto _ : state) {
        // Spread over many accounts, so that none is paused for guessing.
        account = (account + 1) % kAccounts;
        client.Post("/user/read",
                    std::string("account=") + prefix + std::to_string(account) + "&password=wrong",
                    "application/x-www-form-urlencoded");
    }
}
void BM_WrongPassword(benchmark::State& state) {
    failedLogin(state, "player");
}
void BM_UnknownAccount(benchmark::State& state) {
    failedLogin(state, "ghost");
}

// The cost a login pays once per server run (and every wrong password pays).
void BM_PasswordHash(benchmark::State& state) {
    const vorna::server::PasswordHasher hasher;
    for (auto _ : state) benchmark::DoNotOptimize(hasher.hash("secret"));
}

BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrongPassword)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_UnknownAccount)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_Read)->Threads(1)->Threads(8)->Threads(32)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ReadWithSlowClients)->Threads(32)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RawSqliteCommit)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Save)->Threads(1)->Threads(8)->Threads(32)->UseRealTime()->MinTime(2.0);

}  // namespace
