/*
 * Checks that one name yields one logger, whatever flag a later call passes, and that source paths
 * shrink to their last component.
 */
#include "FluidModels/Logger.h"

#include <gtest/gtest.h>

namespace {

TEST(Logger, OneLoggerPerName)
{
    const VAPRIX::Logger first = VAPRIX::get_logger("VAPRIX_test_logger", false);
    const VAPRIX::Logger second = VAPRIX::get_logger("VAPRIX_test_logger", true);
    EXPECT_EQ(first, second) << "an existing logger is returned, the file variant ignored";
    EXPECT_EQ(VAPRIX::get_logger(VAPRIX::kLibraryLoggerName, false), VAPRIX::ensure_library_logger());
}

TEST(Logger, SourceBaseName)
{
    // Comparing as string_view checks characters, not pointers, and proves compile-time use.
    static_assert(std::string_view(VAPRIX::source_base_name("a/b/File.cpp")) == "File.cpp");
    EXPECT_STREQ(VAPRIX::source_base_name("C:\\src\\Eq.cpp"), "Eq.cpp");
    EXPECT_STREQ(VAPRIX::source_base_name("plain.cpp"), "plain.cpp");
}

} // namespace
