// The newest game time written in a data folder's saves, read before they are loaded: a time
// answer far beyond it is not believed (XTimeManager). Reads only; records that do not decrypt
// or parse are skipped (loading deals with them). Any thread, but it reads files: call it once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XMainPo;
class XRoomPo;
class XTaskPo;

class XSavedTimes {
public:
    // The largest time stamp of the four records and their last good copies; nothing when the
    // folder holds no readable record with a time in it.
    static std::optional<int64_t> Newest(const std::string& dataDir, const std::vector<uint8_t>& key);

    // The largest time stamp of one record; nothing when it holds none.
    static std::optional<int64_t> Newest(const XMainPo& main);
    static std::optional<int64_t> Newest(const XRoomPo& room);
    static std::optional<int64_t> Newest(const XTaskPo& task);
};
