// One pending save write: the file name and the record's JSON text, made on the main thread and
// handed to the writer thread, which owns it from then on.
#pragma once

#include <string>

struct XUserData {
    std::string FileName;
    std::string Data;
};
