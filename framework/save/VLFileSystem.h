// The few file operations the save store needs, behind an interface so that tests can make the
// disk fail (full, I/O error) at any step. Errors come back as errno values, never as exceptions.
// The POSIX implementation is stateless; any thread may use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VLFileSystem {
public:
    virtual ~VLFileSystem() = default;

    // Each returns 0 or an errno value.
    virtual int ReadAll(const std::string& path, std::vector<uint8_t>& out) = 0;
    // Creates or truncates path, writes all bytes and flushes them to the disk before closing.
    virtual int WriteAndSync(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Makes a finished rename inside the folder durable.
    virtual int SyncDir(const std::string& dir) = 0;
    virtual int Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Names (not paths) of the plain files in a folder; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string& dir) = 0;

    // The process-wide real file system.
    static VLFileSystem& Posix();
};
