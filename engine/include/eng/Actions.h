#pragma once

// Every timed action in one include.
#include "eng/Action.h"
#include "eng/CompositeActions.h"
#include "eng/InstantActions.h"
#include "eng/IntervalActions.h"
