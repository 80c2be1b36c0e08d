// The fluid registry: loading on first use, case-insensitive look-up, the
// folder walk, names that are not plain names, and failed loads that leave
// nothing behind.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "FluidModels/MartinHouEquation.h"
#include "tests/support/LogCapture.h"

#include <future>
#include <thread>
#include <vector>

namespace {

using vaprix_test::FluidFolderTest;
namespace fs = std::filesystem;

TEST_F(FluidFolderTest, LoadsOnFirstUseAndIgnoresCase)
{
    // The first look-up must cause the load, so the registry is counted before it; code that read
    // the folder eagerly would already fail here.
    write_test_fluid("TESTFLUID.ref");
    EXPECT_EQ(registered_fluids(), 0u);
    const VAPRIX::EquationsPtr first = VAPRIX::find_fluid("TESTFLUID");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->author, "Glacimo tests");
    EXPECT_EQ(registered_fluids(), 1u);
    // Removing the file proves that the second look-up reads nothing.
    fs::remove(folder_ / "TESTFLUID.ref");
    // The result is compared with the pointer from the first call, not by content, so a second
    // load of equal data would fail too.
    EXPECT_EQ(VAPRIX::find_fluid("testfluid"), first);
    EXPECT_EQ(VAPRIX::find_fluid("TestFluid"), first);
    EXPECT_EQ(registered_fluids(), 1u);
    const auto eos = VAPRIX::find_fluid_eos("testFLUID");
    ASSERT_TRUE(eos);
    // The type comes from the Martin-Hou equation that the test record holds as p_Tv_V.
    EXPECT_EQ(eos->type(), VAPRIX::MARTIN_HOU_EOS);
    const auto base = VAPRIX::find_base_fluid("TESTFLUID");
    ASSERT_TRUE(base);
    EXPECT_DOUBLE_EQ(base->T_crit, 304.21);
}

TEST_F(FluidFolderTest, FolderWalkFindsOtherSpellings)
{
    // Name and extension are both upper case while the caller asks in lower case, so on a
    // case-sensitive file system no directly built path matches and the folder has to be walked.
    write_test_fluid("R744.REF");
    const auto record = VAPRIX::find_fluid("r744");
    ASSERT_TRUE(record) << "found by the walk on a case-sensitive file system";
    VAPRIX::LibraryState& state = VAPRIX::library_state();
    ASSERT_EQ(state.fluid_library.size(), 1u);
    // The key keeps the caller's spelling, not the file's; the case-insensitive order of the map
    // is what lets other spellings find the same entry.
    EXPECT_EQ(state.fluid_library.begin()->first, "r744") << "registered as the caller spelled it";
}

TEST_F(FluidFolderTest, WalkSkipsOtherExtensionsAndFolders)
{
    // The name contains ".ref", but its extension is ".bak", so a test for the substring alone
    // would accept it.
    write_test_fluid("R290.ref.bak");
    // A folder with a fitting name must be passed over as well, which a check of the extension
    // alone would not do.
    fs::create_directories(folder_ / "R1234yf.ref");
    EXPECT_FALSE(VAPRIX::find_fluid("R290"));
    EXPECT_FALSE(VAPRIX::find_fluid("R1234yf"));
    EXPECT_EQ(registered_fluids(), 0u);
}

TEST_F(FluidFolderTest, FileAppearingAfterAFailedLookupIsFound)
{
    // Asked twice, so that the second miss also runs after a failure. If a miss were remembered,
    // the look-up after the file is written would still fail.
    EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID"));
    EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID"));
    EXPECT_EQ(registered_fluids(), 0u);
    write_test_fluid("TESTFLUID.ref");
    EXPECT_TRUE(VAPRIX::find_fluid("TESTFLUID"));
}

TEST_F(FluidFolderTest, NamesThatAreNotPlainNamesAreRefused)
{
    // Fluid files exist at every path the names below could reach.
    fs::create_directories(folder_ / "sub");
    write_test_fluid("sub/TESTFLUID.ref");
    write_test_fluid("TESTFLUID.ref");
    // This folder sits beside the fixture's folder and takes its name from it. The valid file
    // inside would load through "../" if a name were simply joined to the fluid folder.
    const fs::path outside = folder_.parent_path() / ("outside_" + folder_.filename().string());
    fs::create_directories(outside);
    ORVEK::write_fluid_file((outside / "TESTFLUID.ref").string(),
                            ORVEK::fluid_record_json(*vaprix_test::make_test_record()), 1);
    // Joining an absolute path to a folder with std::filesystem discards the folder, so this name
    // could reach the file without any "..". The extension is left off, as in a normal look-up.
    const std::string absolute = (folder_ / "TESTFLUID").string();
    const std::string parent = "../" + outside.filename().string() + "/TESTFLUID";
    // The backslash is an ordinary character in a Linux file name but a separator on Windows; the
    // name is refused either way. The empty and the null name take the same route as the others
    // and must give a null result, not a crash.
    for (const char* name : {parent.c_str(), "sub/TESTFLUID", "sub\\TESTFLUID", absolute.c_str(), "..", "TESTFLUID/..",
                             "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name == nullptr ? "null" : name);
        EXPECT_FALSE(VAPRIX::find_fluid(name));
        EXPECT_FALSE(VAPRIX::find_fluid_eos(name));
        EXPECT_FALSE(VAPRIX::find_base_fluid(name));
    }
    // Eight names through three look-ups make 24 refusals, and none may leave an entry.
    EXPECT_EQ(registered_fluids(), 0u);
    fs::remove_all(outside);
    // The plain name still loads, which shows that the refusals came from the names and not from
    // an unusable folder or file.
    EXPECT_TRUE(VAPRIX::find_fluid("TESTFLUID"));
}

TEST_F(FluidFolderTest, FileThatIsNoRecordIsRetriedOnTheNextCall)
{
    write_fluid_json("TESTFLUID.ref", "this is not a record");
    {
        // The capture sets the level to warn before the look-up, so zero lines mean that the load
        // itself switched the logger off. The inner block ends the capture, and restores the
        // earlier level, before the second look-up.
        vaprix_test::LogCapture log(spdlog::level::warn);
        EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID"));
        EXPECT_EQ(log.lines(), 0) << "each load switches the logger off";
    }
    EXPECT_EQ(registered_fluids(), 0u);
    // The same file name now holds a valid record. It can only be found if the failed load left
    // neither an entry nor a remembered result.
    write_test_fluid("TESTFLUID.ref");
    EXPECT_TRUE(VAPRIX::find_fluid("TESTFLUID"));
}

TEST_F(FluidFolderTest, FileOfAnotherKeyDoesNotLoad)
{
    // Container and record are both well formed and only the key differs, so the refusal can't
    // come from a layout error.
    ORVEK::write_file((folder_ / "TESTFLUID.ref").string(),
                      ORVEK::make_fluid_file("ffffffffffffffffffffffffffffffff", ORVEK::make_initialisation_vector(3),
                                             ORVEK::fluid_record_json(*vaprix_test::make_test_record())));
    EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID"));
}

TEST_F(FluidFolderTest, RecordWithoutEquationOfState)
{
    auto record = vaprix_test::make_test_record();
    // All three members are cleared so that no equation of state remains in the record by any of
    // these routes.
    record->p_Tv_V.reset();
    record->eos.reset();
    record->martin_hou.reset();
    write_fluid_json("NOEOS.ref", ORVEK::fluid_record_json(*record));
    EXPECT_TRUE(VAPRIX::find_fluid("NOEOS"));
    // A null equation of state does not mean that the fluid is unknown: the record itself still
    // loads. Callers that need to tell the two apart must ask find_fluid as well.
    EXPECT_FALSE(VAPRIX::find_fluid_eos("NOEOS"));
    EXPECT_TRUE(VAPRIX::find_base_fluid("NOEOS"));
}

TEST_F(FluidFolderTest, LoadSwitchesTheLoggerOff)
{
    write_test_fluid("TESTFLUID.ref");
    // Raised first, so that the "off" seen afterwards is the work of the load and not the state
    // the logger was already in.
    VAPRIX::ensure_library_logger()->set_level(spdlog::level::warn);
    ASSERT_TRUE(VAPRIX::find_fluid("TESTFLUID"));
    EXPECT_EQ(VAPRIX::ensure_library_logger()->level(), spdlog::level::off);
}

TEST_F(FluidFolderTest, HeldRecordOutlivesAFolderChange)
{
    write_test_fluid("TESTFLUID.ref");
    const auto record = VAPRIX::find_fluid("TESTFLUID");
    ASSERT_TRUE(record);
    const fs::path other = vaprix_test::make_unique_folder("vaprix_other");
    // Setting the folder empties the registry, but the caller's pointer keeps its record alive, so
    // the fields read below stay valid.
    ASSERT_EQ(set_fluid_path(other.c_str()), 0);
    EXPECT_EQ(registered_fluids(), 0u);
    EXPECT_EQ(record->fluid_name, "TESTFLUID");
    EXPECT_FALSE(VAPRIX::find_fluid("TESTFLUID")) << "loaded from the new folder only";
    fs::remove_all(other);
}

// Each thread remembers its last look-up; a folder change on another thread
// must still reach it, and the main thread's own look-ups stay right.
TEST_F(FluidFolderTest, WorkerThreadSeesTheRecordOfTheNewFolder)
{
    write_test_fluid("TESTFLUID.ref");
    const fs::path other = vaprix_test::make_unique_folder("vaprix_other");
    auto replacement = vaprix_test::make_test_record();
    // Only the author differs from the standard record, so it tells which folder a record came
    // from.
    replacement->author = "other folder";
    ORVEK::write_fluid_file((other / "TESTFLUID.ref").string(), ORVEK::fluid_record_json(*replacement), 7);
    std::promise<void> remembered;
    std::promise<void> folder_changed;
    VAPRIX::EquationsPtr before;
    VAPRIX::EquationsPtr after;
    VAPRIX::EquationsPtr again;
    // Two promises fix the order: the worker looks up, the main thread looks up and changes the
    // folder, then the worker looks up twice more. Without them the worker could finish before the
    // change and test nothing.
    std::thread worker([&] {
        before = VAPRIX::find_fluid("TESTFLUID");
        remembered.set_value();
        folder_changed.get_future().wait();
        after = VAPRIX::find_fluid("TESTFLUID");
        // The second call after the change checks that the new record has replaced the old one in
        // what the thread remembers.
        again = VAPRIX::find_fluid("TESTFLUID");
    });
    remembered.get_future().wait();
    const VAPRIX::EquationsPtr main_before = VAPRIX::find_fluid("TESTFLUID");
    ASSERT_EQ(set_fluid_path(other.c_str()), 0);
    folder_changed.set_value();
    // The worker writes the three pointers without a lock; they may be read here only because join
    // comes first.
    worker.join();
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(before, main_before);
    EXPECT_EQ(before->author, "Glacimo tests");
    EXPECT_EQ(after->author, "other folder");
    EXPECT_EQ(again, after);
    EXPECT_EQ(VAPRIX::find_fluid("TESTFLUID"), after) << "one record per registration";
    EXPECT_EQ(registered_fluids(), 1u);
    fs::remove_all(other);
}

// A look-up of another fluid (which registers it) leaves the remembered one
// right, and a name that failed is never remembered.
TEST_F(FluidFolderTest, AlternatingNamesAndFailedNames)
{
    write_test_fluid("TESTFLUID.ref");
    write_test_fluid("SECOND.ref");
    const VAPRIX::EquationsPtr first = VAPRIX::find_fluid("TESTFLUID");
    const VAPRIX::EquationsPtr second = VAPRIX::find_fluid("SECOND");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // Each call names a different fluid from the one before, so a remembered record returned
    // without comparing the name would show up here.
    EXPECT_EQ(VAPRIX::find_fluid("TESTFLUID"), first);
    EXPECT_EQ(VAPRIX::find_fluid("SECOND"), second);
    EXPECT_FALSE(VAPRIX::find_fluid("MISSING"));
    EXPECT_FALSE(VAPRIX::find_fluid("MISSING"));
    write_test_fluid("MISSING.ref");
    EXPECT_TRUE(VAPRIX::find_fluid("MISSING"));
    EXPECT_EQ(registered_fluids(), 3u);
}

TEST_F(FluidFolderTest, ConcurrentFirstLookupsShareOneRecord)
{
    write_test_fluid("TESTFLUID.ref");
    // Sized before the threads start: each thread writes its own element and the vector never
    // reallocates under them.
    std::vector<VAPRIX::EquationsPtr> found(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. Even threads ask
        // for "TESTFLUID" and odd ones for "testfluid", so the spellings race as well.
        threads.emplace_back([&found, i] { found[i] = VAPRIX::find_fluid(i % 2 ? "testfluid" : "TESTFLUID"); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& record : found) {
        EXPECT_EQ(record, found.front());
    }
    // Needed besides the loop, since eight null pointers would also be equal to each other.
    EXPECT_TRUE(found.front());
    EXPECT_EQ(registered_fluids(), 1u);
}

TEST(CaseInsensitiveLess, FoldsOnlyAsciiLetters)
{
    const VAPRIX::CaseInsensitiveLess less;
    // Neither name sorts before the other, which is how an ordered map recognises equal keys.
    EXPECT_FALSE(less("R744", "r744"));
    EXPECT_FALSE(less("r744", "R744"));
    EXPECT_TRUE(less("R1234", "r744"));
    EXPECT_TRUE(less("R74", "r744"));
    // '[' is 0x5B, between 'A' (0x41) and 'a' (0x61). The result is true only if letters fold to
    // lower case; folding to upper case would reverse it.
    EXPECT_TRUE(less("[", "a")) << "'[' sorts before the folded letters";
    EXPECT_TRUE(less("\xC3\x84", "\xC3\xA4")) << "bytes above 127 are not folded";
}

} // namespace
