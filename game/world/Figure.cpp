/*
 * Builds animated figures from the files in a folder named by number. Create loads the files and
 * starts the animation; Look wraps the result in a holder, which keeps the caller's scale apart
 * from the scale that evens out the figure's height.
 */
#include "world/Figure.h"

#include <string>

#include "eng/skeleton/ArmatureDataManager.h"

namespace figure {

eng::Ptr<eng::Armature> Create(int number) {
    const std::string name = std::to_string(number);
    const std::string folder = "npc/" + name + "/";
    // Registered under the same name that create looks up next, so this has to come first.
    eng::ArmatureDataManager::shared().addArmatureFiles(name, folder + "skeleton.xml",
                                                        folder + "texture.xml");
    eng::Ptr<eng::Armature> armature = eng::Armature::create(name);
    armature->setAnchorPoint({0.5f, 0});
    armature->play("rest");
    return armature;
}

eng::Ptr<eng::Node> Look(int number, float scaleX, float scaleY) {
    eng::Ptr<eng::Node> holder = eng::Node::create();
    holder->setName(std::to_string(number));
    holder->setScale(scaleX, scaleY);
    eng::Ptr<eng::Armature> armature = Create(number);
    // A skeleton 250 high gets scale 0.4; under a holder scale of 3 it then shows 300 high.
    const float height = armature->skeletonBounds().size.height;
    // A figure whose files are missing has no height; it keeps scale 1.
    armature->setScale(height > 0 ? kLookHeight / height : 1);
    holder->addChild(armature);
    return holder;
}

}  // namespace figure
