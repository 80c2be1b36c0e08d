#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "fuzz/FluidFuzzEntries.h"

#include "FileFormats/RecordChecks.h"
#include "FileFormats/RecordReader.h"
#include "FluidModels/FluidFunctions.h"
#include "FluidModels/InversionAids.h"
#include "SharedLibrary/FluidFolder.h"
#include "SharedLibrary/FluidRegistry.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace vaprix_fuzz {

namespace {

namespace fs = std::filesystem;

//! The fluid the container target's file is named after.
constexpr const char* kFuzzFluid = "FUZZ";

//! Forward functions and inversions over the temperatures and volumes of
//! the liquid, the two-phase region and the vapour of a refrigerant, as the
//! solver asks for them. Only a crash or a sanitizer report counts.
void evaluate(const VAPRIX::EquationsPtr& record)
{
    const double states[][2] = {{233.15, 0.0009}, {273.15, 0.01}, {300.0, 0.05}, {350.0, 0.2}};
    for (const auto& state : states) {
        double value = 0.0;
        double T_K = 0.0;
        double v = 0.0;
        VAPRIX::Phase phase = VAPRIX::unknown;
        VAPRIX::phase_Tv(record, state[0], state[1], phase);
        VAPRIX::h_Tv(record, state[0], state[1], value);
        VAPRIX::cp_Tv(record, state[0], state[1], value);
        VAPRIX::x_TP_Tv(record, state[0], state[1], value);
        VAPRIX::T_B_p(record, state[0] * 1e4, T_K);
        VAPRIX::Tv_V_hp(record, state[0] * 1.5e3, state[1] * 1e8, T_K, v);
    }
}

//! Two fluid folders of this process, removed at its end: the registry
//! forgets its records and failed files only when the folder changes, so
//! each input is written to the other folder than the last.
class FluidFolders {
public:
    FluidFolders()
    {
        for (fs::path& folder : folders_) {
            std::string pattern = (fs::temp_directory_path() / "vaprix_fuzz_XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr)
                folder = pattern;
        }
    }
    ~FluidFolders()
    {
        std::error_code ignored;
        for (const fs::path& folder : folders_)
            if (!folder.empty())
                fs::remove_all(folder, ignored);
    }
    FluidFolders(const FluidFolders&) = delete;
    FluidFolders& operator=(const FluidFolders&) = delete;

    //! The folder for the next input; empty when it could not be made.
    const fs::path& next()
    {
        next_ = 1 - next_;
        return folders_[next_];
    }

private:
    std::array<fs::path, 2> folders_;
    int next_ = 0;
};

} // namespace

void read_fluid_record_input(const std::uint8_t* data, std::size_t size)
{
    VAPRIX::EquationsPtr record;
    try {
        record = VAPRIX::read_fluid_record(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return;
    }
    if (!record || !VAPRIX::record_fault(*record).empty())
        return;
    VAPRIX::prepare_inversion_aids(*record);
    evaluate(record);
}

void read_fluid_container_input(const std::uint8_t* data, std::size_t size)
{
    static FluidFolders folders;
    const fs::path& folder = folders.next();
    if (folder.empty())
        return;
    {
        std::ofstream file(folder / (std::string(kFuzzFluid) + ".ref"), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file)
            return;
    }
    if (VAPRIX::update_fluid_path(folder.string()) != 0)
        return;
    if (const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(kFuzzFluid))
        evaluate(record);
}

} // namespace vaprix_fuzz
