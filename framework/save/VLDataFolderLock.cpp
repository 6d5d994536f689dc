#include "framework/save/VLDataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

bool VLDataFolderLock::Acquire(const std::string& folder) {
    Release();
    m_Error.clear();
    const std::string path = folder + "/" + LOCK_NAME;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_Error = fmt::format("cannot open the lock file {}: {}", path, std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        char buf[32] = {};
        ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        std::string owner = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
        while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' ')) owner.pop_back();
        ::close(fd);
        if (err == EWOULDBLOCK) {
            m_Error = owner.empty()
                          ? fmt::format("the data folder {} is in use by another Monster School process", folder)
                          : fmt::format("the data folder {} is in use by another Monster School process (pid {})",
                                        folder, owner);
        } else {
            m_Error = fmt::format("cannot lock {}: {}", path, std::strerror(err));
        }
        return false;
    }
    std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    m_Fd = fd;
    return true;
}

void VLDataFolderLock::Release() {
    if (m_Fd >= 0) {
        ::flock(m_Fd, LOCK_UN);
        ::close(m_Fd);
        m_Fd = -1;
    }
}
