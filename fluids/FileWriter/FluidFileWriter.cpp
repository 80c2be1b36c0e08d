/*
 * Builds an enciphered fluid file in memory and writes it to disk. The vector is derived from a
 * number, the fixed head is laid out and stamped with the checksum of the plain text, and the
 * ciphertext is appended. The cipher only turns counter blocks into a keystream that is XORed with
 * the data, so one function serves both directions. Failures are thrown as exceptions.
 */
#include "FileWriter/FluidFileWriter.h"

#include "FileFormats/RecordChecksum.h"
#include "vaprix_generated/FluidFileKey.h"

#include <tomcrypt.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace ORVEK {

namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kMaxKeyTextBytes = 512;
constexpr std::size_t kSeparatorOffset = 128;

int registered_cipher()
{
    // Registering a cipher that is already in the library's table just returns its index, so this
    // can run on every call; -1 means the table is full.
    if (register_cipher(&aes_desc) == -1) {
        throw std::runtime_error("fluid file writer: cannot register the block cipher");
    }
    return find_cipher("aes");
}

int registered_hash()
{
    if (register_hash(&sha256_desc) == -1) {
        throw std::runtime_error("fluid file writer: cannot register the hash");
    }
    return find_hash("sha256");
}

std::array<std::uint8_t, kKeyBytes> derive_key(const std::string& key_text)
{
    std::array<std::uint8_t, kKeyBytes> key{};
    // On entry this is the room in the key buffer, on return the number of bytes written, which
    // must be 32.
    unsigned long key_length = key.size();
    // Only the first 512 bytes of the key text count; longer texts that share them give the same
    // key.
    const std::size_t used = std::min(key_text.size(), kMaxKeyTextBytes);
    if (hash_memory(registered_hash(), reinterpret_cast<const unsigned char*>(key_text.data()), used, key.data(),
                    &key_length) != CRYPT_OK ||
        key_length != kKeyBytes) {
        throw std::runtime_error("fluid file writer: cannot derive the key");
    }
    return key;
}

//! Adds one to the counter block read as a little-endian 128-bit number.
void increment_little_endian(InitialisationVector& counter)
{
    // The carry moves on only while a byte wraps to 0: FF 01 becomes 00 02, and a block of all FF
    // becomes all 0.
    for (std::uint8_t& byte : counter) {
        byte = static_cast<std::uint8_t>(byte + 1);
        if (byte != 0) {
            return;
        }
    }
}

} // namespace

const std::string& configured_fluid_file_key()
{
    static const std::string key(kFluidFileKeyText);
    return key;
}

Bytes ctr_transform(const std::string& key_text, const InitialisationVector& iv, const Bytes& data)
{
    const std::array<std::uint8_t, kKeyBytes> key = derive_key(key_text);
    symmetric_ECB ecb{};
    // A round count of 0 selects the cipher's default for the key size. From here on, each way out
    // must call ecb_done.
    if (ecb_start(registered_cipher(), key.data(), static_cast<int>(key.size()), 0, &ecb) != CRYPT_OK) {
        throw std::runtime_error("fluid file writer: cannot start the block cipher");
    }
    Bytes out(data.size());
    InitialisationVector counter = iv;
    std::array<std::uint8_t, kBlockBytes> keystream{};
    for (std::size_t offset = 0; offset < data.size(); offset += kBlockBytes) {
        if (ecb_encrypt(counter.data(), keystream.data(), kBlockBytes, &ecb) != CRYPT_OK) {
            ecb_done(&ecb);
            throw std::runtime_error("fluid file writer: block cipher failed");
        }
        // The last block may be partial: 20 bytes of data use 16 bytes of the first keystream
        // block and 4 of the second. The output is as long as the input, with no padding.
        const std::size_t n = std::min(kBlockBytes, data.size() - offset);
        for (std::size_t k = 0; k < n; ++k) {
            out[offset + k] = static_cast<std::uint8_t>(data[offset + k] ^ keystream[k]);
        }
        increment_little_endian(counter);
    }
    ecb_done(&ecb);
    return out;
}

Bytes make_fluid_file(const std::string& key_text, const InitialisationVector& iv, const std::string& plaintext)
{
    // A 0 byte marks the end of the vector in the file, so one inside it would look like an early
    // end.
    if (std::find(iv.begin(), iv.end(), 0) != iv.end()) {
        throw std::invalid_argument("fluid file writer: the initialisation vector holds a 0 byte");
    }
    // The 129 zero bytes already supply the delimiter at 16 and the separator at 128. They must
    // exist before the checksum is stamped, and the ciphertext appended later starts at 129, so a
    // text of 100 bytes gives a file of 229.
    Bytes file(kSeparatorOffset + 1, 0);
    std::copy(iv.begin(), iv.end(), file.begin());
    VAPRIX::add_record_checksum(file, plaintext);
    const Bytes ciphertext = ctr_transform(key_text, iv, Bytes(plaintext.begin(), plaintext.end()));
    file.insert(file.end(), ciphertext.begin(), ciphertext.end());
    return file;
}

InitialisationVector make_initialisation_vector(std::uint64_t origin)
{
    // SplitMix64 steps; a 0 byte is replaced so that the vector has no
    // delimiter inside it.
    InitialisationVector iv{};
    std::uint64_t state = origin;
    // Each step yields 8 bytes, so two steps fill the vector.
    for (std::size_t i = 0; i < iv.size(); i += 8) {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        for (std::size_t k = 0; k < 8; ++k) {
            // Shifting takes the lowest byte first, whatever the byte order of the machine.
            const auto byte = static_cast<std::uint8_t>(z >> (8 * k));
            iv[i + k] = byte == 0 ? 1 : byte;
        }
    }
    return iv;
}

void write_file(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays in the failed state, so this one test covers both opening
    // and writing.
    if (!out) {
        throw std::runtime_error("fluid file writer: cannot write " + path);
    }
}

void write_fluid_file(const std::string& path, const std::string& record_json, std::uint64_t iv_origin)
{
    // The container is complete before the path is opened, so a failure while building it leaves
    // an existing file as it was.
    write_file(path, make_fluid_file(configured_fluid_file_key(), make_initialisation_vector(iv_origin), record_json));
}

} // namespace ORVEK
