/*
 * Checks the lookup of files built into the program. Paths are normalised first: leading, trailing
 * and repeated slashes are dropped, while letter case, backslashes and dots stay as they are and
 * so must match exactly. A lookup that fails returns false and leaves the caller's string alone.
 * The index behind it is one object shared by all threads.
 */
#include "foundation/embedded/EmbeddedFileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Counts the CR LF line ends as stored; a copy converted to LF alone would be shorter and fail.
constexpr std::size_t CLIMATE_FILE_BYTES = 63001;

} // namespace

TEST(EmbeddedFileSystem, ClimateFileUnderEveryAcceptedSpelling)
{
    for (const char* path :
         {"resources/dayNight_20200409.csv", "/resources/dayNight_20200409.csv", "resources//dayNight_20200409.csv",
          "resources/dayNight_20200409.csv/", "//resources///dayNight_20200409.csv//"}) {
        SCOPED_TRACE(path);
        std::string contents;
        ASSERT_TRUE(embedded_file_contents(path, contents));
        EXPECT_EQ(contents.size(), CLIMATE_FILE_BYTES);
        EXPECT_EQ(contents.substr(0, 16), ";City;1;2;3;4;5;");
        EXPECT_EQ(contents.substr(contents.size() - 2), "\r\n");
    }
}

TEST(EmbeddedFileSystem, DirectoriesAndOtherSpellingsAreRefused)
{
    for (const char* path : {"resources", "", "/", "Resources/dayNight_20200409.csv",
                             "resources\\dayNight_20200409.csv", "./resources/dayNight_20200409.csv",
                             "resources/../resources/dayNight_20200409.csv", "resources/dayNight.csv"}) {
        SCOPED_TRACE(path);
        // Filled beforehand so that a refused lookup which cleared the string would be noticed.
        std::string contents = "unchanged";
        EXPECT_FALSE(embedded_file_contents(path, contents));
        EXPECT_EQ(contents, "unchanged");
    }
}

TEST(EmbeddedFileSystem, PathNormalisation)
{
    EXPECT_EQ(normalize_embedded_path("///a//b///c//"), "a/b/c");
    EXPECT_EQ(normalize_embedded_path("/"), "");
    EXPECT_EQ(normalize_embedded_path("a\\b/./c"), "a\\b/./c");
    // The three entries are the root, the resources directory and the climate file.
    EXPECT_EQ(embedded_filesystem().size(), 3u);
    const EmbeddedEntry* root = find_embedded_entry("/");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->is_file);
    EXPECT_EQ(root->directory->entries.count("resources"), 1u);
}

TEST(EmbeddedFileSystem, ConcurrentFirstUseSeesOneIndex)
{
    // Sized in advance, so each thread writes only its own element and no lock is needed; the
    // joins come before the first read.
    std::vector<const EmbeddedIndex*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &embedded_filesystem(); });
    for (auto& t : threads)
        t.join();
    for (const auto* index : seen) {
        EXPECT_EQ(index, seen.front());
        EXPECT_EQ(index->size(), 3u);
    }
}
