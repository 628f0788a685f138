#pragma once

#include <cstdint>
#include <memory>

#include "eng/Action.h"
#include "eng/Geometry.h"

// Actions that change one property of their node over a duration (seconds
// in the create() helpers). Start values are read when the action starts.

namespace eng {

// Moves add up: a move running beside another (or beside a jump) shifts by
// its own part only, whatever else moved the node meanwhile.
class MoveBy : public Action {
  public:
    static std::shared_ptr<MoveBy> create(float seconds, const Vec2& delta);
    MoveBy(Micros d, const Vec2& delta) : Action(d), delta_(delta) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;

  protected:
    void update(float t) override;
    Vec2 delta_, from_, last_;
};

class MoveTo : public MoveBy {
  public:
    static std::shared_ptr<MoveTo> create(float seconds, const Vec2& to);
    MoveTo(Micros d, const Vec2& to) : MoveBy(d, {}), to_(to) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override { return clone(); }

  private:
    Vec2 to_;
};

class ScaleTo : public Action {
  public:
    static std::shared_ptr<ScaleTo> create(float seconds, float scale);
    static std::shared_ptr<ScaleTo> create(float seconds, float scaleX, float scaleY);
    ScaleTo(Micros d, float sx, float sy) : Action(d), toX_(sx), toY_(sy) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }

  protected:
    void update(float t) override;
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

enum class RotationAxis { InPlane, Vertical };

// Turns by an angle in degrees: in the plane (clockwise), or about the
// vertical axis.
class RotateBy : public Action {
  public:
    static std::shared_ptr<RotateBy> create(float seconds, float degrees,
                                            RotationAxis axis = RotationAxis::InPlane);
    RotateBy(Micros d, float degrees, RotationAxis axis) : Action(d), angle_(degrees), axis_(axis) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;

  protected:
    void update(float t) override;
    float angle_;
    RotationAxis axis_;
    float from_ = 0;
};

class FadeTo : public Action {
  public:
    static std::shared_ptr<FadeTo> create(float seconds, std::uint8_t opacity);
    FadeTo(Micros d, std::uint8_t opacity) : Action(d), to_(opacity) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }

  protected:
    void update(float t) override;
    std::uint8_t to_, from_ = 255;
};

// To full opacity; reverses into a fade out.
class FadeIn : public FadeTo {
  public:
    static std::shared_ptr<FadeIn> create(float seconds);
    explicit FadeIn(Micros d) : FadeTo(d, 255) {}
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;
};

// To zero opacity; reverses into a fade in.
class FadeOut : public FadeTo {
  public:
    static std::shared_ptr<FadeOut> create(float seconds);
    explicit FadeOut(Micros d) : FadeTo(d, 0) {}
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;
};

// Toggles visibility `times` times over the duration and restores the
// visibility it found at the end (also when stopped).
class Blink : public Action {
  public:
    static std::shared_ptr<Blink> create(float seconds, int times);
    Blink(Micros d, int times) : Action(d), times_(times < 1 ? 1 : times) {}
    void start(Node* target) override;
    void stop() override;
    ActionPtr clone() const override { return freshCopy(*this); }

  protected:
    void update(float t) override;
    int times_;
    bool wasVisible_ = true;
};

// Hops along a straight line: `jumps` arcs of the given height.
class JumpBy : public Action {
  public:
    static std::shared_ptr<JumpBy> create(float seconds, const Vec2& delta, float height, int jumps);
    JumpBy(Micros d, const Vec2& delta, float height, int jumps)
        : Action(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override;

  protected:
    void update(float t) override;
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 from_, last_;
};

class JumpTo : public JumpBy {
  public:
    static std::shared_ptr<JumpTo> create(float seconds, const Vec2& to, float height, int jumps);
    JumpTo(Micros d, const Vec2& to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
    void start(Node* target) override;
    ActionPtr clone() const override { return freshCopy(*this); }
    ActionPtr reverse() const override { return clone(); }

  private:
    Vec2 to_;
};

class DelayTime : public Action {
  public:
    static std::shared_ptr<DelayTime> create(float seconds);
    explicit DelayTime(Micros d) : Action(d) {}
    ActionPtr clone() const override { return freshCopy(*this); }
};

}  // namespace eng
