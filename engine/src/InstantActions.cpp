/*
 * Actions whose effect does not depend on progress: update ignores its argument and acts on each
 * call.
 */
#include "eng/InstantActions.h"

#include "eng/Node.h"

namespace eng {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
}
void CallFunc::update(float) {
    if (fn_) fn_();
}

void Show::update(float) {
    target_->setVisible(true);
}
ActionPtr Show::reverse() const {
    return Hide::create();
}

void Hide::update(float) {
    target_->setVisible(false);
}
ActionPtr Hide::reverse() const {
    return Show::create();
}

void RemoveSelf::update(float) {
    // ActionManager::update holds the node and action until the step returns.
    target_->removeFromParent();
}

}  // namespace eng
