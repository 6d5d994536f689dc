// The scheduler's callback: takes the elapsed seconds of the frame (timers always pass 0).
// Comparable by (object, method), which is how a registration is found again. Main thread only.
#pragma once

#include "engine/core/Delegate.h"

using VLLoopHandler = eng::Delegate<void(float)>;
