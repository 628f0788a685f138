#pragma once

#include <functional>
#include <memory>

#include "eng/Action.h"

// Actions of no duration: they act in the step that reaches them.

namespace eng {

// Runs a call-back; the call-back may remove the node it runs on.
class CallFunc : public Action {
  public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
    ActionPtr clone() const override { return freshCopy(*this); }

  protected:
    void update(float t) override;
    std::function<void()> fn_;
};

class Show : public Action {
  public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    Show() : Action(0) {}
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;

  protected:
    void update(float t) override;
};

class Hide : public Action {
  public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    Hide() : Action(0) {}
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;

  protected:
    void update(float t) override;
};

// Removes the node from its parent (with cleanup).
class RemoveSelf : public Action {
  public:
    static std::shared_ptr<RemoveSelf> create() { return std::make_shared<RemoveSelf>(); }
    RemoveSelf() : Action(0) {}
    ActionPtr clone() const override { return freshCopy(*this); }

  protected:
    void update(float t) override;
};

}  // namespace eng
