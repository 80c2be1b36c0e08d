/*
 * Reads small files whole and describes a file's version by device, inode, size and modification
 * time. The reader opens first and then judges the open descriptor, so the file that was checked
 * is the one that is read, even if the path is replaced meanwhile.
 */
#include "SharedLibrary/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VAPRIX {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

FileIdentity identity_of(const struct stat& status) {
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size_bytes = static_cast<std::int64_t>(status.st_size);
    // Seconds and the nanosecond remainder in one 64-bit count: 5 s and 20 ns give 5000000020. The
    // constant is 64 bits wide so that the product is too.
    identity.modified_ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanosecondsPerSecond +
                           static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return identity;
}

//! Closes the descriptor when the read ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A failed open leaves -1 here, and there is then nothing to close.
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time, by when its number may belong to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

// One differing field is enough: an edit in place that keeps the length shows only in modified_ns.
bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size_bytes == other.size_bytes &&
           modified_ns == other.modified_ns;
}

bool file_identity(const std::string& path, FileIdentity& identity) {
    struct stat status {};
    // Queries by path without opening the file; on failure `identity` keeps its former value.
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    identity = identity_of(status);
    return true;
}

FileRead read_regular_file(const std::string& path, std::size_t max_bytes, std::vector<std::uint8_t>& out,
                           std::string& why) {
    // Cleared before anything can fail, so the early returns leave no bytes of a previous read.
    out.clear();
    // Without O_NONBLOCK, opening a pipe that no one writes waits for ever.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        why = std::strerror(errno);
        return FileRead::not_opened;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        why = std::string("cannot be queried: ") + std::strerror(errno);
        return FileRead::failed;
    }
    if (!S_ISREG(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file (a pipe, device or socket)";
        return FileRead::refused;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Exactly max_bytes is still accepted. The test comes before the resize, so an oversized file
    // costs no memory.
    if (size > max_bytes) {
        why = "is too large: " + std::to_string(size) + " bytes, at most " + std::to_string(max_bytes);
        return FileRead::refused;
    }
    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    // A read may deliver less than asked: for 10 bytes, a read of 6 and then one of 4 bring `done`
    // to 10. An empty file skips the loop and counts as read.
    while (done < out.size()) {
        const ssize_t n = ::read(file.get(), out.data() + done, out.size() - done);
        // A signal interrupted the call before any byte arrived; `done` is unchanged and the same
        // request is repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            out.clear();
            return FileRead::failed;
        }
        if (n == 0) {
            break; // shorter now than when it was queried: what is there is the file
        }
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero-filled tail left when the file ended early.
    out.resize(done);
    return FileRead::read;
}

} // namespace VAPRIX
