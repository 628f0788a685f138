/*
 * Puts a touch-claiming listener on a node.
 */
#include "ui/TakeEveryTouch.h"

#include "eng/Touch.h"

void TakeEveryTouch(eng::Node& node) {
    auto listener = eng::TouchListener::create(true);
    // The position is ignored, so touches outside node count too.
    listener->onBegan = [](const eng::Touch&) { return true; };
    node.addTouchListener(listener);
}
