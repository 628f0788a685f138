/*
 * Stands in for a server by answering requests with prepared replies. A reply is either queued
 * ahead of its request or given afterwards through reply() or timeOutAll(), and in both cases the
 * handler runs at the next poll(), not at once.
 */
#include "eng/net/ScriptedHttpTransport.h"

#include <utility>

namespace eng::net {

void ScriptedHttpTransport::send(HttpRequest request, HttpCompletion done) {
    // The copy for the record must come before the move below empties the request.
    requests_.push_back(request);
    Pending pending{std::move(request), std::move(done), std::nullopt};
    if (!queued_.empty()) {
        pending.reply = std::move(queued_.front());
        queued_.pop_front();
    }
    pending_.push_back(std::move(pending));
}

void ScriptedHttpTransport::poll() {
    // Only what is due now; requests sent by the handlers wait for the next poll.
    std::vector<Pending> due;
    // Due items leave pending_ before a handler runs, because a handler may call send(), and
    // growing pending_ here would invalidate the iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->reply) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& item : due) {
        HttpResponse response;
        response.tag = item.request.tag;
        response.responded = item.reply->responded;
        if (response.responded) {
            response.status = item.reply->status;
            response.body = item.reply->body;
        }
        if (item.done) item.done(response);
    }
}

void ScriptedHttpTransport::queueReply(ScriptedReply reply) {
    queued_.push_back(std::move(reply));
}

// Answers the oldest request still without a reply; false means there was none.
bool ScriptedHttpTransport::reply(ScriptedReply reply) {
    for (auto& pending : pending_) {
        if (!pending.reply) {
            pending.reply = std::move(reply);
            return true;
        }
    }
    return false;
}

void ScriptedHttpTransport::timeOutAll() {
    for (auto& pending : pending_) {
        if (!pending.reply) pending.reply = ScriptedReply::noResponse();
    }
}

std::size_t ScriptedHttpTransport::waiting() const {
    std::size_t count = 0;
    for (const auto& pending : pending_) count += pending.reply ? 0 : 1;
    return count;
}

}  // namespace eng::net
