/*
 * Builds and checks a header of two fixed-size text fields, whose CRC-16 is kept beside them as
 * decimal text. The constructor fills the two fields; the sum goes in separately through
 * set_checksum, and must have been started from 0xFFFF for verify to accept it.
 */
#include "foundation/header/FileFormatHeader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace WENLO {
namespace {

// The register shifts right, lowest bit first, so this is the polynomial 0x8005 with its bits
// reversed.
constexpr std::uint16_t CRC_POLYNOMIAL_REFLECTED = 0xA001;

//! Copies at most size - 1 characters of `text`, up to an embedded NUL, into a zero-filled field.
void copy_field(char (&field)[FILE_HEADER_FIELD_SIZE], const std::string& text)
{
    // The checksum runs over whole fields, padding included, so equal texts give equal sums only
    // with the rest zeroed. The last byte stays zero and ends the string for strtoul.
    std::memset(field, 0, sizeof field);
    const std::size_t length = std::min(std::strlen(text.c_str()), sizeof field - 1);
    std::memcpy(field, text.c_str(), length);
}

} // namespace

std::uint16_t crc16_update(std::uint16_t crc, std::uint8_t byte)
{
    crc = static_cast<std::uint16_t>(crc ^ byte);
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ CRC_POLYNOMIAL_REFLECTED)
                         : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

std::uint16_t file_format_base::crc16(std::uint16_t start)
{
    // The same CRC as checksum(), with the bits of both fields taken in one loop.
    std::uint16_t crc = start;
    constexpr std::size_t bits = 2 * FILE_HEADER_FIELD_SIZE * 8;
    for (std::size_t i = 0; i < bits; ++i) {
        const std::size_t byte_index = i / 8;
        // A new byte enters the register before its first bit is shifted out; at i = 8 *
        // FILE_HEADER_FIELD_SIZE that is the first byte of version.
        if (i % 8 == 0) {
            const char* field = byte_index < FILE_HEADER_FIELD_SIZE ? identification : version;
            crc ^= static_cast<std::uint8_t>(field[byte_index % FILE_HEADER_FIELD_SIZE]);
        }
        crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ CRC_POLYNOMIAL_REFLECTED)
                         : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

bool file_format_base::verify()
{
    // Text that does not start with a number reads as 0.
    const unsigned long stored = std::strtoul(checksum_text, nullptr, 10);
    return checksum(0xFFFF) == static_cast<std::uint16_t>(stored & 0xFFFFu);
}

file_format_header::file_format_header(const std::string& identification_text, const std::string& version_text)
{
    copy_field(identification, identification_text);
    copy_field(version, version_text);
}

std::uint16_t file_format_header::checksum(std::uint16_t start)
{
    std::uint16_t crc = start;
    for (const char c : identification)
        crc = crc16_update(crc, static_cast<std::uint8_t>(c));
    for (const char c : version)
        crc = crc16_update(crc, static_cast<std::uint8_t>(c));
    return crc;
}

void file_format_header::set_checksum(std::uint16_t value)
{
    copy_field(checksum_text, std::to_string(value));
}

} // namespace WENLO
