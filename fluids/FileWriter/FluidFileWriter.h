#pragma once
//! Writing fluid files: a record's JSON text enciphered into the fluid-file
//! container that the fluid library reads.
//!
//! Container: bytes 0..15 the 16-byte initialisation vector (no byte 0), byte
//! 16 a 0 ending the vector, from byte 17 the record checksum
//! (FileFormats/RecordChecksum.h), the rest up to byte 127 zero, byte 128 the
//! separator 0,
//! from byte 129 the ciphertext. Cipher: AES-256 in counter mode, the vector
//! as the first counter block, incremented as a 128-bit little-endian number
//! (byte 0 least significant); key: SHA-256 of the key text. The counter is
//! built here by hand over single-block AES encryption, independently of the
//! reader's counter mode, so the two check each other.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ORVEK {

using Bytes = std::vector<std::uint8_t>;
using InitialisationVector = std::array<std::uint8_t, 16>;

//! The key text the library is built with (a format constant, not a secret).
const std::string& configured_fluid_file_key();

//! Counter-mode transform of `data` with the key derived from `key_text`
//! (enciphering and deciphering are the same operation). Throws
//! std::runtime_error when the cipher cannot be set up.
Bytes ctr_transform(const std::string& key_text, const InitialisationVector& iv, const Bytes& data);

//! The whole container: vector, delimiter, padding, separator, ciphertext of
//! `plaintext`. Throws std::invalid_argument for a vector holding a 0 byte.
Bytes make_fluid_file(const std::string& key_text, const InitialisationVector& iv, const std::string& plaintext);

//! A vector without 0 bytes derived deterministically from `origin`, so that
//! the same inputs give the same file.
InitialisationVector make_initialisation_vector(std::uint64_t origin);

//! Writes `bytes` to `path`; throws std::runtime_error on failure.
void write_file(const std::string& path, const Bytes& bytes);

//! Enciphers `record_json` with the configured key and writes it to `path`.
void write_fluid_file(const std::string& path, const std::string& record_json, std::uint64_t iv_origin);

} // namespace ORVEK
