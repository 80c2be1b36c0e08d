/*
 * Gives one test a directory of its own and file access without newline translation. A TScratchDir
 * comes first, File() turns a plain name into a path inside it, and WriteBytes and ReadBytes take
 * such paths, which lead nowhere once the object is gone.
 */
#pragma once
// Scratch files for the settings store and profile tests.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace glacimo::testing_files {

//! A directory of its own for one test, removed afterwards.
class TScratchDir {
public:
    TScratchDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("glacimo_settings_") + std::to_string(::getpid()) + "_" +
                           (info != nullptr ? std::string(info->test_suite_name()) + "_" + info->name() : "x");
        // Names of parameterised tests contain slashes, which would turn the name into nested
        // directories.
        for (char& c : name)
            if (c == '/')
                c = '_';
        FPath = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath);
    }
    ~TScratchDir()
    {
        // The error_code overload reports failure without a filesystem exception, which would end
        // the process if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
    std::string File(const std::string& name) const { return (FPath / name).string(); }

private:
    std::filesystem::path FPath;
};

inline void WriteBytes(const std::string& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace glacimo::testing_files
