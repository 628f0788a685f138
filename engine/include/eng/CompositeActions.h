#pragma once

#include <memory>
#include <vector>

#include "eng/Action.h"

// Actions made of other actions.

namespace eng {

// One after another. Leftover time of a finished step carries into the
// next, and instant steps run in the step that reaches them, so a
// 0.2 s move followed by a call-back calls back exactly at 0.2 s.
// Each step reads its start values when it is reached.
class Sequence : public Action {
  public:
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> steps);
    template <class... A>
    static std::shared_ptr<Sequence> create(const A&... steps) {
        return create(std::vector<ActionPtr>{steps...});
    }
    explicit Sequence(std::vector<ActionPtr> steps);
    void start(Node* target) override;
    Micros step(Micros dt) override;
    void stop() override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

// All at once; done when the longest is done.
class Spawn : public Action {
  public:
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> parts);
    template <class... A>
    static std::shared_ptr<Spawn> create(const A&... parts) {
        return create(std::vector<ActionPtr>{parts...});
    }
    explicit Spawn(std::vector<ActionPtr> parts);
    void start(Node* target) override;
    Micros step(Micros dt) override;
    void stop() override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  private:
    std::vector<ActionPtr> parts_;
};

// The inner action `times` times, restarted (start values read anew) each time.
class Repeat : public Action {
  public:
    static std::shared_ptr<Repeat> create(const ActionPtr& inner, int times);
    Repeat(const ActionPtr& inner, int times);
    void start(Node* target) override;
    Micros step(Micros dt) override;
    void stop() override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

// The inner action without end; an inner action of no duration runs once a frame.
class RepeatForever : public Action {
  public:
    static std::shared_ptr<RepeatForever> create(const ActionPtr& inner);
    explicit RepeatForever(const ActionPtr& inner);
    void start(Node* target) override;
    Micros step(Micros dt) override;
    void stop() override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  private:
    ActionPtr inner_;
};

}  // namespace eng
