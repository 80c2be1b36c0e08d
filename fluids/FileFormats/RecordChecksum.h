#pragma once
//! The record checksum of the fluid-file container.
//!
//! The container's bytes 17 to 127 are ignored by every reader. A file
//! written by the current writer carries there, from byte 17, the 8-byte tag
//! "VXSHA256" and the SHA-256 digest of the deciphered record text (32
//! bytes). A reader that finds the tag refuses a record whose digest differs
//! (a damaged file); a file without the tag (older writers) is read as
//! before. Older readers ignore the field.

#include <cstdint>
#include <string>
#include <vector>

namespace VAPRIX {

enum class RecordChecksum {
    //! The container carries no checksum.
    absent,
    //! The checksum matches the record text.
    intact,
    //! The checksum does not match: the file is damaged.
    damaged,
};

//! Writes the tag and the digest of `record_text` into `container`, which
//! holds at least the 129 bytes of the vector area and separator.
void add_record_checksum(std::vector<std::uint8_t>& container, const std::string& record_text);

//! Compares the checksum of `container` (the whole file) with `record_text`.
RecordChecksum check_record_checksum(const std::vector<std::uint8_t>& container, const std::string& record_text);

} // namespace VAPRIX
