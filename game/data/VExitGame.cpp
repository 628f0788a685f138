/*
 * Hands the request to quit to the engine's director.
 */
#include "data/V.h"
#include "eng/Director.h"

void V::ExitGame() {
    eng::Director::get().end();
}
