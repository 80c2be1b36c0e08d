#pragma once
//! Files read only when they are regular files of bounded size, and the
//! identity of one version of a file.
//!
//! Every file the system reads is refused before it is read unless, after
//! following links, it is a regular file no larger than its kind allows: a
//! pipe without writer would block the reader for ever, a device or a huge
//! sparse file would flood it.

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::platform {

//! Why a file is not read.
enum class FileProblem {
    none,        //!< a regular file within the limit (read whole, when reading)
    cannot_open, //!< missing or not accessible (the system error number says why)
    folder,      //!< a folder
    not_regular, //!< a pipe, device or socket
    too_large,   //!< larger than allowed
    read_error,  //!< an error while reading (the system error number says why)
};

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

//! What a check or read of a file found.
struct FileCheck {
    FileProblem problem = FileProblem::none;
    //! The file's size as queried. Units: bytes.
    std::uint64_t size_bytes = 0;
    //! The system error of cannot_open and read_error.
    int error_number = 0;

    //! The problem as the end of an English sentence that starts with the
    //! file ("is a folder", "is too large: 1073741824 bytes, at most
    //! 16777216", ...), for log lines; `max_bytes` is the limit checked.
    std::string text(std::uint64_t max_bytes) const;
};

//! Checks the file at `path` by its status, following links, without opening
//! it: for readers that hand the path to a library which opens it itself.
FileCheck check_regular_file(const std::string& path, std::uint64_t max_bytes);

//! Reads the whole file at `path` into `out` when it is a regular file of at
//! most `max_bytes`. The file is opened without blocking and checked on the
//! opened descriptor, so a pipe, a device or a folder is refused without
//! waiting and a huge file without reading it; `out` is then empty.
FileCheck read_regular_file(const std::string& path, std::uint64_t max_bytes, std::vector<std::uint8_t>& out);

} // namespace glacimo::platform
