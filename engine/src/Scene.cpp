/*
 * Gives scenes and layers the visible size the Director reports when init runs.
 */
#include "eng/Scene.h"

#include "eng/Director.h"

namespace eng {

bool Scene::init() {
    setContentSize(Director::get().getVisibleSize());
    return true;
}

bool Layer::init() {
    setContentSize(Director::get().getVisibleSize());
    return true;
}

}  // namespace eng
