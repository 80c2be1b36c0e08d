/*
 * Stamps a container with a tag and the SHA-256 digest of its record text, and later tells whether
 * the two still agree. Both functions use the same 40-byte field: one fills it, the other
 * recomputes the digest and compares. The digest covers the record text rather than the
 * container's bytes, so a check needs the deciphered text.
 */
#include "FileFormats/RecordChecksum.h"

#include <tomcrypt.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace VAPRIX {

namespace {

constexpr std::size_t kTagOffset = 17;
constexpr std::array<std::uint8_t, 8> kTag = {'V', 'X', 'S', 'H', 'A', '2', '5', '6'};
// The digest starts at 17 + 8 = 25 and ends before 25 + 32 = 57, well short of the separator.
constexpr std::size_t kDigestOffset = kTagOffset + kTag.size();
constexpr std::size_t kDigestBytes = 32;
//! The field ends before the separator byte at offset 128.
static_assert(kDigestOffset + kDigestBytes < 128, "the checksum lies in the ignored bytes");

using Digest = std::array<std::uint8_t, kDigestBytes>;

Digest sha256(const std::string& text)
{
    hash_state state{};
    Digest digest{};
    // The chain stops at the first step that fails, so no partial digest is returned.
    if (sha256_init(&state) != CRYPT_OK ||
        sha256_process(&state, reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<unsigned long>(text.size())) != CRYPT_OK ||
        sha256_done(&state, digest.data()) != CRYPT_OK) {
        throw std::runtime_error("record checksum: SHA-256 failed");
    }
    return digest;
}

} // namespace

void add_record_checksum(std::vector<std::uint8_t>& container, const std::string& record_text)
{
    // The field is written in place and the container never grows here, so it must already have at
    // least 57 bytes.
    if (container.size() < kDigestOffset + kDigestBytes) {
        throw std::invalid_argument("record checksum: the container has no room for the field");
    }
    std::copy(kTag.begin(), kTag.end(), container.begin() + kTagOffset);
    const Digest digest = sha256(record_text);
    std::copy(digest.begin(), digest.end(), container.begin() + kDigestOffset);
}

RecordChecksum check_record_checksum(const std::vector<std::uint8_t>& container, const std::string& record_text)
{
    constexpr std::size_t kFieldEnd = kDigestOffset + kDigestBytes;
    // A container too short for the field counts as having no checksum, not as damaged; the test
    // also keeps the iterators below in range.
    if (container.size() < kFieldEnd) {
        return RecordChecksum::absent;
    }
    const auto field = container.begin() + kTagOffset;
    // Writers before the checksum left the whole field zero; anything else in
    // it is a checksum, whose tag may be damaged as well as its digest.
    if (std::all_of(field, container.begin() + kFieldEnd, [](std::uint8_t byte) { return byte == 0; })) {
        return RecordChecksum::absent;
    }
    if (!std::equal(kTag.begin(), kTag.end(), field)) {
        return RecordChecksum::damaged;
    }
    const Digest digest = sha256(record_text);
    return std::equal(digest.begin(), digest.end(), container.begin() + kDigestOffset) ? RecordChecksum::intact
                                                                                       : RecordChecksum::damaged;
}

} // namespace VAPRIX
