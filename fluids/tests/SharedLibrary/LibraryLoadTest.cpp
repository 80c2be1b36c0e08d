// VAPRIX64 as the program sees it: loaded from the application folder, its
// load-time initialisation done, its folder and text exports reachable by
// name.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <cstring>

namespace {

using vaprix_test::FluidFolderTest;

TEST_F(FluidFolderTest, SharedLibraryExportsTheFolderAndTextFunctions)
{
    // The library is opened at run time and its functions are fetched by name, so a missing export
    // shows up as a null pointer and not as a link error.
    glacimo::platform::DynamicLibrary library(glacimo::platform::inApplicationFolder("libVAPRIX64.so"));
    ASSERT_TRUE(library.isLoaded()) << library.errorText();
    using SetPath = unsigned short (*)(const char*);
    using ListFluids = unsigned short (*)(char*);
    using FluidText = unsigned short (*)(const char*, char*);
    const auto set_path = library.function<SetPath>("set_fluid_path");
    const auto list = library.function<ListFluids>("get_fluid_list");
    const auto author = library.function<FluidText>("fluid_file_author");
    const auto version = library.function<ListFluids>("library_version");
    ASSERT_TRUE(set_path && list && author && version);
    EXPECT_EQ(library.symbol("find_fluid"), nullptr) << "internals stay hidden";

    char buffer[1000];
    EXPECT_EQ(version(buffer), 8);
    write_test_fluid("TESTFLUID.ref");
    // The folder is set through the library's own export, so the listing below depends on the call
    // made here.
    EXPECT_EQ(set_path(folder_.c_str()), 0);
    EXPECT_EQ(list(buffer), 10);
    EXPECT_STREQ(buffer, "TESTFLUID");
    EXPECT_EQ(author("testfluid", buffer), 14);
    EXPECT_STREQ(buffer, "Glacimo tests");
    // 65535, the largest unsigned short, reports failure.
    EXPECT_EQ(author(nullptr, buffer), 65535);
}

} // namespace
