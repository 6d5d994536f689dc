/*
 * Reports failures as errno values, or as false or an empty list where a method returns no code. A
 * durable replacement takes three calls in this order: WriteAndSync on a temporary name, Rename
 * over the real name, then SyncDir on the folder. No state is kept between calls: each method that
 * opens a descriptor or folder stream closes it before it returns.
 */
#include "framework/save/VLFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

class PosixFileSystem final : public VLFileSystem {
public:
    int ReadAll(const std::string& path, std::vector<uint8_t>& out) override {
        out.clear();
        // Never through a link, and never waiting on a FIFO or device put where a file belongs.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return errno;
        struct stat st {};
        // The checks below ask the open descriptor, not the path, so they hold for the very file
        // that read will use even if the name is replaced meanwhile.
        if (::fstat(fd, &st) != 0) {
            int err = errno;
            ::close(fd);
            return err;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return S_ISDIR(st.st_mode) ? EISDIR : NOT_A_FILE;
        }
        if (static_cast<uint64_t>(st.st_size) > MAX_READ_BYTES) {
            ::close(fd);
            return EFBIG;
        }
        uint8_t buf[16384];
        for (;;) {
            ssize_t got = ::read(fd, buf, sizeof buf);
            if (got < 0) {
                if (errno == EINTR) continue;
                int err = errno;
                ::close(fd);
                return err;
            }
            if (got == 0) break;
            out.insert(out.end(), buf, buf + got);
            // st_size was only a snapshot, so the limit of 16777216 bytes is checked again after
            // each chunk; out can overshoot it by at most one 16384-byte buffer.
            if (out.size() > MAX_READ_BYTES) { // grown while read
                ::close(fd);
                out.clear();
                return EFBIG;
            }
        }
        ::close(fd);
        return 0;
    }

    int WriteAndSync(const std::string& path, const std::vector<uint8_t>& bytes) override {
        // A new file of our own: whatever sits at the name (a leftover, or a link planted to make
        // us truncate its target) is removed, never written through.
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::open(path.c_str(), flags, 0600);
        // There is one retry. If unlink fails, its errno replaces EEXIST and is what the next line
        // returns.
        if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) return errno;
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                int err = errno;
                ::close(fd);
                return err;
            }
            // write may take only part of the data: of 10000 bytes, a first call that takes 4096
            // leaves 5904 for the next.
            done += static_cast<size_t>(n);
        }
        // The flush must come before the caller's rename, or a power cut could leave the final
        // name on incomplete data.
        if (::fsync(fd) != 0) {
            int err = errno;
            ::close(fd);
            return err;
        }
        // close can report a deferred write error (NFS and friends).
        if (::close(fd) != 0) return errno;
        return 0;
    }

    int Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }

    int SyncDir(const std::string& dir) override {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        int rc = ::fsync(fd) == 0 ? 0 : errno;
        // Some file systems cannot sync a folder; the rename itself already happened.
        if (rc == EINVAL || rc == EROFS) rc = 0;
        ::close(fd);
        return rc;
    }

    int Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

    bool Exists(const std::string& path) override {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0;
    }

    std::vector<std::string> List(const std::string& dir) override {
        std::vector<std::string> names;
        DIR* d = ::opendir(dir.c_str());
        if (!d) return names;
        while (dirent* e = ::readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            struct stat st {};
            if (::stat((dir + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
        }
        ::closedir(d);
        return names;
    }
};

} // namespace

VLFileSystem& VLFileSystem::Posix() {
    // Built on the first call; C++ guarantees that this happens once even when threads race here.
    static PosixFileSystem fs;
    return fs;
}
