// The shipped R744 fluid file is what the generator makes from the sources:
// the same record text, enciphered with the configured key and a vector
// derived from that text, byte for byte.

#include "ShippedR744File.h"

#include "R744FluidFile.h"

#include "FileFormats/RecordReader.h"
#include "FileWriter/FluidFileWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace glacimo::r744file::test {
namespace {

ORVEK::Bytes read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ORVEK::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ShippedR744, ShippedFileIsReproducedByteForByte)
{
    const R744Reference reference;
    const R744FluidFile file =
        make_r744_fluid_file(reference, FitSettings{}, {GLACIMO_R744_FILE_DATE, GLACIMO_PROJECT_VERSION});
    const ORVEK::Bytes expected =
        ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(),
                               ORVEK::make_initialisation_vector(initialisation_vector_origin(file.json)), file.json);
    const ORVEK::Bytes shipped = read_bytes(shipped_r744_path());
    EXPECT_EQ(shipped.size(), expected.size());
    EXPECT_TRUE(shipped == expected);
}

//! The generator refuses a record that does not read back as written; the
//! comparison it relies on sees a header key of the wrong type, which makes
//! the reader drop the rest of the header group without an error.
TEST(R744FluidFileRecord, ReadBackComparisonSeesAMistypedHeaderKey)
{
    const R744Reference reference;
    const R744FluidFile file = make_r744_fluid_file(reference, FitSettings{}, {"date", "0.1.0"});
    std::string mistyped = file.json;
    const std::string key = "\"T_range_num\":1,";
    const std::size_t at = mistyped.find(key);
    ASSERT_NE(at, std::string::npos);
    mistyped.replace(at, key.size(), "\"T_range_num\":1.5,");
    const VAPRIX::EquationsPtr read = VAPRIX::read_fluid_record(mistyped);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read != *file.read_back);
    EXPECT_FALSE(read->use_eos);
    EXPECT_TRUE(*VAPRIX::read_fluid_record(file.json) == *file.read_back);
}

TEST(R744FluidFileContainer, VectorFollowsTheRecordTextOnly)
{
    const std::string a = R"({"equations":{"author":"a"}})";
    const std::string b = R"({"equations":{"author":"b"}})";
    EXPECT_EQ(initialisation_vector_origin(a), initialisation_vector_origin(a));
    EXPECT_NE(initialisation_vector_origin(a), initialisation_vector_origin(b));
    const ORVEK::InitialisationVector iv = ORVEK::make_initialisation_vector(initialisation_vector_origin(a));
    // The container ends the vector at its first 0 byte.
    EXPECT_EQ(std::count(iv.begin(), iv.end(), 0), 0);
}

} // namespace
} // namespace glacimo::r744file::test
