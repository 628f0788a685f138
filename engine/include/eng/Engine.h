#pragma once

// The engine core in one include.
#include "eng/Actions.h"
#include "eng/Application.h"
#include "eng/Director.h"
#include "eng/DrawWalk.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/Touch.h"
