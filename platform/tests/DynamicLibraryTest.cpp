/*
 * Checks that libraries load by absolute path only, that failures leave a readable error, and that
 * the application folder is found.
 */
#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

using glacimo::platform::DynamicLibrary;

TEST(DynamicLibrary, RefusesRelativePathsSoTheSearchPathIsNeverUsed)
{
    // The system loader could find this name by its search path, so the refusal comes from the
    // path check and not from a missing file.
    DynamicLibrary lib("libm.so.6");
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_NE(lib.errorText().find("relative"), std::string::npos);
    EXPECT_EQ(lib.symbol("cos"), nullptr);
}

TEST(DynamicLibrary, MissingFileReportsAnError)
{
    DynamicLibrary lib(glacimo::platform::inApplicationFolder("no-such-library.so"));
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_FALSE(lib.errorText().empty());
}

TEST(ApplicationFolder, IsTheFolderOfThisExecutable)
{
    const std::string folder = glacimo::platform::applicationFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(glacimo::platform::moduleFolder(reinterpret_cast<const void*>(&glacimo::platform::applicationFolder)),
              folder);
}
