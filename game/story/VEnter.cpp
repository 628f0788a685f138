#include "story/VEnter.h"

// No map object has its event yet; a tap on one does nothing.
void VEnter::DealEnterEvent(int) {}
