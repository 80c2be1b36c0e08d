/*
 * Narrows down why the fluid library refuses a fluid, from the outside in. The library is asked
 * for the critical temperature first; if it answers, there is no problem to report. Otherwise the
 * folder is checked, then the fluid's file in it, and the first check that fails gives the
 * sentence returned. A file that passes is blamed for its content. The mutex shared with the fluid
 * helpers is released before the files are looked at.
 */
#include "foundation/fluid/FluidFileCheck.h"

#include "foundation/fluid/FluidHelpers.h"

#include "vaprix/vaprix.h"

#include <platform/RegularFile.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace glacimo::desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFluidFileExtension = ".ref";

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    // Folds only A to Z, whatever the locale: "r744.REF" equals "R744.ref", while other characters
    // must match exactly.
    const auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return fold(static_cast<unsigned char>(x)) == fold(static_cast<unsigned char>(y));
           });
}

//! The file the library reads for `fluid`: "<fluid>.ref" in the folder, else
//! the first entry whose name equals it ignoring the case of A to Z (as the
//! library searches), else "<fluid>.ref" that is missing.
fs::path fluid_file(const fs::path& folder, const std::string& fluid)
{
    const std::string name = fluid + kFluidFileExtension;
    const fs::path exact = folder / name;
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as the
    // file and is reported under its own name.
    if (fs::exists(fs::symlink_status(exact, ec)))
        return exact;
    // A folder that cannot be listed sets ec and ends the loop without an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equal_ignoring_case(it->path().filename().string(), name))
            return it->path();
    }
    return exact;
}

} // namespace

std::string program_fluid_folder(const std::string& application_folder)
{
    return (fs::path(application_folder) / "VAPRIX_FLUIDS").string() + "/";
}

std::string fluid_file_problem(const std::string& folder, const std::string& fluid)
{
    {
        double T_K = 0.0;
        const std::lock_guard<std::mutex> guard(fluid_call_mutex);
        if (T_crit(fluid.c_str(), &T_K) == VAPRIX_NO_ERROR)
            return {};
    }
    const fs::path folder_path = fs::path(folder).lexically_normal();
    // A trailing separator leaves the filename empty; parent_path then drops it, so
    // "/app/VAPRIX_FLUIDS/" is shown as "/app/VAPRIX_FLUIDS".
    const std::string shown_folder =
        folder_path.has_filename() ? folder_path.string() : folder_path.parent_path().string();
    const platform::FileCheck folder_check = platform::check_regular_file(shown_folder, 0);
    if (folder_check.problem == platform::FileProblem::cannot_open)
        return "The fluid folder " + shown_folder + " " + folder_check.text(0) + ".";
    // The check is used the other way round here: `folder` is the wanted answer, and even `none`
    // means a plain file stands there.
    if (folder_check.problem != platform::FileProblem::folder)
        return "The fluid folder " + shown_folder + " is not a folder.";
    const std::string path = fluid_file(shown_folder, fluid).string();
    const platform::FileCheck check = platform::check_regular_file(path, VAPRIX_MAX_FLUID_FILE_BYTES);
    if (check.problem != platform::FileProblem::none)
        return "The fluid file " + path + " " + check.text(VAPRIX_MAX_FLUID_FILE_BYTES) + ".";
    return "The fluid file " + path + " is damaged or is no fluid file: the fluid library refuses its content.";
}

} // namespace glacimo::desktop
