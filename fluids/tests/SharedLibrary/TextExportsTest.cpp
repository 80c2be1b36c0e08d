// Fluid-file texts and library texts through the exports.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "vaprix/TextExports.h"

#include <cstring>

namespace {

using vaprix_test::FluidFolderTest;

using TextExport = unsigned short (*)(const char*, char*);

TEST_F(FluidFolderTest, RecordTexts)
{
    write_test_fluid("TESTFLUID.ref");
    struct Case {
        const char* name;
        TextExport function;
        const char* expected;
    };
    const Case cases[] = {
        {"author", fluid_file_author, "Glacimo tests"},
        {"date", fluid_file_date, "2026-12-14"},
        {"gui version", fluid_file_gui_version, "5.2.3"},
        {"fluid name", fluid_file_fluid_name, "TESTFLUID"},
        {"eos source", fluid_file_data_source_eos, "closed forms"},
        {"eos version", fluid_file_data_version_eos, "1"},
        {"transport source", fluid_file_data_source_trs, "none"},
        {"transport version", fluid_file_data_version_trs, "0"},
        {"description", fluid_file_description, "Analytic test fluid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[1000];
        // Filled with 'x' so that a missing terminating zero is noticed, because the buffer holds
        // no zero by chance.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(c.function("testfluid", buffer), std::strlen(c.expected) + 1);
        EXPECT_STREQ(buffer, c.expected);
        // A null buffer asks for the length only, so a caller can size its buffer first. The count
        // includes the terminating zero, 14 for "Glacimo tests".
        EXPECT_EQ(c.function("TESTFLUID", nullptr), std::strlen(c.expected) + 1);
        // Refilled because the successful call above has overwritten the start, and the check
        // below needs to see an untouched first byte.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(c.function("UNKNOWN", buffer), 65535);
        EXPECT_EQ(c.function(nullptr, buffer), 65535);
        EXPECT_EQ(buffer[0], 'x') << "untouched for an unknown fluid";
    }
}

TEST_F(FluidFolderTest, LongTextIsCutAndNothingBeyondTheContractIsWritten)
{
    auto record = vaprix_test::make_test_record();
    // Twice the 1000 bytes that an export may write, so the text has to be cut.
    record->description = std::string(2000, 'd');
    write_fluid_json("LONG.ref", ORVEK::fluid_record_json(*record));
    // 200 bytes larger than the contract allows, so that a write past byte 999 lands inside the
    // array and is found by the loop below.
    char buffer[1200];
    std::memset(buffer, 'x', sizeof buffer);
    // After cutting, the result is the length actually written: 999 characters and the terminating
    // zero.
    EXPECT_EQ(fluid_file_description("LONG", buffer), 1000);
    EXPECT_EQ(std::strlen(buffer), 999u);
    for (std::size_t i = 1000; i < sizeof buffer; ++i) {
        ASSERT_EQ(buffer[i], 'x') << "byte " << i;
    }
}

TEST(LibraryTexts, VersionAndNotice)
{
    char buffer[1000];
    EXPECT_EQ(library_version(buffer), 8);
    EXPECT_STREQ(buffer, "5.2.3.0");
    EXPECT_EQ(library_version(nullptr), 8);
    // 128 characters and the terminating zero; the null call below must report the same length
    // without writing.
    EXPECT_EQ(library_info(buffer), 129);
    EXPECT_EQ(std::strlen(buffer), 128u);
    EXPECT_NE(std::string(buffer).find("5.2.3.0"), std::string::npos);
    EXPECT_EQ(library_info(nullptr), 129);
}

} // namespace
