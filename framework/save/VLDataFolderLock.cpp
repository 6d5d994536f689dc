/*
 * Acquire takes a non-blocking flock on the folder's own descriptor and only then writes the pid
 * to the lock file, which serves the error message alone. The descriptor stays open in m_Fd for as
 * long as the lock is held, and Release closes it but leaves the lock file in place.
 */
#include "framework/save/VLDataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

namespace {
// The pid the holder wrote, for the message of the one refused.
std::string OwnerOf(const std::string& path) {
    // Non-blocking, so that a pipe under this name cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "";
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    std::string owner = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
    while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' ')) owner.pop_back();
    return owner;
}
} // namespace

bool VLDataFolderLock::Acquire(const std::string& folder) {
    // A flock belongs to the open descriptor, so taking the same folder again would be refused by
    // our own lock. A failed call therefore also leaves any earlier folder released.
    Release();
    m_Error.clear();
    const std::string path = folder + "/" + LOCK_NAME;
    // The folder itself carries the lock: removing ".lock" must not let a second game in.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        m_Error = fmt::format("cannot open the data folder {}: {}", folder, std::strerror(errno));
        return false;
    }
    if (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        int err = errno;
        ::close(dirFd);
        if (err == EWOULDBLOCK) {
            std::string owner = OwnerOf(path);
            m_Error = owner.empty()
                          ? fmt::format("the data folder {} is in use by another Monster School process", folder)
                          : fmt::format("the data folder {} is in use by another Monster School process (pid {})",
                                        folder, owner);
        } else {
            m_Error = fmt::format("cannot lock {}: {}", folder, std::strerror(err));
        }
        return false;
    }
    // Never through a link: truncating it would cut whatever file it points to.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_Error = fmt::format("cannot open the lock file {}: {}", path, std::strerror(errno));
        ::close(dirFd);
        return false;
    }
    std::string pid = fmt::format("{}\n", ::getpid());
    // Emptied first, or writing 99 over 12345 would leave "45" on a second line. A failure here is
    // tolerated, since the lock does not depend on the text.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    ::close(fd);
    m_Fd = dirFd;
    return true;
}

void VLDataFolderLock::Release() {
    if (m_Fd >= 0) {
        ::flock(m_Fd, LOCK_UN);
        ::close(m_Fd);
        // Makes a second Release, such as the destructor's, do nothing.
        m_Fd = -1;
    }
}
