#pragma once
// Header record of the settings and project files: an identification, a
// version and a CRC-16/MODBUS over both, stored as decimal text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace WENLO {

//! Length of each text field, terminator included (at most 254 characters).
constexpr std::size_t FILE_HEADER_FIELD_SIZE = 255;

//! One step of the reflected CRC-16 with polynomial 0xA001 (0x8005 reflected).
std::uint16_t crc16_update(std::uint16_t crc, std::uint8_t byte);

struct file_format_base {
    char identification[FILE_HEADER_FIELD_SIZE] = {};
    char version[FILE_HEADER_FIELD_SIZE] = {};
    //! Decimal text of the 16-bit checksum.
    char checksum_text[FILE_HEADER_FIELD_SIZE] = {};

    //! CRC over all bytes of identification then version, bit by bit in one loop.
    virtual std::uint16_t crc16(std::uint16_t start);
    //! CRC over all bytes of identification then version.
    virtual std::uint16_t checksum(std::uint16_t start) = 0;
    //! True when the checksum text names the checksum with start 0xFFFF.
    virtual bool verify();

protected:
    // Records are used by their concrete type only, never deleted through the base.
    ~file_format_base() = default;
};

struct file_format_header final : file_format_base {
    //! Copies at most 254 characters of each text; the checksum text stays empty.
    file_format_header(const std::string& identification_text, const std::string& version_text);

    std::uint16_t checksum(std::uint16_t start) override;
    //! Stores `value` as decimal text ("0" for zero).
    void set_checksum(std::uint16_t value);
};

} // namespace WENLO
