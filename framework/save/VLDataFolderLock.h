// Keeps a second game process (or an import) away from a data folder another process is using:
// an exclusive advisory lock on the folder itself, held until Release or the end of the process
// (the kernel drops it when a process dies, so a crash never leaves the folder locked). The
// holder's pid is written to "<folder>/.lock" for the message of the process refused.
// Main thread only.
#pragma once

#include <string>

class VLDataFolderLock {
public:
    static constexpr const char* LOCK_NAME = ".lock";

    VLDataFolderLock() = default;
    ~VLDataFolderLock() { Release(); }
    VLDataFolderLock(const VLDataFolderLock&) = delete;
    VLDataFolderLock& operator=(const VLDataFolderLock&) = delete;

    // False when another process holds the folder or the lock file cannot be made; Error() says
    // which. The owner's process id is written into the file for the message of the next one.
    bool Acquire(const std::string& folder);
    void Release();
    bool Held() const { return m_Fd >= 0; }
    const std::string& Error() const { return m_Error; }

private:
    int m_Fd = -1;
    std::string m_Error;
};
