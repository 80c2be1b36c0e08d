// The shipped R744 fluid file is what the generator makes from the sources:
// the same record text, enciphered with the configured key and a vector
// derived from that text, byte for byte.

#include "ShippedR744File.h"

#include "R744FluidFile.h"

#include "FileWriter/FluidFileWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace glacimo::r744file::test {
namespace {

ORVEK::Bytes read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return ORVEK::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ShippedR744, ShippedFileIsReproducedByteForByte) {
    const R744Reference reference;
    const R744FluidFile file = make_r744_fluid_file(reference, FitSettings{},
                                                    {GLACIMO_R744_FILE_DATE, GLACIMO_PROJECT_VERSION});
    const ORVEK::Bytes expected = ORVEK::make_fluid_file(
        ORVEK::configured_fluid_file_key(),
        ORVEK::make_initialisation_vector(initialisation_vector_seed(file.json)), file.json);
    const ORVEK::Bytes shipped = read_bytes(shipped_r744_path());
    EXPECT_EQ(shipped.size(), expected.size());
    EXPECT_TRUE(shipped == expected);
}

TEST(R744FluidFileContainer, VectorFollowsTheRecordTextOnly) {
    const std::string a = R"({"equations":{"author":"a"}})";
    const std::string b = R"({"equations":{"author":"b"}})";
    EXPECT_EQ(initialisation_vector_seed(a), initialisation_vector_seed(a));
    EXPECT_NE(initialisation_vector_seed(a), initialisation_vector_seed(b));
    const ORVEK::InitialisationVector iv =
        ORVEK::make_initialisation_vector(initialisation_vector_seed(a));
    // The container ends the vector at its first 0 byte.
    EXPECT_EQ(std::count(iv.begin(), iv.end(), 0), 0);
}

} // namespace
} // namespace glacimo::r744file::test
