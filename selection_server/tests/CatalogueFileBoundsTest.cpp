// Catalogue files that are no regular files or far too large: refused with a
// reason before anything is read, so a pipe without writer cannot hold the
// reader (and every caller waiting on the catalogue) for ever, and /dev/zero
// or a huge sparse file is not read into memory. A small text nested far
// deeper than any catalogue is refused with its reason too, without
// exhausting the stack. Through the server's own export the refusal is a
// failure status and the catalogue stays as it was.

#include "CatalogueLoader.h"

#include "comshim/Com.h"
#include "comshim/Testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace selection_server;

namespace {

namespace fs = std::filesystem;

//! A sparse file's length, far beyond any catalogue. Units: bytes.
constexpr std::uintmax_t kHugeFile_bytes = std::uintmax_t{1} << 30;
//! Nesting of the deep texts: far beyond what a recursive parser survives
//! on a thread's stack, yet only a few hundred kilobytes.
constexpr std::size_t kDeepNesting = 200000;

void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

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

    //! The loader refuses the file at `path` with `reason` and the path, and
    //! the server's export refuses it too, keeping its catalogue.
    static void expect_refused(const fs::path& path, const char* reason)
    {
        try {
            load_catalogue(path.string());
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        EXPECT_NE(comshim::test_hooks::use_server_catalogue(path.string()), comshim::S_OK);
    }

    //! The server still makes objects from the catalogue it had.
    static void expect_server_answers()
    {
        comshim::DispatchPtr server;
        EXPECT_EQ(comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER,
                                              comshim::IID_IQuarryAPI, server),
                  comshim::S_OK);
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
        expect_refused(path, c.reason);
    }
    expect_server_answers();
}

TEST_F(CatalogueFileBounds, DeeplyNestedTextIsRefusedWithAReason)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"lists opened and never closed", std::string(kDeepNesting, '[')},
        {"lists opened and closed", std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']')},
        {"objects inside objects",
         [] {
             std::string text;
             for (std::size_t i = 0; i < kDeepNesting; ++i)
                 text += "{\"a\":";
             return text + "1" + std::string(kDeepNesting, '}');
         }()},
        {"a catalogue entry nested deep", "{\"versions\": " + std::string(kDeepNesting, '[')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder_ / "catalogue.json";
        write_text(path, c.text);
        expect_refused(path, "nested deeper than 64 levels");
    }
    expect_server_answers();
}

} // namespace
