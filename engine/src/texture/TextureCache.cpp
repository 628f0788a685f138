#include "eng/texture/TextureCache.h"

#include <algorithm>
#include <cstdlib>

#include "eng/Assets.h"

namespace eng {

struct TextureCache::Job {
    std::string name;
    bool done = false;
    TexturePtr result;
};

TextureCache::TextureCache() : decoder_(decodePngHeaderOnly) {}

TextureCache::~TextureCache() {
    stopLoader();
}

TextureCache& TextureCache::shared() {
    // Never destroyed: nodes released while the program exits may still
    // cancel their loads, after function statics have gone. Its loader
    // thread is joined at exit, so no read or decode runs while the
    // program's statics are destroyed.
    static TextureCache& cache = []() -> TextureCache& {
        auto* made = new TextureCache();
        std::atexit([] { shared().stopLoader(); });
        return *made;
    }();
    return cache;
}

void TextureCache::stopLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    jobDone_.notify_all();
    if (loader_.joinable()) loader_.join();
}

TexturePtr TextureCache::readAndDecode(const std::string& name) const {
    auto bytes = Assets::readBytes(name);
    if (bytes.empty()) return nullptr;
    TextureDecoder decoder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        decoder = decoder_;
    }
    return decoder ? decoder(name, bytes) : nullptr;
}

TexturePtr TextureCache::keep(const std::string& name, const TexturePtr& texture) {
    if (!texture) return nullptr;
    // A second load of a name already cached hands out the first texture, so
    // every user of a name shares one object.
    auto [it, inserted] = textures_.emplace(name, texture);
    return it->second;
}

TexturePtr TextureCache::get(const std::string& name) {
    if (name.empty()) return nullptr;  // "no picture", not a file to look for
    if (auto found = find(name)) return found;
    return keep(name, readAndDecode(name));
}

TexturePtr TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::loadAsync(const std::string& name, Completion done, const void* owner) {
    auto job = std::make_shared<Job>();
    job->name = name;
    if (auto cached = find(name)) {
        job->done = true;
        job->result = cached;
    } else if (startLoader()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(job);
        }
        wake_.notify_one();
    } else {
        job->done = true;  // the loader has stopped: completes with no texture
    }
    requests_.push_back(Request{job, std::move(done), owner, pumps_});
}

void TextureCache::cancelFor(const void* owner) {
    if (!owner) return;
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [owner](const Request& r) { return r.owner == owner; }),
                    requests_.end());
}

bool TextureCache::takeHeadIfReady(Request& out) {
    if (requests_.empty()) return false;
    Request& head = requests_.front();
    // Not in the pump that asked (from a completion): callers may rely on
    // the load finishing in a later frame.
    if (head.pumpRequested >= pumps_) return false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (waitForReads_) jobDone_.wait(lock, [&] { return head.job->done || stopping_; });
        // Reads left behind by a stopped loader complete with no texture.
        if (!head.job->done && !stopping_) return false;
    }
    out = std::move(head);
    requests_.pop_front();
    return true;
}

namespace {
// Completions are earned on a fixed grid of game time.
constexpr double kSlotSeconds = 1.0 / 60;
}  // namespace

void TextureCache::pump(Micros now) {
    ++pumps_;
    // Each grid point passed since the last pump earns its completions;
    // time with nothing to hand out saves nothing up.
    const std::int64_t slots =
        now > lastPump_ ? frameGridEndsBy(now, kSlotSeconds) - frameGridEndsBy(lastPump_, kSlotSeconds) : 0;
    lastPump_ = now;
    const std::int64_t budget = slots * completionsPerSlot_;
    for (std::int64_t handed = 0; handed < budget; ++handed) {
        Request request;
        if (!takeHeadIfReady(request)) break;
        TexturePtr texture = keep(request.job->name, request.job->result);
        // The completion may request or cancel loads; the request is already
        // off the queue.
        if (request.done) request.done(texture);
    }
}

void TextureCache::setCompletionsPerSlot(int count) {
    completionsPerSlot_ = std::max(1, count);
}

void TextureCache::setDecoder(TextureDecoder decoder) {
    std::lock_guard<std::mutex> lock(mutex_);
    decoder_ = std::move(decoder);
}

void TextureCache::clear() {
    textures_.clear();
    requests_.clear();
    lastPump_ = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.clear();
    jobDone_.wait(lock, [this] { return !reading_; });
}

bool TextureCache::startLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return false;
    }
    if (!loader_.joinable()) loader_ = std::thread([this] { loaderLoop(); });
    return true;
}

void TextureCache::loaderLoop() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = jobs_.front();
            jobs_.pop_front();
            reading_ = true;
        }
        TexturePtr result = readAndDecode(job->name);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->result = std::move(result);
            job->done = true;
            reading_ = false;
        }
        jobDone_.notify_all();
    }
}

}  // namespace eng
