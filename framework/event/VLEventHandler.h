// The tag bus's callback: receives the tag and the argument array, valid for the call only.
// Comparable by (object, method). Main thread only.
#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "framework/core/VLArgs.h"

using VLEventHandler = eng::Delegate<void(const std::string&, const VLArgs&)>;
