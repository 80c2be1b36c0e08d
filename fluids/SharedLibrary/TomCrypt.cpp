/*
 * Decrypts fluid files with AES in counter mode, under a key that is the SHA-256 hash of a key
 * text. The ciphers are registered and an object is built by create; hash_key must then succeed
 * before read_encrypted_file, because decrypt refuses a key of the wrong size. A file starts with
 * a 128-byte vector area and a zero separator, followed by the encrypted record. The decrypted
 * text is handed out only after its checksum has been looked at.
 */
#include "SharedLibrary/TomCrypt.h"

#include "FileFormats/RecordChecksum.h"

#include <platform/RegularFile.h>
#include <tomcrypt.h>

#include <algorithm>
#include <cstring>

namespace ORVEK {

namespace {

//! Offset of the separator byte that ends the vector area.
constexpr std::size_t kSeparatorOffset = 128;
//! At most this many bytes of the key text are hashed.
constexpr std::size_t kMaxKeyTextBytes = 512;

} // namespace

// The chunk size equals the vector size, which is one cipher block.
TomCrypt::TomCrypt(int cipher, int hash, int prng, std::size_t iv_size, std::size_t key_size, VAPRIX::Logger logger)
    : cipher_(cipher),
      hash_(hash),
      prng_(prng),
      iv_size_(iv_size),
      key_size_(key_size),
      chunk_size_(iv_size),
      logger_(std::move(logger))
{}

std::shared_ptr<TomCrypt> TomCrypt::create()
{
    return init(aes_desc, sha256_desc, yarrow_desc);
}

// Registers each algorithm and then finds its index by name. The names are fixed, so the
// descriptors passed in must be the ones called aes, sha256 and yarrow. Registering a descriptor
// again returns its existing index, so repeated calls work. Any failure is logged and gives a null
// pointer.
std::shared_ptr<TomCrypt> TomCrypt::init(const ltc_cipher_descriptor& cipher, const ltc_hash_descriptor& hash,
                                         const ltc_prng_descriptor& prng)
{
    VAPRIX::Logger logger = VAPRIX::get_logger(VAPRIX::kLibraryLoggerName, false);
    if (register_cipher(&cipher) == -1) {
        logger->warn("Error registering \"{}\", initialization failed.", "aes");
        return nullptr;
    }
    const int cipher_index = find_cipher("aes");
    if (cipher_index == -1) {
        logger->warn("Invalid cipher \"{}\", initialization failed.", "aes");
        return nullptr;
    }
    if (register_hash(&hash) == -1) {
        logger->warn("Error registering \"{}\", initialization failed.", "sha256");
        return nullptr;
    }
    const int hash_index = find_hash("sha256");
    if (hash_index == -1) {
        logger->warn("Invalid hash \"{}\", initialization failed.", "sha256");
        return nullptr;
    }
    const int iv_size = cipher_descriptor[cipher_index].block_length;
    const int key_size = static_cast<int>(hash_descriptor[hash_index].hashsize);
    // keysize rounds its argument down to a size the cipher supports. The 32 bytes of SHA-256 stay
    // 32 for AES; a 30-byte hash would become 24 and be refused, since the whole digest serves as
    // key.
    int fitted_key_size = key_size;
    if (cipher_descriptor[cipher_index].keysize(&fitted_key_size) != CRYPT_OK || fitted_key_size != key_size) {
        logger->warn("Invalid key size \"{}\", initialization failed.", key_size);
        return nullptr;
    }
    if (register_prng(&prng) == -1) {
        logger->warn("Error registering \"{}\" pseudo random number generator, initialization failed.", "yarrow");
        return nullptr;
    }
    const int prng_index = find_prng("yarrow");
    if (prng_index == -1) {
        logger->warn("Invalid pseudo random number generator \"{}\", initialization failed.", "yarrow");
        return nullptr;
    }
    return std::shared_ptr<TomCrypt>(new TomCrypt(cipher_index, hash_index, prng_index,
                                                  static_cast<std::size_t>(iv_size), static_cast<std::size_t>(key_size),
                                                  std::move(logger)));
}

// An empty text returns early and leaves an earlier key in place, whereas a failed hash removes
// it.
bool TomCrypt::hash_key(const std::string& key_text)
{
    if (key_text.empty()) {
        return false;
    }
    // Of a 600-byte text only the first 512 bytes count, so texts that differ only after that give
    // the same key.
    const std::size_t used = std::min(key_text.size(), kMaxKeyTextBytes);
    key_.assign(key_size_, 0);
    // Passed in as the room available and set by the hash to the length written.
    unsigned long digest_length = static_cast<unsigned long>(key_.size());
    const int status =
        hash_memory(hash_, reinterpret_cast<const unsigned char*>(key_text.data()), used, key_.data(), &digest_length);
    if (status != CRYPT_OK) {
        logger_->warn("Error hashing key: \"{}\"", error_to_string(status));
        // An empty key makes a later decrypt stop at its size test.
        key_.clear();
        return false;
    }
    return true;
}

bool TomCrypt::read_encrypted_file(const std::string& path, std::string& out)
{
    Bytes content;
    const glacimo::platform::FileCheck check = glacimo::platform::read_regular_file(path, kMaxFluidFileBytes, content);
    if (check.problem == glacimo::platform::FileProblem::cannot_open) {
        logger_->warn("Input file could not be opened!");
        logger_->warn("Error code: {}", std::strerror(check.error_number));
        return false;
    }
    if (check.problem != glacimo::platform::FileProblem::none) {
        logger_->warn("Input file {}.", check.text(kMaxFluidFileBytes));
        return false;
    }
    // The separator at offset 128 must exist, so 129 bytes is the smallest size accepted; the
    // encrypted part is then empty.
    if (content.size() <= kSeparatorOffset) {
        logger_->warn("Empty or corrupted file: file size too small.");
        return false;
    }
    if (content[kSeparatorOffset] != 0) {
        logger_->warn("Empty or corrupted file: missing IV delimiter.");
        return false;
    }
    // The vector ends at the first zero byte of the area: 16 non-zero bytes and then zeros give a
    // 16-byte vector. With no zero, all 128 bytes are taken and decrypt rejects the size.
    const auto iv_end = std::find(content.begin(), content.begin() + kSeparatorOffset, 0);
    const Bytes iv(content.begin(), iv_end);
    const Bytes data(content.begin() + kSeparatorOffset + 1, content.end());
    Bytes plain;
    if (!decrypt(iv, data, plain)) {
        logger_->warn("Decryption failed!");
        return false;
    }
    out.assign(plain.begin(), plain.end());
    // Counter mode cannot notice altered bytes, so damage shows only here. Only the result
    // `damaged` refuses the file, and the text already assigned is then cleared.
    if (VAPRIX::check_record_checksum(content, out) == VAPRIX::RecordChecksum::damaged) {
        logger_->warn("Corrupted file: the record does not match its checksum.");
        out.clear();
        return false;
    }
    return true;
}

// On failure `out` may be partly filled, which is why the caller passes a local buffer and copies
// it only on success.
bool TomCrypt::decrypt(const Bytes& iv, const Bytes& data, Bytes& out)
{
    if (iv.size() != iv_size_) {
        logger_->warn("IV sizes do not match: {} vs. {}", iv_size_, iv.size());
        return false;
    }
    if (key_.size() != key_size_) {
        logger_->warn("Key sizes do not match: {} vs. {}", key_size_, key_.size());
        return false;
    }
    symmetric_CTR ctr{};
    // The 0 asks for the cipher's default number of rounds. The byte order of the counter must
    // match the one used for encryption, or blocks after the first come out wrong.
    int status =
        ctr_start(cipher_, iv.data(), key_.data(), static_cast<int>(key_.size()), 0, CTR_COUNTER_LITTLE_ENDIAN, &ctr);
    if (status != CRYPT_OK) {
        logger_->warn("ctr_start error: {}", error_to_string(status));
        return false;
    }
    out.resize(data.size());
    // The counter state in `ctr` carries over between calls, so chunks must be taken in order.
    // With 16-byte chunks, 40 bytes are processed as 16, 16 and 8.
    for (std::size_t offset = 0; offset < data.size(); offset += chunk_size_) {
        const std::size_t n = std::min(chunk_size_, data.size() - offset);
        status = ctr_decrypt(data.data() + offset, out.data() + offset, static_cast<unsigned long>(n), &ctr);
        if (status != CRYPT_OK) {
            logger_->warn("encrypt/decrypt error: {}", error_to_string(status));
            // The context was started, so it is also ended on this path; the error reported stays
            // that of the decryption.
            ctr_done(&ctr);
            return false;
        }
    }
    status = ctr_done(&ctr);
    if (status != CRYPT_OK) {
        logger_->warn("ctr_done error: {}", error_to_string(status));
        return false;
    }
    return true;
}

} // namespace ORVEK
