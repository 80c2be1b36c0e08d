#pragma once
//! The fluid-file container: reading and deciphering one fluid file.
//!
//! Layout: bytes 0.. the 16-byte initialisation vector up to the first 0 byte
//! (so the vector holds no 0), ignored bytes up to offset 127, byte 128 a 0
//! separator, from byte 129 the ciphertext of any length. The record
//! checksum field in the ignored bytes (FileFormats/RecordChecksum.h), unless
//! all zero, must hold its tag and match the deciphered text. Cipher: AES-256 in
//! counter mode with the vector as the first counter block, incremented as a
//! 128-bit little-endian number; key: SHA-256 of the library's key text (at
//! most its first 512 bytes). Messages of this class carry no source prefix.

#include "FluidModels/Logger.h"
#include "vaprix/FolderExports.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ltc_cipher_descriptor;
struct ltc_hash_descriptor;
struct ltc_prng_descriptor;

namespace ORVEK {

//! The largest fluid file that is read: the fluid files hold well under one
//! megabyte; anything far beyond is not a fluid file and is not read into
//! memory. The callers' own checks of a refused file use the same limit.
//! Units: bytes.
inline constexpr std::size_t kMaxFluidFileBytes = VAPRIX_MAX_FLUID_FILE_BYTES;

class TomCrypt {
public:
    using Bytes = std::vector<std::uint8_t>;

    //! Registers AES, SHA-256 and Yarrow and builds the object; empty (with a
    //! warning) when the set-up fails.
    static std::shared_ptr<TomCrypt> create();
    //! `create` with the given algorithm descriptions.
    static std::shared_ptr<TomCrypt> init(const ltc_cipher_descriptor& cipher, const ltc_hash_descriptor& hash,
                                          const ltc_prng_descriptor& prng);

    //! Derives the key as the SHA-256 digest of `key_text`; false (key
    //! emptied) for an empty text or a hash error.
    bool hash_key(const std::string& key_text);
    //! Reads and deciphers the fluid file at `path` into `out`; a path that
    //! is no regular file or holds more than kMaxFluidFileBytes is refused
    //! before anything of it is read.
    bool read_encrypted_file(const std::string& path, std::string& out);
    //! Counter-mode transform of `data` with the stored key and vector `iv`.
    bool decrypt(const Bytes& iv, const Bytes& data, Bytes& out);

    //! Size of the initialisation vector (the cipher's block). Units: bytes.
    std::size_t iv_size() const { return iv_size_; }
    //! Size of the key (the digest). Units: bytes.
    std::size_t key_size() const { return key_size_; }

private:
    TomCrypt(int cipher, int hash, int prng, std::size_t iv_size, std::size_t key_size, VAPRIX::Logger logger);

    int cipher_;
    int hash_;
    int prng_;
    std::size_t iv_size_;
    std::size_t key_size_;
    std::size_t chunk_size_;
    Bytes key_;
    VAPRIX::Logger logger_;
};

} // namespace ORVEK
