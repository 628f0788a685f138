/*
 * Tests the scripted transport that stands in for a network. Sending records the request and
 * leaves it waiting; its reply comes from a queue filled beforehand or from a later call, and the
 * handler runs inside poll. A fixture collects the responses so that the tests can check when and
 * in which order they arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eng/net/Http.h"
#include "eng/net/ScriptedHttpTransport.h"

using eng::net::HttpRequest;
using eng::net::HttpResponse;
using eng::net::ScriptedHttpTransport;
using eng::net::ScriptedReply;

namespace {

HttpRequest post(const std::string& tag, const std::string& body) {
    HttpRequest request;
    request.url = "http://127.0.0.1:8765/user/save";
    request.body = body;
    request.tag = tag;
    return request;
}

class ScriptedTransport : public ::testing::Test {
  protected:
    void send(const std::string& tag, const std::string& body = "") {
        transport.send(post(tag, body), [this](const HttpResponse& r) { received.push_back(r); });
    }

    ScriptedHttpTransport transport;
    std::vector<HttpResponse> received;
};

TEST_F(ScriptedTransport, RecordsRequestsAndAnswersOnlyAtPoll) {
    transport.queueReply(ScriptedReply::ok(R"({"state":0,"message":""})"));
    send("POST save", "account=a&password=b&version=3&record=1,");
    EXPECT_TRUE(received.empty());  // never from inside send
    ASSERT_EQ(transport.requests().size(), 1u);
    EXPECT_EQ(transport.requests()[0].method, "POST");
    EXPECT_EQ(transport.requests()[0].body, "account=a&password=b&version=3&record=1,");

    transport.poll();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].responded);
    EXPECT_EQ(received[0].status, 200);
    EXPECT_EQ(received[0].tag, "POST save");
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(ScriptedTransport, WaitsUntilTheScriptAnswersOrTimesOut) {
    send("POST read");
    send("POST regist");
    send("POST save");
    transport.poll();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(transport.waiting(), 3u);

    // The reply goes to the oldest waiting request, here "POST read", but its handler still waits
    // for the next poll. With nothing left waiting, the same call returns false, as at the end of
    // this test.
    ASSERT_TRUE(transport.reply(ScriptedReply::withStatus(503, "busy")));
    transport.poll();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].tag, "POST read");
    EXPECT_EQ(received[0].status, 503);

    // Answers the two remaining requests as if the server had been silent: responded is false, the
    // status is 0 and the body is empty. They arrive in the order they were sent.
    transport.timeOutAll();
    transport.poll();
    ASSERT_EQ(received.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(received[i].responded);
        EXPECT_EQ(received[i].status, 0);
        EXPECT_TRUE(received[i].body.empty());
    }
    EXPECT_EQ(received[1].tag, "POST regist");
    EXPECT_FALSE(transport.reply(ScriptedReply::ok("")));
}

TEST_F(ScriptedTransport, ARequestSentFromAHandlerWaitsForTheNextPoll) {
    transport.queueReply(ScriptedReply::ok("first"));
    transport.queueReply(ScriptedReply::ok("second"));
    transport.send(post("one", ""), [this](const HttpResponse& r) {
        received.push_back(r);
        // Sent while poll is running. "second" is already queued, yet it must not be delivered in
        // the same poll, or a handler that keeps sending could keep poll from returning. This send
        // uses the fixture's recording handler, so the chain ends after two.
        send("two");
    });
    transport.poll();
    ASSERT_EQ(received.size(), 1u);
    transport.poll();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].body, "second");
}

TEST_F(ScriptedTransport, CanStandInForTheProcessWideClient) {
    auto scripted = std::make_shared<ScriptedHttpTransport>();
    eng::net::Http::setTransport(scripted);
    scripted->queueReply(ScriptedReply::noResponse());
    bool answered = false;
    // The flag turns true only if the handler ran and the reply was marked as not responded.
    eng::net::Http::send(post("POST read", "x"), [&](const HttpResponse& r) { answered = !r.responded; });
    eng::net::Http::poll();
    EXPECT_TRUE(answered);
    EXPECT_EQ(scripted->requests().size(), 1u);
    // Http is shared by the whole process, so the scripted transport is taken out again before
    // other tests run.
    eng::net::Http::setTransport(nullptr);
}

}  // namespace
