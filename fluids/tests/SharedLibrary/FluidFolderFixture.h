#pragma once
// A fresh fluid folder per test, set as the library's fluid folder, with
// helpers that write enciphered fluid files into it.

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileWriter/FluidFileWriter.h"
#include "FileWriter/FluidRecordWriter.h"
#include "SharedLibrary/FluidRegistry.h"
#include "tests/support/SampleRecords.h"
#include "vaprix/FolderExports.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace vaprix_test {

namespace fs = std::filesystem;

//! A new empty folder below the system's temporary folder.
inline fs::path make_unique_folder(const std::string& stem)
{
    static int counter = 0;
    const fs::path folder =
        fs::temp_directory_path() / (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

class FluidFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = make_unique_folder("vaprix_fluids");
        ASSERT_EQ(set_fluid_path(folder_.c_str()), 0);
    }

    void TearDown() override
    {
        set_fluid_path(".");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    //! Writes `record_json` enciphered with the configured key as `file_name`.
    void write_fluid_json(const std::string& file_name, const std::string& record_json) const
    {
        ORVEK::write_fluid_file((folder_ / file_name).string(), record_json, 42);
    }

    //! Writes the analytic test fluid as `file_name`.
    void write_test_fluid(const std::string& file_name) const
    {
        write_fluid_json(file_name, ORVEK::fluid_record_json(*make_test_record()));
    }

    static std::size_t registered_fluids()
    {
        VAPRIX::LibraryState& state = VAPRIX::library_state();
        const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
        return state.fluid_library.size();
    }

    static std::string current_fluid_path()
    {
        VAPRIX::LibraryState& state = VAPRIX::library_state();
        const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
        return state.fluid_path;
    }

    fs::path folder_;
};

} // namespace vaprix_test
