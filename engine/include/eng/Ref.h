#pragma once

#include <utility>

// Intrusive reference counting for the node tree. A new object starts with
// a count of 0; every Ptr and every parent holds one reference, and the
// object is deleted when the last one goes.

namespace eng {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    int refCount() const { return refs_; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    int refs_ = 0;
};

// Owning handle to a Ref-counted object.
template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    explicit Ptr(T* p) : p_(p) { acquire(); }
    Ptr(const Ptr& o) : p_(o.p_) { acquire(); }
    Ptr(Ptr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    Ptr(const Ptr<U>& o) : p_(o.get()) {
        acquire();
    }
    ~Ptr() { drop(); }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ptr().swap(*this); }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

    friend bool operator==(const Ptr& l, const Ptr& r) { return l.p_ == r.p_; }
    friend bool operator!=(const Ptr& l, const Ptr& r) { return l.p_ != r.p_; }
    friend bool operator==(const Ptr& l, std::nullptr_t) { return l.p_ == nullptr; }
    friend bool operator!=(const Ptr& l, std::nullptr_t) { return l.p_ != nullptr; }

  private:
    void acquire() {
        if (p_) p_->retain();
    }
    void drop() {
        if (p_) p_->release();
        p_ = nullptr;
    }
    T* p_ = nullptr;
};

// The create() helper: builds the object, runs its init() and hands it to
// reference counting; null (and the object freed) when init() fails.
template <class T, class... Args>
Ptr<T> create(Args&&... args) {
    Ptr<T> p(new T(std::forward<Args>(args)...));
    if (!p->init()) return nullptr;
    return p;
}

// Keeps a raw pointer's object alive for a scope (used around call-backs
// that may remove their own node).
template <class T>
Ptr<T> keepAlive(T* p) {
    return Ptr<T>(p);
}

}  // namespace eng
