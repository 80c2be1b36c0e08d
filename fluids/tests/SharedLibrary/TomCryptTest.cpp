// The fluid-file container: layout checks and AES-256-CTR with a little-endian
// counter, checked against the writer's own counter built over single-block
// AES.

#include "FileWriter/FluidFileWriter.h"
#include "SharedLibrary/TomCrypt.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>

namespace {

namespace fs = std::filesystem;
using ORVEK::Bytes;

// Gives each test a reader that already holds the configured key and one scratch file in the
// temporary folder. The process id in its name keeps test programs running at the same time apart;
// within one program the tests reuse the same path.
class ContainerTest : public testing::Test {
protected:
    void SetUp() override
    {
        crypt_ = ORVEK::TomCrypt::create();
        ASSERT_TRUE(crypt_);
        ASSERT_TRUE(crypt_->hash_key(ORVEK::configured_fluid_file_key()));
        path_ = fs::temp_directory_path() / ("vaprix_container_" + std::to_string(::getpid()));
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a test that never wrote the file
        // still tears down normally.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    void write(const Bytes& bytes) { ORVEK::write_file(path_.string(), bytes); }

    std::shared_ptr<ORVEK::TomCrypt> crypt_;
    fs::path path_;
};

// Yields the bytes 1 to 16. None may be 0, because the reader takes the first 0 byte as the end of
// the vector and the writer refuses such a vector.
ORVEK::InitialisationVector counting_iv()
{
    ORVEK::InitialisationVector iv{};
    std::iota(iv.begin(), iv.end(), std::uint8_t{1});
    return iv;
}

TEST_F(ContainerTest, LayoutChecks)
{
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t iv_length; // non-zero bytes from offset 0
        std::uint8_t separator;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"128 bytes are too small", 128, 16, 0, false, "Empty or corrupted file: file size too small."},
        {"129 bytes hold an empty text", 129, 16, 0, true, ""},
        {"separator not 0", 200, 16, 7, false, "Empty or corrupted file: missing IV delimiter."},
        {"vector cut by a 0 byte", 200, 10, 0, false, "IV sizes do not match: 16 vs. 10"},
        {"15-byte vector", 200, 15, 0, false, "IV sizes do not match: 16 vs. 15"},
        {"17-byte vector", 200, 17, 0, false, "IV sizes do not match: 16 vs. 17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero-filled, so the vector ends where the loop below stops. The header takes bytes 0 to
        // 127, the separator is byte 128 and the text starts at 129, which is why a 129-byte file
        // holds an empty text.
        Bytes file(c.size, 0);
        for (std::size_t i = 0; i < c.iv_length; ++i) {
            // The values run from 0xA0 to at most 0xB0, so no byte written here is 0 and the
            // vector is not cut short by accident.
            file[i] = static_cast<std::uint8_t>(0xA0 + i);
        }
        // The 128-byte file has no separator byte, and writing one would run past its end.
        if (c.size > 128) {
            file[128] = c.separator;
        }
        write(file);
        // A new capture for each case, so the counts below start from zero.
        vaprix_test::LogCapture log(spdlog::level::warn);
        std::string text = "unchanged";
        EXPECT_EQ(crypt_->read_encrypted_file(path_.string(), text), c.ok);
        if (c.ok) {
            EXPECT_TRUE(text.empty());
        } else {
            // A file refused for its layout leaves the caller's text as it was, unlike one refused
            // for its checksum, which empties it.
            EXPECT_EQ(text, "unchanged");
            EXPECT_EQ(log.count(c.message), 1) << log.text();
            EXPECT_EQ(log.count("[TomCrypt.cpp]"), 0) << "container messages carry no prefix";
        }
    }
}

TEST_F(ContainerTest, MissingFile)
{
    vaprix_test::LogCapture log(spdlog::level::warn);
    std::string text;
    // path_ is not a folder, so nothing can exist beneath it and the open must fail.
    EXPECT_FALSE(crypt_->read_encrypted_file((path_ / "none.ref").string(), text));
    EXPECT_EQ(log.count("Input file could not be opened!"), 1);
    EXPECT_EQ(log.count("Error code: "), 1);
}

TEST_F(ContainerTest, CounterRunsLittleEndianAcrossBlocks)
{
    // 100 bytes: six full blocks and a partial one. The vector's first two
    // bytes are 0xFF, so the first increment carries into byte 2: a
    // big-endian counter (or no carry) would give other keystream blocks.
    std::string plaintext;
    for (int i = 0; i < 100; ++i) {
        plaintext += static_cast<char>('A' + i % 26);
    }
    ORVEK::InitialisationVector iv = counting_iv();
    iv[0] = 0xFF;
    iv[1] = 0xFF;
    // The writer steps its counter with its own code, so the two sides agree only if both count
    // alike. The vector starts FF FF 03, and the first increment makes it 00 00 04.
    write(ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), iv, plaintext));
    std::string text;
    ASSERT_TRUE(crypt_->read_encrypted_file(path_.string(), text));
    EXPECT_EQ(text, plaintext);
}

TEST_F(ContainerTest, TransformIsItsOwnInverse)
{
    const ORVEK::InitialisationVector vector = counting_iv();
    const Bytes iv(vector.begin(), vector.end());
    // Two blocks of 16 bytes and 5 more, so the partial last block is covered too.
    Bytes data(37);
    std::iota(data.begin(), data.end(), std::uint8_t{3});
    Bytes once;
    Bytes twice;
    ASSERT_TRUE(crypt_->decrypt(iv, data, once));
    EXPECT_NE(once, data);
    // Counter mode XORs the data with a keystream, so a second pass restores it, provided that
    // each call starts again from the given vector and carries no counter over.
    ASSERT_TRUE(crypt_->decrypt(iv, once, twice));
    EXPECT_EQ(twice, data);
    EXPECT_EQ(once, ORVEK::ctr_transform(ORVEK::configured_fluid_file_key(), counting_iv(), data));
}

TEST_F(ContainerTest, AnotherKeyGivesAnotherText)
{
    const std::string plaintext = "{\"equations\": {}}";
    Bytes file = ORVEK::make_fluid_file("0123456789abcdef0123456789abcdef", counting_iv(), plaintext);
    // With its record checksum the file is refused: the text read does not
    // match it.
    write(file);
    std::string text;
    EXPECT_FALSE(crypt_->read_encrypted_file(path_.string(), text));
    // Without it (as older writers made files) the other text is read.
    std::fill(file.begin() + 17, file.begin() + 128, 0);
    write(file);
    // Counter mode yields some text under any key, so without a checksum the read succeeds
    // although the key is wrong.
    ASSERT_TRUE(crypt_->read_encrypted_file(path_.string(), text));
    EXPECT_NE(text, plaintext);
}

// The record checksum field (from byte 17: an 8-byte tag, then the 32-byte
// digest) of a written file: a file whose field is all zero (as older
// writers left it) is read; one whose field holds anything else than the tag
// and the text's digest is damaged and refused, a broken tag included.
TEST_F(ContainerTest, DamagedChecksumFieldIsRefused)
{
    const std::string plaintext = "{\"equations\": {\"author\": \"checksum\"}}";
    // The tag takes bytes 17 to 24 and the digest bytes 25 to 56. The offsets in the cases below
    // follow from this.
    const Bytes written = ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), counting_iv(), plaintext);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool read;
    };
    const Case cases[] = {
        {"as written", [](Bytes&) {}, true},
        {"no checksum", [](Bytes& file) { std::fill(file.begin() + 17, file.begin() + 128, 0); }, true},
        {"bytes after the field changed", [](Bytes& file) { file[100] = 0x5A; }, true},
        {"first tag byte changed", [](Bytes& file) { file[17] = 0x57; }, false},
        {"last tag byte changed", [](Bytes& file) { file[24] = 0; }, false},
        {"digest byte changed", [](Bytes& file) { file[40] ^= 0x01; }, false},
        {"tag zeroed, digest kept", [](Bytes& file) { std::fill(file.begin() + 17, file.begin() + 25, 0); }, false},
        {"digest zeroed, tag kept", [](Bytes& file) { std::fill(file.begin() + 25, file.begin() + 57, 0); }, false},
        {"last field byte set without a tag",
         [](Bytes& file) {
             std::fill(file.begin() + 17, file.begin() + 128, 0);
             // Byte 56 is the last one of the digest (17 + 8 + 32 - 1). One non-zero byte there is
             // enough for the field to no longer count as empty.
             file[56] = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy; otherwise the damage of earlier cases would add up.
        Bytes file = written;
        c.change(file);
        write(file);
        vaprix_test::LogCapture log(spdlog::level::warn);
        std::string text = "unchanged";
        EXPECT_EQ(crypt_->read_encrypted_file(path_.string(), text), c.read);
        if (c.read) {
            EXPECT_EQ(text, plaintext);
        } else {
            // The text was set to "unchanged" before the call, so an empty one shows that the
            // reader cleared it and handed out no mismatching text.
            EXPECT_TRUE(text.empty());
            EXPECT_EQ(log.count("Corrupted file: the record does not match its checksum."), 1) << log.text();
        }
    }
}

TEST_F(ContainerTest, EmptyKeyTextLeavesNoKey)
{
    ASSERT_TRUE(crypt_);
    // A new object is needed because the one from the fixture already holds a key.
    const auto fresh = ORVEK::TomCrypt::create();
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->hash_key(""));
    vaprix_test::LogCapture log(spdlog::level::warn);
    Bytes out;
    // The vector has the right 16 bytes, so the missing key is the only reason left for the
    // refusal.
    EXPECT_FALSE(fresh->decrypt(Bytes(16, 1), Bytes(4, 0), out));
    EXPECT_EQ(log.count("Key sizes do not match: 32 vs. 0"), 1);
    // Both sizes belong to the cipher and are reported even while no key is set.
    EXPECT_EQ(fresh->iv_size(), 16u);
    EXPECT_EQ(fresh->key_size(), 32u);
}

TEST(FluidFileWriter, RefusesAVectorHoldingZero)
{
    ORVEK::InitialisationVector iv = counting_iv();
    // With a 0 at index 5 the reader would count a vector of only 5 bytes and refuse the file, so
    // the writer has to stop it first.
    iv[5] = 0;
    EXPECT_THROW(ORVEK::make_fluid_file("key", iv, "text"), std::invalid_argument);
    // Seed 0 must not produce zero bytes either, or the derived vector would be refused by the
    // writer.
    const ORVEK::InitialisationVector derived = ORVEK::make_initialisation_vector(0);
    EXPECT_EQ(std::count(derived.begin(), derived.end(), 0), 0);
    EXPECT_EQ(derived, ORVEK::make_initialisation_vector(0)) << "deterministic";
}

} // namespace
