#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng::sdl {

// Values by key; beyond `capacity` the least recently used one goes.
template <typename Value>
class RecentCache {
  public:
    explicit RecentCache(std::size_t capacity) : capacity_(capacity) {}

    // The value kept for the key, now the most recent; null when none is.
    Value* find(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return &it->second.value;
    }

    // Keeps a value for a key not kept yet.
    Value& insert(const std::string& key, Value value) {
        ages_.push_front(key);
        Value& kept = entries_.emplace(key, Entry{std::move(value), ages_.begin()}).first->second.value;
        while (entries_.size() > capacity_) {
            entries_.erase(ages_.back());
            ages_.pop_back();
        }
        return kept;
    }

  private:
    struct Entry {
        Value value;
        std::list<std::string>::iterator age;
    };
    std::size_t capacity_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_;  // most recently used first
};

}  // namespace eng::sdl
