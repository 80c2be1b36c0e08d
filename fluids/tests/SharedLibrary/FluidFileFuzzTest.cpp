// Deterministic fuzzing of whole fluid files through the registry: random
// bytes, truncated files and enciphered garbage must fail the load cleanly
// and leave the registry empty.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include <random>

namespace {

using vaprix_test::FluidFolderTest;

TEST_F(FluidFolderTest, RandomAndTruncatedFluidFilesFailCleanly)
{
    std::mt19937 random(1214);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 700);
    const std::string path = (folder_ / "FUZZ.ref").string();

    for (int k = 0; k < 60; ++k) {
        ORVEK::Bytes file(length(random));
        for (auto& b : file) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        if (k % 2 == 0 && file.size() > 128) {
            // Half of them pass the layout checks and reach the decipher step.
            std::fill(file.begin() + 16, file.begin() + 129, 0);
            std::replace(file.begin(), file.begin() + 16, std::uint8_t{0}, std::uint8_t{1});
        }
        ORVEK::write_file(path, file);
        EXPECT_FALSE(VAPRIX::find_fluid("FUZZ"));
    }

    const ORVEK::Bytes whole =
        ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), ORVEK::make_initialisation_vector(9),
                               ORVEK::fluid_record_json(*vaprix_test::make_test_record()));
    for (std::size_t n = 0; n + 1 < whole.size(); n += whole.size() / 40 + 1) {
        ORVEK::write_file(path, ORVEK::Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
        EXPECT_FALSE(VAPRIX::find_fluid("FUZZ")) << "file cut to " << n << " bytes";
    }

    for (int k = 0; k < 40; ++k) {
        std::string garbage(length(random), ' ');
        for (char& c : garbage) {
            c = static_cast<char>(byte(random));
        }
        ORVEK::write_fluid_file(path, garbage, static_cast<std::uint64_t>(k));
        EXPECT_FALSE(VAPRIX::find_fluid("FUZZ"));
    }
    EXPECT_EQ(registered_fluids(), 0u);

    ORVEK::write_file(path, whole);
    EXPECT_TRUE(VAPRIX::find_fluid("FUZZ")) << "the whole file still loads";
}

} // namespace
