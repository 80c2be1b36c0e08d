// Setting the fluid folder and listing its fluid files.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "SharedLibrary/FluidFolder.h"
#include "platform/ApplicationFolder.h"

#include <cstring>
#include <unistd.h>

namespace {

using vaprix_test::FluidFolderTest;
namespace fs = std::filesystem;

//! Runs a block with another current folder and restores the previous one.
class CurrentFolder {
public:
    // The initialiser list reads the old folder before the body changes it. The current folder
    // belongs to the whole process, so nothing else may depend on relative paths while such an
    // object lives.
    explicit CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

std::string fluid_list(unsigned short* count = nullptr)
{
    char buffer[1000];
    // The filler makes an empty result meaningful: it can only come from a terminator the call
    // wrote, not from zeros that were already in the buffer.
    std::memset(buffer, 'x', sizeof buffer);
    const unsigned short n = get_fluid_list(buffer);
    if (count != nullptr) {
        *count = n;
    }
    return std::string(buffer);
}

TEST_F(FluidFolderTest, ExistingFolderWithOrWithoutTrailingSeparator)
{
    // The temporary folder may itself lie behind a symbolic link, so the expected path is resolved
    // the same way as the stored one.
    const std::string canonical = fs::canonical(folder_).string();
    EXPECT_EQ(current_fluid_path(), canonical);
    EXPECT_EQ(set_fluid_path((folder_.string() + "/").c_str()), 0);
    EXPECT_EQ(current_fluid_path(), canonical);
    EXPECT_EQ(set_fluid_path((folder_.string() + "/./").c_str()), 0);
    EXPECT_EQ(current_fluid_path(), canonical);
}

TEST_F(FluidFolderTest, SettingTheSameFolderKeepsLoadedFluids)
{
    write_test_fluid("TESTFLUID.ref");
    const auto record = VAPRIX::find_fluid("TESTFLUID");
    ASSERT_TRUE(record);
    EXPECT_EQ(set_fluid_path((folder_.string() + "/").c_str()), 0);
    // The count comes before the next look-up, because a look-up loads a missing fluid and would
    // bring the count back to 1 even after the registry had been emptied.
    EXPECT_EQ(registered_fluids(), 1u);
    EXPECT_EQ(VAPRIX::find_fluid("TESTFLUID"), record);
}

// An explicit path names the fluid folder itself; its VAPRIX_FLUIDS subfolder is not preferred to
// it.
TEST_F(FluidFolderTest, AFolderIsUsedEvenWithAFluidSubfolder)
{
    fs::create_directories(folder_ / "VAPRIX_FLUIDS");
    EXPECT_EQ(set_fluid_path(folder_.c_str()), 0);
    EXPECT_EQ(current_fluid_path(), fs::canonical(folder_).string());
}

TEST_F(FluidFolderTest, EmptyPathUsesTheFluidSubfoldersOfTheCurrentFolder)
{
    const fs::path work = vaprix_test::make_unique_folder("vaprix_work");
    {
        CurrentFolder in(work);
        fs::create_directories(work / "VAPRIXFLUIDS");
        EXPECT_EQ(set_fluid_path(""), 0);
        EXPECT_EQ(current_fluid_path(), fs::canonical(work / "VAPRIXFLUIDS").string());
        // With both subfolders present, the name with the underscore wins.
        fs::create_directories(work / "VAPRIX_FLUIDS");
        EXPECT_EQ(set_fluid_path(""), 0);
        EXPECT_EQ(current_fluid_path(), fs::canonical(work / "VAPRIX_FLUIDS").string());
    }
    // The inner block has ended by now, so the process has left the work folder before it is
    // deleted.
    fs::remove_all(work);
}

TEST_F(FluidFolderTest, EmptyPathWithoutFluidSubfoldersFindsNoFolderOfItsOwn)
{
    const fs::path application(glacimo::platform::applicationFolder());
    const fs::path work = vaprix_test::make_unique_folder("vaprix_work");
    const std::string before = current_fluid_path();
    {
        CurrentFolder in(work);
        const unsigned short result = set_fluid_path("");
        // The outcome depends on where the test program lies: fluid subfolders beside it are a
        // valid fallback, tried in the same order as in the current folder. Only without them must
        // the call fail and keep the path from SetUp.
        if (fs::is_directory(application / "VAPRIX_FLUIDS")) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(current_fluid_path(), fs::canonical(application / "VAPRIX_FLUIDS").string());
        } else if (fs::is_directory(application / "VAPRIXFLUIDS")) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(current_fluid_path(), fs::canonical(application / "VAPRIXFLUIDS").string());
        } else {
            EXPECT_EQ(result, 1) << "neither the work folder nor the application folder is used";
            EXPECT_EQ(current_fluid_path(), before);
        }
    }
    fs::remove_all(work);
}

TEST_F(FluidFolderTest, RelativePathFallsBackToTheApplicationFolder)
{
    const std::string application = glacimo::platform::applicationFolder();
    ASSERT_FALSE(application.empty());
    // The process id keeps parallel test runs apart in the shared application folder. The work
    // folder stays empty, so the name can only be found through the fallback.
    const std::string name = "vaprix_app_fluids_" + std::to_string(::getpid());
    const fs::path in_application = fs::path(application) / name;
    fs::create_directories(in_application);
    const fs::path work = vaprix_test::make_unique_folder("vaprix_work");
    {
        CurrentFolder in(work);
        EXPECT_EQ(set_fluid_path(name.c_str()), 0);
        EXPECT_EQ(current_fluid_path(), fs::canonical(in_application).string());
    }
    fs::remove_all(in_application);
    fs::remove_all(work);
}

TEST_F(FluidFolderTest, MissingPathKeepsTheFolderAndItsFluids)
{
    write_test_fluid("TESTFLUID.ref");
    ASSERT_TRUE(VAPRIX::find_fluid("TESTFLUID"));
    const std::string before = current_fluid_path();
    EXPECT_EQ(set_fluid_path((folder_ / "does_not_exist").c_str()), 1);
    EXPECT_EQ(set_fluid_path(static_cast<const char*>(nullptr)), 1);
    EXPECT_EQ(current_fluid_path(), before);
    EXPECT_EQ(registered_fluids(), 1u);
}

TEST_F(FluidFolderTest, FluidListInListingOrder)
{
    write_test_fluid("R744.ref");
    // The upper-case extension must be accepted too, while the text file and the folder named like
    // a fluid file must be left out.
    write_test_fluid("R290.REF");
    std::ofstream(folder_ / "notes.txt") << "not a fluid";
    fs::create_directories(folder_ / "R32.ref");
    unsigned short count = 0;
    const std::string list = fluid_list(&count);
    // Directory iteration has no fixed order, so both sequences are valid.
    EXPECT_TRUE(list == "R744;R290" || list == "R290;R744") << list;
    // The result counts the terminator: 4 + 1 + 4 characters for two names and a separator, plus
    // 1, gives 10. A null buffer yields the same size.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(get_fluid_list(nullptr), 10);
}

TEST_F(FluidFolderTest, FluidListEdgeCases)
{
    unsigned short count = 0;
    EXPECT_EQ(fluid_list(&count), "");
    // An empty list still needs its terminator, hence 1 and not 0.
    EXPECT_EQ(count, 1);
    write_test_fluid("R744.ref");
    EXPECT_EQ(fluid_list(&count), "R744");
    EXPECT_EQ(count, 5);
    fs::remove_all(folder_);
    EXPECT_EQ(fluid_list(&count), "") << "a folder that vanished lists nothing";
    EXPECT_EQ(count, 1);
}

TEST_F(FluidFolderTest, LongFluidListIsCutTo999Characters)
{
    // Starting at 1000 keeps every name at 17 characters, so the full list would take 120 * 17 +
    // 119 = 2159 characters, well above the limit. The content is no valid fluid record, as
    // listing does not need to load the files.
    for (int i = 0; i < 120; ++i) {
        std::ofstream(folder_ / ("FLUID_NUMBER_" + std::to_string(1000 + i) + ".ref")) << "x";
    }
    // The buffer is larger than the 1000 bytes the call may fill, so that a write past them lands
    // in the filler and is detected below.
    char buffer[1100];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(get_fluid_list(buffer), 1000);
    EXPECT_EQ(std::strlen(buffer), 999u);
    for (std::size_t i = 1000; i < sizeof buffer; ++i) {
        ASSERT_EQ(buffer[i], 'x') << "byte " << i << " written beyond the contract";
    }
}

} // namespace
