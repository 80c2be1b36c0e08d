/*
 * Checks and reads whole regular files up to a size limit, and takes a file's identity for later
 * comparison. Checking by path and reading share status_check, so both apply the same rules, and
 * failures come back as a FileCheck instead of an exception. Reading opens the file first and
 * queries the open descriptor, so the file that was checked is the file that is read.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glacimo::platform {

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

FileIdentity identity_of(const struct stat& status)
{
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size_bytes = static_cast<std::int64_t>(status.st_size);
    // Seconds and nanoseconds are joined into one number: 1 s and 5 ns give 1000000005.
    identity.modified_ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanosecondsPerSecond +
                           static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return identity;
}

FileCheck status_check(const struct stat& status, std::uint64_t max_bytes)
{
    FileCheck check;
    check.size_bytes = static_cast<std::uint64_t>(status.st_size);
    // The kind of file is tested before its size, so a folder or pipe is reported as such whatever
    // size it shows. The limit is inclusive: a file of exactly max_bytes passes.
    if (S_ISDIR(status.st_mode)) {
        check.problem = FileProblem::folder;
    } else if (!S_ISREG(status.st_mode)) {
        check.problem = FileProblem::not_regular;
    } else if (check.size_bytes > max_bytes) {
        check.problem = FileProblem::too_large;
    }
    return check;
}

FileCheck error_check(FileProblem problem, int error_number)
{
    FileCheck check;
    check.problem = problem;
    check.error_number = error_number;
    return check;
}

//! Closes the descriptor when the read ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice, and by then the number might belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

bool FileIdentity::operator==(const FileIdentity& other) const
{
    // The same path with a new inode, size or modification time counts as a different file.
    return device == other.device && inode == other.inode && size_bytes == other.size_bytes &&
           modified_ns == other.modified_ns;
}

bool file_identity(const std::string& path, FileIdentity& identity)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    identity = identity_of(status);
    return true;
}

FileCheck check_regular_file(const std::string& path, std::uint64_t max_bytes)
{
    struct stat status {};
    // stat does not open the file, so a file without read permission can pass here and still fail
    // in read_regular_file.
    if (::stat(path.c_str(), &status) != 0) {
        return error_check(FileProblem::cannot_open, errno);
    }
    return status_check(status, max_bytes);
}

FileCheck read_regular_file(const std::string& path, std::uint64_t max_bytes, std::vector<std::uint8_t>& out)
{
    out.clear();
    // Without O_NONBLOCK, opening a pipe that no one writes waits for ever.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return error_check(FileProblem::cannot_open, errno);
    }
    struct stat status {};
    // Queries the descriptor and not the path, which could name another file by now.
    if (::fstat(file.get(), &status) != 0) {
        return error_check(FileProblem::read_error, errno);
    }
    const FileCheck check = status_check(status, max_bytes);
    if (check.problem != FileProblem::none) {
        return check;
    }
    // The buffer is fixed at the size just checked, so a file that grows meanwhile cannot push the
    // read past max_bytes.
    out.resize(static_cast<std::size_t>(check.size_bytes));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(file.get(), out.data() + done, out.size() - done);
        // A signal interrupted the read before any data came; it is retried and not reported as an
        // error.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Drops the partial content, so a failed read leaves out empty.
            out.clear();
            return error_check(FileProblem::read_error, errno);
        }
        if (n == 0) {
            break; // shorter now than when it was queried: what is there is the file
        }
        // read may deliver less than was asked for, so the loop goes on from this offset.
        done += static_cast<std::size_t>(n);
    }
    // Cuts off the unread tail. If 100 bytes were expected and 60 came, out has 60 while
    // check.size_bytes still says 100, so the length to use is out.size().
    out.resize(done);
    return check;
}

std::string FileCheck::text(std::uint64_t max_bytes) const
{
    // The texts are predicates for the caller to put after a file name. max_bytes must be the
    // limit used for the check, as FileCheck does not store it.
    switch (problem) {
    case FileProblem::none: return "can be read";
    case FileProblem::cannot_open: return std::string("cannot be opened: ") + std::strerror(error_number);
    case FileProblem::folder: return "is a folder";
    case FileProblem::not_regular: return "is not a regular file (a pipe, device or socket)";
    case FileProblem::too_large:
        return "is too large: " + std::to_string(size_bytes) + " bytes, at most " + std::to_string(max_bytes);
    case FileProblem::read_error: return std::string("cannot be read: ") + std::strerror(error_number);
    }
    return {};
}

} // namespace glacimo::platform
