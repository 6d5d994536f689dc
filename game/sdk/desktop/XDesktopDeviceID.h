// The desktop device identifier: a random version-4 UUID made once and kept in the data folder,
// so every save of this installation carries the same one. An identifier an older build kept
// there stays as it is (the saves already carry it). Main thread only.
#pragma once

#include <string>

class XDesktopDeviceID {
public:
    static constexpr const char* FILE_NAME = "device-id";

    // Reads the folder's identifier, or makes and keeps a new one.
    static std::string Get(const std::string& dataDir);
    static std::string NewUUID();
    static bool IsUUID4(const std::string& text);
};
