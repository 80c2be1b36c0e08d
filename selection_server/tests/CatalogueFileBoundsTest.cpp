// Catalogue files that are no regular files or far too large: refused with a
// reason before anything is read, so a pipe without writer cannot hold the
// reader (and every caller waiting on the catalogue) for ever, and /dev/zero
// or a huge sparse file is not read into memory. Through the server's own
// export the refusal is a failure status and the catalogue stays as it was.

#include "CatalogueLoader.h"

#include "comshim/Com.h"
#include "comshim/Testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace selection_server;

namespace {

namespace fs = std::filesystem;

//! A sparse file's length, far beyond any catalogue. Units: bytes.
constexpr std::uintmax_t kHugeFile_bytes = std::uintmax_t{1} << 30;

struct OddCatalogueCase {
    const char* name;
    //! Puts the odd file at `path`.
    std::function<void(const fs::path& path)> make;
    const char* reason;
};

const OddCatalogueCase kOddCatalogues[] = {
    {"a pipe without writer", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "is not a regular file"},
    {"a link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     "is not a regular file"},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "is a folder"},
    {"a sparse file of 1 GiB",
     [](const fs::path& path) {
         {
             std::FILE* file = std::fopen(path.c_str(), "wb");
             ASSERT_NE(file, nullptr);
             std::fclose(file);
         }
         fs::resize_file(path, kHugeFile_bytes);
     },
     "is too large: 1073741824 bytes"},
};

class CatalogueFileBounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("glacimo_catalogue_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
    }
    void TearDown() override
    {
        comshim::test_hooks::use_server_catalogue("");
        comshim::co_uninitialize();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

TEST_F(CatalogueFileBounds, OddFilesAreRefusedWithAReasonBeforeAnythingIsRead)
{
    for (const OddCatalogueCase& c : kOddCatalogues) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder_ / "catalogue.json";
        fs::remove_all(path);
        c.make(path);
        try {
            load_catalogue(path.string());
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        EXPECT_NE(comshim::test_hooks::use_server_catalogue(path.string()), comshim::S_OK);
    }
    // The server still answers from the catalogue it had.
    comshim::DispatchPtr server;
    EXPECT_EQ(comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER,
                                          comshim::IID_IQuarryAPI, server),
              comshim::S_OK);
}

} // namespace
