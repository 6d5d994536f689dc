// How a buff changes its attributes: Add adds to the sum of changes, Overlay writes the base.
#pragma once

#include <cstdint>

enum class XBuffAttrChangeType : int32_t { Add = 0, Overlay = 1 };
