/*
 * Converts between byte strings and Base64 text. Encoding first builds the whole text without
 * breaks, three bytes to four characters, and then cuts it into lines. Decoding runs as a small
 * state machine over the characters: it collects four digits, emits up to three bytes, and counts
 * padding to decide how many of them are real.
 */
#include "base/Base64.h"

#include <array>
#include <cstdint>
#include <utility>

namespace glacimo {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t LineLength = 76;

//! Value of a Base64 character, or -1.
int DigitValue(unsigned char c)
{
    // The ranges follow the order of Alphabet, so this is its inverse: 'a' gives 26, '0' gives 52.
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string Base64EncodeLines(const std::string& bytes)
{
    std::string plain;
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters.
    plain.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        // The step through unsigned char stops bytes from 0x80 up being sign-extended into the
        // higher bits of the group.
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (n > 1)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (n > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        plain += Alphabet[(group >> 18) & 63];
        plain += Alphabet[(group >> 12) & 63];
        // A short last group is filled with '='. The single byte 0x41 gives the digits 16 and 16,
        // so "QQ==".
        plain += n > 1 ? Alphabet[(group >> 6) & 63] : '=';
        plain += n > 2 ? Alphabet[group & 63] : '=';
    }
    std::string lines;
    lines.reserve(plain.size() + plain.size() / LineLength * 2);
    for (std::size_t i = 0; i < plain.size(); i += LineLength) {
        if (i > 0)
            lines += "\r\n";
        lines.append(plain, i, LineLength);
    }
    return lines;
}

bool Base64Decode(const std::string& text, std::string& bytes)
{
    std::string out;
    std::array<int, 4> quad{};
    std::size_t filled = 0;
    std::size_t padding = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            // Padding may stand only in the third or fourth place of a group, so "=" or "A=" at
            // its start is refused.
            if (filled < 2)
                return false;
            quad[filled++] = 0;
            ++padding;
        } else {
            const int v = DigitValue(c);
            if (v < 0 || padding > 0)
                return false; // data after padding
            quad[filled++] = v;
        }
        if (filled == 4) {
            const std::uint32_t group =
                (static_cast<std::uint32_t>(quad[0]) << 18) | (static_cast<std::uint32_t>(quad[1]) << 12) |
                (static_cast<std::uint32_t>(quad[2]) << 6) | static_cast<std::uint32_t>(quad[3]);
            out += static_cast<char>((group >> 16) & 0xFF);
            if (padding < 2)
                out += static_cast<char>((group >> 8) & 0xFF);
            if (padding < 1)
                out += static_cast<char>(group & 0xFF);
            filled = 0;
            // Line breaks are still skipped after this, but a further digit fails the padding test
            // above and a further '=' fails the filled test.
            if (padding > 0)
                padding = 3; // nothing may follow a padded group
        }
    }
    if (filled != 0)
        return false;
    // The result is handed over only on success, so a refused text leaves the caller's string as
    // it was. Empty text succeeds with no bytes.
    bytes = std::move(out);
    return true;
}

} // namespace glacimo
