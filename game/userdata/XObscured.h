// The obscured integer types of the player records: masked in memory, read and written as plain
// integers. They are the configuration layer's VLObscuredInt.
#pragma once

#include "framework/config/VLObscuredInt.h"
