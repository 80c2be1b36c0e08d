// Files are read whole up to their limit, and refused before reading when
// they pass it, are folders or are not regular files.

#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using glacimo::platform::check_regular_file;
using glacimo::platform::FileCheck;
using glacimo::platform::FileProblem;
using glacimo::platform::read_regular_file;

namespace {

//! The limit the cases read against. Units: bytes.
constexpr std::uint64_t kLimit_bytes = 4096;

//! A folder of its own under the temporary folder, removed with its files.
class ScratchFolder {
public:
    // The path stays empty when the folder cannot be made, so each test asserts that it is not
    // empty before using it.
    ScratchFolder()
    {
        // mkdtemp writes the unique name over the six X characters, so it needs a writable string
        // of its own.
        std::string pattern = ::testing::TempDir() + "regular_file_XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        // Files and pipes go first, because rmdir removes only an empty folder. Subfolders are not
        // handled here: remove_folders() must have run before.
        for (const std::string& name : made_)
            ::remove(name.c_str());
        if (!path_.empty())
            ::rmdir(path_.c_str());
    }
    // A copy would delete the same files and folder a second time, while the first object may
    // still use them.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

    //! A file of `size_bytes` bytes counting up from 0 (modulo 256).
    std::string file(const std::string& name, std::uint64_t size_bytes)
    {
        const std::string full = path_ + "/" + name;
        std::ofstream out(full, std::ios::binary);
        // The pattern makes a lost or shifted byte visible: byte 255 holds 255 and byte 256 holds
        // 0 again.
        for (std::uint64_t i = 0; i < size_bytes; ++i)
            out.put(static_cast<char>(i % 256));
        made_.push_back(full);
        // The stream closes as the function returns, so its buffered bytes have been written out
        // before the caller opens the file.
        return full;
    }

    //! A folder or a named pipe in the folder (removed by name too).
    std::string special(const std::string& name, bool fifo)
    {
        const std::string full = path_ + "/" + name;
        const int made = fifo ? ::mkfifo(full.c_str(), 0600) : ::mkdir(full.c_str(), 0700);
        // Only what was really made is listed for removal. A pipe is unlinked like a file and
        // joins those, while a folder needs rmdir and is kept apart.
        if (made == 0)
            (fifo ? made_ : folders_).push_back(full);
        return full;
    }

    void remove_folders()
    {
        for (const std::string& name : folders_)
            ::rmdir(name.c_str());
        folders_.clear();
    }

private:
    std::string path_;
    std::vector<std::string> made_;
    std::vector<std::string> folders_;
};

struct SizeCase {
    const char* name;
    std::uint64_t size_bytes;
    FileProblem problem;
};

} // namespace

TEST(RegularFile, AFileOfExactlyTheLimitIsReadWholeAndOneByteMoreIsRefused)
{
    // The limit itself is allowed: sizes 0, 4095 and 4096 are read, and 4097 is refused.
    const SizeCase cases[] = {
        {"empty", 0, FileProblem::none},
        {"one byte under", kLimit_bytes - 1, FileProblem::none},
        {"exactly the limit", kLimit_bytes, FileProblem::none},
        {"one byte over", kLimit_bytes + 1, FileProblem::too_large},
    };
    ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(c.name, c.size_bytes);

        const FileCheck checked = check_regular_file(path, kLimit_bytes);
        EXPECT_EQ(checked.problem, c.problem);
        // The size is reported for a refused file too, since the error text quotes it.
        EXPECT_EQ(checked.size_bytes, c.size_bytes);

        // Filled beforehand so that leftovers show: the empty file must give 0 bytes, not these 3,
        // and a refused file must clear them as well.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        const FileCheck read = read_regular_file(path, kLimit_bytes, bytes);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.size_bytes, c.size_bytes);
        if (c.problem == FileProblem::none) {
            ASSERT_EQ(bytes.size(), c.size_bytes);
            for (std::size_t i = 0; i < bytes.size(); ++i)
                ASSERT_EQ(bytes[i], static_cast<std::uint8_t>(i % 256)) << "byte " << i;
        } else {
            EXPECT_TRUE(bytes.empty()) << "a refused file leaves nothing read";
            EXPECT_EQ(read.text(kLimit_bytes), "is too large: 4097 bytes, at most 4096");
        }
    }
}

TEST(RegularFile, FoldersPipesAndMissingFilesAreRefusedWithoutReading)
{
    ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    struct Case {
        const char* name;
        std::string path;
        FileProblem problem;
        const char* text;
    };
    // The folder and the pipe are made while this table is built, so they exist before the first
    // check; the missing path is only named.
    const Case cases[] = {
        {"folder", folder.special("sub", false), FileProblem::folder, "is a folder"},
        // Opening a pipe without a writer would wait for ever if it were opened
        // blocking; the test would then hang here.
        {"pipe", folder.special("pipe", true), FileProblem::not_regular,
         "is not a regular file (a pipe, device or socket)"},
        {"missing", folder.path() + "/missing", FileProblem::cannot_open,
         "cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both functions must recognise the kind of file by themselves, so the check is called on
        // the pipe before the read is.
        EXPECT_EQ(check_regular_file(c.path, kLimit_bytes).problem, c.problem);
        std::vector<std::uint8_t> bytes{1};
        const FileCheck read = read_regular_file(c.path, kLimit_bytes, bytes);
        EXPECT_EQ(read.problem, c.problem);
        // For a file that cannot be opened, the text ends with the system's own description of the
        // error.
        EXPECT_EQ(read.text(kLimit_bytes), c.text);
        EXPECT_TRUE(bytes.empty());
    }
    // Has to come before the scratch folder is destroyed, whose rmdir would fail with "sub" still
    // inside.
    folder.remove_folders();
}
