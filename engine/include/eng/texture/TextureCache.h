#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "eng/Clock.h"
#include "eng/texture/Texture.h"

namespace eng {

// Pictures by asset name, loaded once and kept for the whole run.
//
// Background loads read and decode their files on a loader thread; their
// completions are handed out on the main thread by pump(), which the director
// calls once per frame with the engine time. Completions come in request
// order, never in the pump of their request, and at most one for each 1/60 s
// of game time since the last pump: a burst of requests does not stall one
// frame, and how long a batch takes depends on game time alone, not on the
// frame rate or how the time is cut into frames. A missing or unreadable
// file still completes (with a null texture) so that callers counting
// completions reach their totals.
class TextureCache {
  public:
    using Completion = std::function<void(const TexturePtr&)>;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The game's one cache.
    static TextureCache& shared();

    // The cached texture, or loads it now; null for an empty name and when
    // the file is missing or not a picture.
    TexturePtr get(const std::string& name);
    // Only what is cached already.
    TexturePtr find(const std::string& name) const;
    bool contains(const std::string& name) const { return find(name) != nullptr; }

    // Starts a background load. An owner ties the completion to an object:
    // cancelFor(owner) drops every completion of that owner still pending,
    // which an owner must do before it goes away.
    void loadAsync(const std::string& name, Completion done, const void* owner = nullptr);
    void cancelFor(const void* owner);

    // The completions earned by the game time up to `now` (engine
    // microseconds); main thread only.
    void pump(Micros now);

    std::size_t pendingCount() const { return requests_.size(); }
    // How many completions each 1/60 s of game time earns (at least 1).
    void setCompletionsPerSlot(int count);
    // Headless runs wait for the file read at the head of the queue, so that a
    // frame's completions never depend on the loader thread's timing.
    void setWaitForReads(bool wait) { waitForReads_ = wait; }
    // Replaces the decoder for later loads (a drawing back end decodes pixels).
    void setDecoder(TextureDecoder decoder);

    // Forgets every cached texture and drops pending completions and reads;
    // returns once the loader thread is idle, so no read outlives it.
    void clear();

    // Waits for the read in hand and ends the loader thread for good; later
    // loads complete with no texture. Runs at exit for the shared cache.
    void stopLoader();

  private:
    struct Job;
    struct Request {
        std::shared_ptr<Job> job;
        Completion done;
        const void* owner;
        std::uint64_t pumpRequested;
    };

    TexturePtr readAndDecode(const std::string& name) const;
    TexturePtr keep(const std::string& name, const TexturePtr& texture);
    bool takeHeadIfReady(Request& out);
    // False once the loader was stopped.
    bool startLoader();
    void loaderLoop();

    std::unordered_map<std::string, TexturePtr> textures_;
    std::deque<Request> requests_;  // main thread only
    std::uint64_t pumps_ = 0;
    Micros lastPump_ = 0;
    int completionsPerSlot_ = 1;
    bool waitForReads_ = false;

    mutable std::mutex mutex_;  // guards the job queue, job results and the decoder
    std::condition_variable wake_;
    std::condition_variable jobDone_;
    std::deque<std::shared_ptr<Job>> jobs_;
    TextureDecoder decoder_;
    bool stopping_ = false;
    bool reading_ = false;
    std::thread loader_;
};

}  // namespace eng
