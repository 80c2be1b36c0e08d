#pragma once
//! The record checksum of the fluid-file container.
//!
//! The container's bytes 17 to 127 are ignored by every reader. A file
//! written by the current writer carries there, from byte 17, the 8-byte tag
//! "VXSHA256" and the SHA-256 digest of the deciphered record text (32
//! bytes); older writers left these 40 bytes zero. A file whose field is all
//! zero (older writers) is read as before; any other field is a checksum,
//! and a file whose tag or digest differs is damaged and refused. Older
//! readers ignore the field.

#include <cstdint>
#include <string>
#include <vector>

namespace VAPRIX {

enum class RecordChecksum {
    //! The container carries no checksum: the field is all zero.
    absent,
    //! The checksum matches the record text.
    intact,
    //! The field holds no intact tag, or a digest that does not match: the
    //! file is damaged.
    damaged,
};

//! Writes the tag and the digest of `record_text` into `container`, which
//! holds at least the 129 bytes of the vector area and separator.
void add_record_checksum(std::vector<std::uint8_t>& container, const std::string& record_text);

//! Compares the checksum of `container` (the whole file) with `record_text`.
RecordChecksum check_record_checksum(const std::vector<std::uint8_t>& container, const std::string& record_text);

} // namespace VAPRIX
