// The state of a textbook research at an office desk, as the research record saves it and the
// desk's display shows it. Plain enumeration; any thread.
#pragma once

#include <cstdint>

enum class XBookRDType : int32_t { None = 0, Dev = 1, End = 2 };
