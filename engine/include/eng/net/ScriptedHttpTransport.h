#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "eng/net/HttpTransport.h"

namespace eng::net {

// A reply the script hands to a request.
struct ScriptedReply {
    bool responded = true;
    int status = 200;
    std::string body;

    static ScriptedReply ok(std::string body) { return {true, 200, std::move(body)}; }
    static ScriptedReply withStatus(int status, std::string body = {}) {
        return {true, status, std::move(body)};
    }
    // What a timeout, a refused connection or a dead server looks like.
    static ScriptedReply noResponse() { return {false, 0, {}}; }
};

// Stand-in transport for tests of code that talks to the server: it records
// every request and answers only as the test scripts it, at the next poll(),
// like the real client.
class ScriptedHttpTransport : public HttpTransport {
  public:
    void send(HttpRequest request, HttpCompletion done) override;
    void poll() override;
    std::size_t inFlight() const override { return pending_.size(); }

    // Answers the next request that arrives without a reply waiting for it.
    void queueReply(ScriptedReply reply);
    // Answers the oldest request still waiting; false when none waits.
    bool reply(ScriptedReply reply);
    // Every waiting request ends with no response, as after a timeout.
    void timeOutAll();

    // Every request sent so far, oldest first.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    // Requests sent that the script has not answered yet.
    std::size_t waiting() const;

  private:
    struct Pending {
        HttpRequest request;
        HttpCompletion done;
        std::optional<ScriptedReply> reply;
    };

    std::vector<HttpRequest> requests_;
    std::deque<Pending> pending_;
    std::deque<ScriptedReply> queued_;
};

}  // namespace eng::net
