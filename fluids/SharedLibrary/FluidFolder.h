#pragma once
//! The fluid folder: resolving and setting it, and listing its fluid files.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace VAPRIX {

//! Folder names tried inside a given path when it is not a folder itself.
inline constexpr const char* kFluidFolderNames[] = {"", "VAPRIX_FLUIDS", "VAPRIXFLUIDS"};

//! True for a file-system error meaning that a path does not exist (missing
//! file or folder, a file where a folder was expected, an invalid or too long
//! name); any other error is a real failure.
bool is_missing_path_error(const std::error_code& ec);

//! Status of `path` following links; a missing-path error gives not_found,
//! any other error raises std::filesystem::filesystem_error.
std::filesystem::file_status status_following_links(const std::filesystem::path& path);

//! Sets the fluid folder from `path`: the path itself when it is a folder,
//! else path/VAPRIX_FLUIDS or path/VAPRIXFLUIDS, then the same three relative
//! to the application folder. Stores the canonical path; a different folder
//! empties the registry. 0 on success (also when unchanged), 1 when no folder
//! was found or a file-system error occurred (nothing changes then). Always
//! switches the library logger off.
int update_fluid_path(const std::string& path);

//! Appends the fluid names of the fluid folder (file names with the extension
//! ".ref", any case, without it) in listing order. Raises
//! std::filesystem::filesystem_error when the folder cannot be listed.
void list_fluid_files(std::vector<std::string>& names);

//! The application folder (folder of the running program), or empty; the
//! second base of the fluid-folder search.
std::string executable_path();

} // namespace VAPRIX
