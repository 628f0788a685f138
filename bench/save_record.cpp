// The save record and the game's trip to the server: building plus reading
// one record, and one save and one read through the game's client (libcurl
// driven from the frame loop, as in play) against a real vorna-server on
// loopback. The round trips report their 99th-percentile latency (p99_ms).
// Run from a Release build: cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
//   && cmake --build build/bench --target bench_save_record && build/bench/bench/bench_save_record
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "TempFolder.h"
#include "data/GameReset.h"
#include "data/V.h"
#include "data/VCore.h"
#include "data/VPlayer.h"
#include "eng/Director.h"
#include "eng/HeadlessBackend.h"
#include "eng/net/CurlHttpClient.h"
#include "eng/net/Http.h"
#include "save/SaveRecordReader.h"
#include "save/SaveRecordText.h"
#include "save/SaveRecordWriter.h"
#include "save/ServerRequests.h"

namespace {

// A player some hours in: skills, goods and story words all filled.
void playSomeGame() {
    VPlayer::Name = "风骚";
    VPlayer::Time = 5000;
    VPlayer::MaxFP = 800;
    VPlayer::Exp = 1234567;
    VCore::SaveStory[11] = 1;
    for (int s = 0; s < VPlayer::SkillSlots; ++s) VPlayer::Skills[s] = {10 + s, 100 + s, 5000 + s, 0, 90000};
    for (int g = 0; g < VPlayer::GoodsSlots; ++g) VPlayer::Goods[g] = {1 + g, 0, 3 + g};
    for (int w = 0; w < 14; ++w) VCore::SaveStory[w] = w == 4 || w == 9 ? 0 : 1000 + w;
}

void BM_BuildAndReadRecord(benchmark::State& state) {
    ResetGameState();
    playSomeGame();
    for (auto _ : state) {
        const std::string text = SaveRecordText(BuildSaveRecord());
        if (LoadSaveRecord(text) != RecordLoad::Applied) std::abort();
        benchmark::DoNotOptimize(VPlayer::Skills);
    }
    ResetGameState();
}

// The game's side: a headless engine whose frames poll the HTTP client.
struct GameAgainstServer {
    TempFolder folder;
    std::unique_ptr<vorna::server::GameServer> server;
    std::shared_ptr<eng::net::CurlHttpClient> client = std::make_shared<eng::net::CurlHttpClient>();

    GameAgainstServer() {
        vorna::server::ServerConfig config;
        config.port = 0;
        config.databasePath = folder.file("server.db");
        config.logRequests = false;  // the real hash cost, paid once at the first login
        server = std::make_unique<vorna::server::GameServer>(config);
        if (!server->bind()) std::abort();
        server->start();
        eng::Director::get().setBackend(std::make_unique<eng::HeadlessBackend>());
        eng::net::Http::setTransport(client);
        ResetGameState();
        V::GameServer = "http://127.0.0.1:" + std::to_string(server->port());
        eng::net::Http::send(ServerRequest::Make(ServerRequest::CreatePath,
                                                 ServerRequest::CreateAccountBody("bench", "secret"),
                                                 ServerRequest::CreateTag),
                             [](const eng::net::HttpResponse&) {});
        untilAnswered();
        V::GameID = V::AccountPrefix("bench", "secret");
        playSomeGame();
    }

    void untilAnswered() {
        while (client->inFlight() > 0) {
            client->waitForActivity(std::chrono::milliseconds(5));
            eng::Director::get().runFrame(0);
        }
        eng::Director::get().runFrame(0);  // the queued screen work
    }
};

GameAgainstServer& game() {
    static GameAgainstServer instance;
    return instance;
}

void roundTrips(benchmark::State& state, bool saving) {
    GameAgainstServer& g = game();
    int reported = 0;
    const ResultCallback count = [&reported](int r) { reported += r == 0; };
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (saving)
            V::SetSaves(count);
        else
            V::LoadAllDatas(count);
        g.untilAnswered();
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(latencies.begin(), latencies.end());
    const double p99 =
        latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    state.counters["p99_ms"] = p99;
    state.counters["errors"] = static_cast<double>(state.iterations() - reported);
}

void BM_SaveThroughClient(benchmark::State& state) {
    roundTrips(state, true);
}
void BM_ReadThroughClient(benchmark::State& state) {
    roundTrips(state, false);
}

BENCHMARK(BM_BuildAndReadRecord)->Unit(benchmark::kMicrosecond);
// The first save also creates the record, so reads always find one.
BENCHMARK(BM_SaveThroughClient)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ReadThroughClient)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
