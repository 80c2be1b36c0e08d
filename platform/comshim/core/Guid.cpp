/*
 * Converts class and interface identifiers between text and their binary fields, and compares
 * them. Parsing first checks the length and the dashes, and only then reads hex digits at fixed
 * positions, so the digit reader needs no bounds checks of its own. Malformed text gives an empty
 * optional rather than an exception.
 */
#include "comshim/Guid.h"

#include <cctype>
#include <cstdio>
#include <tuple>

namespace comshim {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

//! Reads `digits` hex digits from `text` at `pos`; false on a non-hex digit.
bool readHex(const std::string& text, std::size_t pos, std::size_t digits, std::uint32_t& value)
{
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        // The caller must ensure that pos + digits lies within text; parse does so by insisting on
        // 36 characters.
        const int d = hexDigit(text[pos + i]);
        if (d < 0)
            return false;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 0x1F. Eight digits
        // fill the 32 bits, so digits must not exceed 8.
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return true;
}

} // namespace

bool Guid::is_null() const noexcept
{
    return *this == GUID_NULL;
}

std::string Guid::to_string() const
{
    // The braced form has 38 characters, which with the terminator fits in 40.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(data1),
                  static_cast<unsigned>(data2), static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3],
                  data4[4], data4[5], data4[6], data4[7]);
    return text;
}

std::optional<Guid> Guid::parse(const std::string& text)
{
    std::string body = text;
    // Braces are dropped only as a pair; text with just one of them has 37 characters and fails
    // the length check below.
    if (body.size() == 38 && body.front() == '{' && body.back() == '}') {
        body = body.substr(1, 36);
    }
    if (body.size() != 36 || body[8] != '-' || body[13] != '-' || body[18] != '-' || body[23] != '-') {
        return std::nullopt;
    }
    Guid guid;
    std::uint32_t part = 0;
    if (!readHex(body, 0, 8, guid.data1))
        return std::nullopt;
    if (!readHex(body, 9, 4, part))
        return std::nullopt;
    guid.data2 = static_cast<std::uint16_t>(part);
    if (!readHex(body, 14, 4, part))
        return std::nullopt;
    guid.data3 = static_cast<std::uint16_t>(part);
    // The last two groups hold the eight bytes of data4, two digits each. The step from 21 to 24
    // skips the dash at 23.
    const std::size_t bytePositions[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (std::size_t i = 0; i < 8; ++i) {
        if (!readHex(body, bytePositions[i], 2, part))
            return std::nullopt;
        guid.data4[i] = static_cast<std::uint8_t>(part);
    }
    return guid;
}

bool operator==(const Guid& a, const Guid& b) noexcept
{
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 && a.data4 == b.data4;
}

bool operator!=(const Guid& a, const Guid& b) noexcept
{
    return !(a == b);
}

bool operator<(const Guid& a, const Guid& b) noexcept
{
    // Compares data1 first and goes on to the next field only on a tie, using the same fields as
    // operator==.
    return std::tie(a.data1, a.data2, a.data3, a.data4) < std::tie(b.data1, b.data2, b.data3, b.data4);
}

} // namespace comshim
