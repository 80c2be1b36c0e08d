// Fluid files that are no regular files or far too large: the container
// refuses them before reading (a pipe without writer never blocks, a huge
// sparse file is never read into memory), and a load that failed is answered
// from memory while the file stays the same version.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "FileWriter/FluidFileWriter.h"
#include "SharedLibrary/TomCrypt.h"
#include "tests/support/LogCapture.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using vaprix_test::FluidFolderTest;

//! A sparse file's length, far beyond any fluid file. Units: bytes.
constexpr std::uintmax_t kHugeFile_bytes = std::uintmax_t{1} << 30;
//! The address space a loading process may use; reading a 1 GiB file whole
//! would need more. Units: bytes.
constexpr rlim_t kAddressSpaceLimit_bytes = rlim_t{1536} * 1024 * 1024;

struct OddFileCase {
    const char* name;
    //! Puts the odd file at `path`.
    std::function<void(const fs::path& path)> make;
    const char* message; //!< the container's reason
};

const OddFileCase kOddFiles[] = {
    {"a pipe without writer", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "Input file is not a regular file (a pipe, device or socket)."},
    {"a link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "Input file is not a regular file (a pipe, device or socket)."},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "Input file is a folder."},
    {"a sparse file of 1 GiB",
     [](const fs::path& path) {
         ORVEK::write_file(path.string(), {});
         fs::resize_file(path, kHugeFile_bytes);
     },
     "Input file is too large: 1073741824 bytes, at most 16777216."},
};

class FluidFileBounds : public FluidFolderTest {
protected:
    fs::path fluid_file() const { return folder_ / "TESTFLUID.ref"; }

    //! The result code of a load of the test fluid, as the registry's
    //! look-ups call it.
    static int load()
    {
        VAPRIX::LibraryState& state = VAPRIX::library_state();
        const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
        return VAPRIX::load_fluid("TESTFLUID");
    }
};

TEST_F(FluidFileBounds, TheContainerRefusesOddFilesBeforeReadingThem)
{
    const std::shared_ptr<ORVEK::TomCrypt> crypt = ORVEK::TomCrypt::create();
    ASSERT_TRUE(crypt);
    ASSERT_TRUE(crypt->hash_key(ORVEK::configured_fluid_file_key()));
    for (const OddFileCase& c : kOddFiles) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fluid_file());
        c.make(fluid_file());
        vaprix_test::LogCapture log(spdlog::level::warn);
        std::string text = "unchanged";
        EXPECT_FALSE(crypt->read_encrypted_file(fluid_file().string(), text));
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(log.count(c.message), 1) << log.text();
    }
}

// In a child process whose address space is capped (without the cap under
// the sanitizers, which reserve terabytes of address space at start): each
// odd file fails with result code 1, twice, and the huge file and a valid
// file with a gigabyte appended are never read into memory.
TEST_F(FluidFileBounds, OddFluidFilesFailTwiceWithinALimitedAddressSpace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto check = [this] {
        bool capped = true;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        capped = false;
#endif
        if (capped) {
            const rlimit limit{kAddressSpaceLimit_bytes, kAddressSpaceLimit_bytes};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                std::exit(2);
            }
        }
        int failures = 0;
        for (const OddFileCase& c : kOddFiles) {
            fs::remove_all(fluid_file());
            c.make(fluid_file());
            failures += load() == 1 && load() == 1 && !VAPRIX::find_fluid("TESTFLUID") ? 1 : 0;
        }
        // A valid fluid file with a gigabyte of holes after it.
        fs::remove_all(fluid_file());
        write_test_fluid("TESTFLUID.ref");
        fs::resize_file(fluid_file(), kHugeFile_bytes);
        failures += load() == 1 && load() == 1 && !VAPRIX::find_fluid("TESTFLUID") ? 1 : 0;
        fs::remove_all(fluid_file());
        std::exit(failures == static_cast<int>(std::size(kOddFiles)) + 1 ? 0 : 1);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

//! The enciphered fluid file of `plaintext` padded with blanks to `length`
//! characters, so that two different texts give files of one size.
ORVEK::Bytes padded_fluid_file(std::string plaintext, std::size_t length)
{
    plaintext.resize(length, ' ');
    return ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), ORVEK::make_initialisation_vector(42), plaintext);
}

// The failed version is remembered by size and modification time: the same
// bytes count as read even when a good record was written over them in
// place, and any change of the time makes the file be read again.
TEST_F(FluidFileBounds, AFailedLoadIsRememberedForThatVersionOfTheFile)
{
    const std::string record = ORVEK::fluid_record_json(*vaprix_test::make_test_record());
    const std::size_t length = record.size() + 16;
    ORVEK::write_file(fluid_file().string(), padded_fluid_file("this is not a record", length));
    const fs::file_time_type failed_time = fs::last_write_time(fluid_file());
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(VAPRIX::library_state().failed_files.size(), 1u);

    ORVEK::write_file(fluid_file().string(), padded_fluid_file(record, length));
    fs::last_write_time(fluid_file(), failed_time);
    EXPECT_EQ(load(), 1) << "the same version is not read again";
    EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID"));

    fs::last_write_time(fluid_file(), failed_time + std::chrono::seconds(1));
    EXPECT_TRUE(VAPRIX::find_fluid("TESTFLUID")) << "a changed file is read again";
    EXPECT_TRUE(VAPRIX::library_state().failed_files.empty());

    // A folder change forgets every failure.
    write_fluid_json("SECOND.ref", "still no record");
    EXPECT_FALSE(VAPRIX::find_fluid("SECOND"));
    EXPECT_EQ(VAPRIX::library_state().failed_files.size(), 1u);
    const fs::path other = vaprix_test::make_unique_folder("vaprix_other");
    ASSERT_EQ(set_fluid_path(other.c_str()), 0);
    EXPECT_TRUE(VAPRIX::library_state().failed_files.empty());
    fs::remove_all(other);
}

} // namespace
