#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/Node.h"
#include "eng/skeleton/ArmatureData.h"

namespace eng {

// A skeletal figure built from data registered with ArmatureDataManager.
//
// Its own coordinates are the figure's: the origin is the centre of its
// feet. Its content rectangle is the skeleton's bounding box, so an anchor
// of (0.5, 0) puts the feet of a box centred on them at its position.
class Armature : public Node {
  public:
    // A name with no registered data gives an empty figure: no bones, a zero
    // box, and playing does nothing.
    static Ptr<Armature> create(const std::string& name);

    bool hasData() const { return data_ != nullptr; }
    const std::shared_ptr<const ArmatureData>& data() const { return data_; }

    // The skeleton's unscaled bounding box in the figure's coordinates.
    Rect skeletonBounds() const;

    // Starts an animation from its beginning; playing the current one again
    // restarts it. An unknown name changes nothing.
    void play(const std::string& animation);
    const std::string& currentAnimation() const { return current_; }
    // Seconds since the current animation started.
    float elapsed() const { return elapsed_; }
    // A non-looping animation that has reached its end.
    bool isAnimationDone() const;
    // Every bone relative to its parent, as the current animation stands.
    std::vector<BoneTransform> currentPose() const;

    void update(float seconds) override;

  protected:
    void onEnter() override;

  private:
    void setData(std::shared_ptr<const ArmatureData> data);

    std::shared_ptr<const ArmatureData> data_;
    const AnimationData* animation_ = nullptr;
    std::string current_;
    float elapsed_ = 0;
};

}  // namespace eng
