// One pending save write: the file name and the record's JSON text, handed to the writer thread,
// which owns it from then on. Instead of the text, the main thread may hand a function that makes
// it from a private snapshot of the record (a deep copy taken on the main thread, cheaper than
// serialising there); the writer calls it once, before the write, and the text replaces it.
#pragma once

#include <functional>
#include <string>
#include <utility>

struct XUserData {
    XUserData() = default;
    XUserData(std::string fileName, std::string data, std::function<std::string()> makeData = nullptr)
        : FileName(std::move(fileName)), Data(std::move(data)), MakeData(std::move(makeData)) {}

    std::string FileName;
    std::string Data;
    std::function<std::string()> MakeData;
};
