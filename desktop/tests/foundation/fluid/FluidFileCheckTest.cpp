// Why the fluid library gives no R744: the fluid folder or file named with
// the reason, for each way a fluid file is refused, and nothing while the
// library gives the fluid. Each case sets the library's fluid folder to a
// folder of its own; the application folder's is set again at the end.

#include "foundation/fluid/FluidFileCheck.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace glacimo::desktop {
namespace {

namespace fs = std::filesystem;

//! Bytes kept of a truncated fluid file.
constexpr std::size_t kTruncatedTo_bytes = 4096;

fs::path application_fluid_file()
{
    return fs::path(program_fluid_folder(platform::applicationFolder())) / "R744.ref";
}

bool write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return out.good();
}

//! The first kTruncatedTo_bytes of the application folder's R744 file.
std::string truncated_fluid_file()
{
    std::ifstream in(application_fluid_file(), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    bytes.resize(std::min(bytes.size(), kTruncatedTo_bytes));
    return bytes;
}

struct RefusedFluid {
    const char* what;
    //! The file the fluid folder holds, relative to it ("" for none).
    const char* file;
    //! Puts it at `path`; false when it could not.
    std::function<bool(const fs::path& path)> make;
    //! What the sentence says after the file's path.
    const char* reason;
};

const RefusedFluid kRefusedFluids[] = {
    {"truncated", "R744.ref", [](const fs::path& p) { return write_bytes(p, truncated_fluid_file()); },
     " is damaged or is no fluid file: the fluid library refuses its content."},
    {"found by another case of its name, truncated", "r744.REF",
     [](const fs::path& p) { return write_bytes(p, truncated_fluid_file()); },
     " is damaged or is no fluid file: the fluid library refuses its content."},
    {"a folder", "R744.ref", [](const fs::path& p) { return fs::create_directory(p); }, " is a folder."},
    {"a pipe", "R744.ref", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
     " is not a regular file (a pipe, device or socket)."},
    {"over the size limit", "R744.ref",
     [](const fs::path& p) {
         std::error_code ec;
         return write_bytes(p, "") && (fs::resize_file(p, VAPRIX_MAX_FLUID_FILE_BYTES + 1, ec), !ec);
     },
     " is too large: 16777217 bytes, at most 16777216."},
    {"missing", "", [](const fs::path&) { return true; }, " cannot be opened: No such file or directory."},
};

class FluidFileCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "fluid_file_check_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = fs::canonical(pattern);
    }
    void TearDown() override
    {
        set_fluid_path(program_fluid_folder(platform::applicationFolder()).c_str());
        std::error_code ec;
        fs::remove_all(scratch_, ec);
    }

    fs::path scratch_;
};

TEST_F(FluidFileCheck, ARefusedFluidFileIsNamedWithWhy)
{
    int index = 0;
    for (const RefusedFluid& c : kRefusedFluids) {
        SCOPED_TRACE(c.what);
        const fs::path folder = scratch_ / std::to_string(++index);
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string fluid_folder = folder.string() + "/";
        ASSERT_EQ(set_fluid_path(fluid_folder.c_str()), 0);
        const fs::path file = folder / (*c.file != '\0' ? c.file : "R744.ref");
        ASSERT_TRUE(c.make(file));
        EXPECT_EQ(fluid_file_problem(fluid_folder, "R744"), "The fluid file " + file.string() + c.reason);
    }
}

TEST_F(FluidFileCheck, AMissingFluidFolderIsNamed)
{
    // The library's folder, an empty one, gives no fluid either.
    const fs::path empty = scratch_ / "empty";
    ASSERT_TRUE(fs::create_directory(empty));
    ASSERT_EQ(set_fluid_path((empty.string() + "/").c_str()), 0);
    const std::string folder = (scratch_ / "VAPRIX_FLUIDS").string();
    EXPECT_EQ(fluid_file_problem(folder + "/", "R744"),
              "The fluid folder " + folder + " cannot be opened: No such file or directory.");
    ASSERT_TRUE(write_bytes(folder, "not a folder"));
    EXPECT_EQ(fluid_file_problem(folder + "/", "R744"), "The fluid folder " + folder + " is not a folder.");
}

TEST_F(FluidFileCheck, NothingWhileTheLibraryGivesTheFluid)
{
    const std::string folder = program_fluid_folder(platform::applicationFolder());
    ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
    EXPECT_EQ(fluid_file_problem(folder, "R744"), "");
}

} // namespace
} // namespace glacimo::desktop
