/*
 * Turns text into Base64 and adds to each byte a shift that depends on its position and the total
 * length; the reverse subtracts the same shifts, then decodes. Shifting keeps the length
 * unchanged, so both directions derive equal shifts from the string they hold. The UTF-8 check
 * decides whether the decoded bytes are returned.
 */
#include "base/StringScrambler.h"

#include "base/Base64.h"

namespace glacimo {

namespace {

// Only the low byte of the table entry counts: position 3 with length 200 gives (200 + 133) % 256
// = 77.
std::uint32_t Shift(std::size_t position1, std::size_t length)
{
    const std::size_t slot = position1 % 3 == 0 ? 3 : position1 % 3;
    return static_cast<std::uint32_t>((length % 256 + StringScrambleTable[slot] % 256) % 256);
}

} // namespace

std::string ScrambleString(const std::string& text)
{
    // Text is held as UTF-8 throughout, so the conversion to UTF-8 is the identity.
    std::string out = Base64EncodeLines(text);
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>((c + Shift(i + 1, n)) % 256);
    }
    return out;
}

std::string UnscrambleString(const std::string& stored)
{
    std::string shifted = stored;
    const std::size_t n = shifted.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(shifted[i]);
        // The shift is at most 255, so adding 256 first keeps the difference positive: byte 10
        // with shift 27 gives 239.
        shifted[i] = static_cast<char>((b + 256 - Shift(i + 1, n)) % 256);
    }
    std::string decoded;
    if (Base64Decode(shifted, decoded) && IsValidUtf8(decoded))
        return decoded;
    return shifted;
}

bool IsValidUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t follow = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            follow = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its continuation bytes must fit in the rest, which keeps the loop
        // below inside the string.
        if (n - i <= follow)
            return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr std::uint32_t MinOf[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past the Unicode range: C0 AF decodes to
        // 0x2F, below the two-byte minimum 0x80.
        if (cp < MinOf[follow] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

} // namespace glacimo
