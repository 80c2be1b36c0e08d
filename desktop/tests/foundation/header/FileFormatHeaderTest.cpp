/*
 * Pins the header's checksum to known values, compares the two methods that compute it from
 * several start values, and checks how the fixed text fields take texts that are too long or hold
 * a NUL.
 */
#include "foundation/header/FileFormatHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using WENLO::file_format_header;

TEST(FileFormatHeader, ModbusChecksumOverBothFullFields)
{
    struct Case {
        std::string identification;
        std::string version;
        std::uint16_t crc;
        const char* text;
    };
    // CRC-16/MODBUS of the 510 bytes (texts and their zero padding).
    const Case cases[] = {
        {"abc", "1.0", 11976, "11976"},
        {"", "", 58623, "58623"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identification + "/" + c.version);
        file_format_header header(c.identification, c.version);
        EXPECT_EQ(header.checksum(0xFFFF), c.crc);
        EXPECT_EQ(header.crc16(0xFFFF), c.crc);
        // Computing writes nothing into the header; the text field stays empty until
        // set_checksum() fills it.
        EXPECT_STREQ(header.checksum_text, "");
        header.set_checksum(header.checksum(0xFFFF));
        EXPECT_STREQ(header.checksum_text, c.text);
        EXPECT_TRUE(header.verify());
        // One above the right value, 11977 or 58624, still fits 16 bits, so the mismatch comes
        // from the number and not from a wrap.
        header.set_checksum(static_cast<std::uint16_t>(c.crc + 1));
        EXPECT_FALSE(header.verify());
    }
}

TEST(FileFormatHeader, LongTextsAreCutTo254Characters)
{
    const std::string long_text(300, 'x');
    file_format_header header(long_text, "2.5");
    EXPECT_EQ(std::strlen(header.identification), 254u);
    EXPECT_EQ(header.identification[254], '\0');
    EXPECT_EQ(header.checksum(0xFFFF), file_format_header(long_text.substr(0, 254), "2.5").checksum(0xFFFF));

    // The explicit length 5 keeps the NUL and the "cd" behind it in the string. Index 3 would hold
    // 'c' if the copy ran past the NUL, and such hidden bytes would change the checksum.
    file_format_header embedded_nul(std::string("ab\0cd", 5), "1");
    EXPECT_STREQ(embedded_nul.identification, "ab");
    EXPECT_EQ(embedded_nul.identification[3], '\0');
}

TEST(FileFormatHeader, BitLoopAndByteStepAgreeForAnyStart)
{
    file_format_header header("Glacimo settings", "0.1.0");
    for (const std::uint16_t start : {0x0000, 0xFFFF, 0x1234, 0x8001}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(header.crc16(start), header.checksum(start));
    }
    header.set_checksum(0);
    EXPECT_STREQ(header.checksum_text, "0");
}
