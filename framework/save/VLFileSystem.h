// The few file operations the save store needs, behind an interface so that tests can make the
// disk fail (full, I/O error) at any step. Errors come back as errno values, never as exceptions.
// The POSIX implementation is stateless; any thread may use it.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

class VLFileSystem {
public:
    virtual ~VLFileSystem() = default;

    // Far above any save; a larger file is refused unread (EFBIG).
    static constexpr uint64_t MAX_READ_BYTES = 16u << 20;
    // What ReadAll returns for a FIFO, device or socket in place of a file.
    static constexpr int NOT_A_FILE = ENODEV;

    // Each returns 0 or an errno value.
    // Reads a plain file, never through a symbolic link (ELOOP); EISDIR for a folder.
    virtual int ReadAll(const std::string& path, std::vector<uint8_t>& out) = 0;
    // Creates path anew (an existing file or link there is removed first, never followed), writes
    // all bytes and flushes them to the disk before closing.
    virtual int WriteAndSync(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Makes a finished rename inside the folder durable.
    virtual int SyncDir(const std::string& dir) = 0;
    virtual int Remove(const std::string& path) = 0;
    // Whether anything (a link too) has that name.
    virtual bool Exists(const std::string& path) = 0;
    // Names (not paths) of the plain files in a folder; empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string& dir) = 0;

    // The process-wide real file system.
    static VLFileSystem& Posix();
};
