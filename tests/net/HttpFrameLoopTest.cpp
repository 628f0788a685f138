/*
 * Drives the process-wide Http client through the engine's frame loop, with a scripted transport
 * in place of a network. Frames are run by hand, and a shared log records in which order the reply
 * handler and the work it queues on the main loop ran.
 */
#include <memory>
#include <vector>

#include "TestKit.h"
#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"

using eng::net::Http;
using eng::net::HttpRequest;
using eng::net::HttpResponse;
using eng::net::ScriptedHttpTransport;
using eng::net::ScriptedReply;

namespace {

class HttpInFrames : public tk::EngineTest {
  protected:
    void SetUp() override {
        tk::EngineTest::SetUp();
        Http::setTransport(scripted);
    }

    void send(const std::string& tag) {
        HttpRequest request;
        request.url = "http://127.0.0.1:8765/user/read";
        request.tag = tag;
        Http::send(request, [this](const HttpResponse& r) {
            log.push_back("reply " + r.tag);
            // Work a reply queues for the main loop runs later in the same frame.
            director().runOnMainLoop([this] { log.push_back("queued"); });
        });
    }

    std::shared_ptr<ScriptedHttpTransport> scripted = std::make_shared<ScriptedHttpTransport>();
    std::vector<std::string> log;
};

TEST_F(HttpInFrames, RepliesArriveInTheBackgroundPhaseOfAFrame) {
    scripted->queueReply(ScriptedReply::ok("{}"));
    send("POST read");
    EXPECT_TRUE(log.empty());
    tk::runFrame();
    // Both entries after one frame show the order: if the main loop queue were drained before
    // replies are polled, "queued" would slip into the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"reply POST read", "queued"}));
    tk::runFrame();
    EXPECT_EQ(log.size(), 2u);  // delivered once
}

TEST_F(HttpInFrames, StillPolledAfterTheEngineIsReset) {
    // The transport installed in SetUp has to be polled after this second start without being set
    // again.
    tk::startEngine();
    scripted->queueReply(ScriptedReply::noResponse());
    send("POST save");
    tk::advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"reply POST save", "queued"}));
}

TEST_F(HttpInFrames, NothingArrivesWhileTheFrameLoopIsStopped) {
    scripted->queueReply(ScriptedReply::ok("{}"));
    send("POST regist");
    // A frame run while stopped must not poll. The reply stays pending and arrives after
    // startAnimation instead of being lost.
    director().stopAnimation();
    tk::runFrame();
    EXPECT_TRUE(log.empty());
    director().startAnimation();
    tk::runFrame();
    EXPECT_EQ(log.front(), "reply POST regist");
}

}  // namespace
