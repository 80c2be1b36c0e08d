#pragma once
//! Reading a file only when it is a regular file of bounded size, and the
//! identity of one version of a file.

#include <cstdint>
#include <string>
#include <vector>

namespace VAPRIX {

//! One version of a file: the same path with another device, inode, size or
//! modification time is another file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    //! Units: bytes.
    std::int64_t size_bytes = 0;
    //! Last modification since the epoch. Units: ns.
    std::int64_t modified_ns = 0;

    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

//! The identity of the file at `path`, following links; false when its
//! status cannot be queried.
bool file_identity(const std::string& path, FileIdentity& identity);

//! How reading a file ended.
enum class FileRead {
    read,       //!< the whole file is in the buffer
    not_opened, //!< the path could not be opened (`why`: the system's reason)
    refused,    //!< not a regular file, or larger than allowed
    failed,     //!< an error while reading
};

//! Reads the whole file at `path` into `out` when, after following links, it
//! is a regular file of at most `max_bytes`. The file is opened without
//! blocking and checked on the opened descriptor, so a pipe, a device or a
//! folder is refused without waiting and a huge file without reading it.
//! Otherwise `out` is empty and `why` says what the file is or what failed.
FileRead read_regular_file(const std::string& path, std::size_t max_bytes, std::vector<std::uint8_t>& out,
                           std::string& why);

} // namespace VAPRIX
