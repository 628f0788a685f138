// Loopback load on the game server: 1,000 accounts with one record each,
// many clients reading or saving at once. Reports requests per second and
// the 99th-percentile latency (p99_ms, averaged over the client threads).
// Run from a Release build: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
//   && cmake --build build/bench --target bench_server_load && build/bench/bench/bench_server_load
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "PasswordHasher.h"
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

void BM_Read(benchmark::State& state) {
    run(state, false);
}
void BM_Save(benchmark::State& state) {
    run(state, true);
}

// The cost a login pays once per server run (and every wrong password pays).
void BM_PasswordHash(benchmark::State& state) {
    const vorna::server::PasswordHasher hasher;
    for (auto _ : state) benchmark::DoNotOptimize(hasher.hash("secret"));
}

BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Save)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->MinTime(2.0);

}  // namespace
