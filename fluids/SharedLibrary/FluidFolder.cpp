/*
 * Turns a path given by the caller into the canonical folder that fluid files are loaded from, and
 * lists the fluids found there. A path update resolves the folder first and touches the shared
 * library state only when the result differs from the stored one. It then empties the registry and
 * raises its generation, which makes each thread drop its remembered look-up. Missing paths count
 * as a plain "no" during the search, while other file-system errors are thrown and become result 1
 * in the update.
 */
#include "SharedLibrary/FluidFolder.h"

#include "FluidModels/Logger.h"
#include "SharedLibrary/FluidRegistry.h"
#include "platform/ApplicationFolder.h"

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace VAPRIX {

namespace fs = std::filesystem;

namespace {

//! The first candidate folder for `given`, or empty.
fs::path resolve_folder(const std::string& given)
{
    const fs::path path(given);
    if (fs::is_directory(status_following_links(path))) {
        return path;
    }
    std::vector<fs::path> bases = {fs::path()};
    const std::string application_folder = executable_path();
    if (!application_folder.empty()) {
        bases.emplace_back(application_folder);
    }
    // For "data" and an application folder "/app", the order is data, data/VAPRIX_FLUIDS,
    // data/VAPRIXFLUIDS, then the same three under /app. An absolute path replaces the base when
    // joined, so the second round repeats the first.
    for (const fs::path& base : bases) {
        for (const char* folder_name : kFluidFolderNames) {
            // The application folder itself is never the fluid folder: an
            // empty path only finds the fluid subfolders beside the program.
            if (!base.empty() && path.empty() && *folder_name == '\0') {
                continue;
            }
            const fs::path candidate = base / path / folder_name;
            if (fs::is_directory(status_following_links(candidate))) {
                return candidate;
            }
        }
    }
    return {};
}

//! Equal ignoring the case of A to Z.
bool same_extension(const std::string& extension, const std::string& expected)
{
    if (extension.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char c = extension[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        // Only the first argument is folded, so expected must be given in lower case.
        if (c != expected[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool is_missing_path_error(const std::error_code& ec)
{
    // The cases below are errno values; a number from another category could mean something else.
    if (ec.category() != std::generic_category() && ec.category() != std::system_category()) {
        return false;
    }
    switch (ec.value()) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return true;
    default: return false;
    }
}

fs::file_status status_following_links(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec && !is_missing_path_error(ec)) {
        throw fs::filesystem_error("status", path, ec);
    }
    return status;
}

std::string executable_path()
{
    return glacimo::platform::applicationFolder();
}

int update_fluid_path(const std::string& path)
{
    LibraryState& state = library_state();
    // A look-up holds this mutex while it loads a file, so the folder cannot change in the middle
    // of a load.
    const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
    Logger logger;
    try {
        logger = ensure_library_logger();
        logger->set_level(spdlog::level::off);
    } catch (...) {
        return 1;
    }
    try {
        const fs::path folder = resolve_folder(path);
        if (folder.empty()) {
            return 1;
        }
        // The canonical form is absolute, so "." keeps its meaning after a change of working
        // directory, and two spellings of one folder compare equal.
        const std::string canonical = fs::canonical(folder).string();
        if (canonical == state.fluid_path) {
            VAPRIX_LOG_INFO(logger, "Skipping path update for: \"{}\"", canonical);
        } else {
            VAPRIX_LOG_INFO(logger, "Clearing fluid library on path update: \"{}\"", canonical);
            state.fluid_path = canonical;
            state.fluid_library.clear();
            state.failed_files.clear();
            // Must follow the clearing: look-ups compare the generation without taking the lock,
            // and an unchanged one would keep returning records from the old folder.
            registry_changed(state);
        }
        return 0;
    } catch (const std::exception& e) {
        VAPRIX_LOG_WARN(logger, "Error while updating fluid path: \"{}\", loading failed.", e.what());
        return 1;
    }
}

void list_fluid_files(std::vector<std::string>& names)
{
    const fs::path folder(library_state().fluid_path);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        throw fs::filesystem_error("directory_iterator::directory_iterator", folder, ec);
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        const fs::file_status own = it->symlink_status(ec);
        if (ec && !is_missing_path_error(ec)) {
            throw fs::filesystem_error("directory_entry::status", it->path(), ec);
        }
        // An entry that vanished since the listing began is skipped rather than failing the whole
        // list.
        if (ec || own.type() == fs::file_type::none || own.type() == fs::file_type::not_found) {
            ec.clear();
            continue;
        }
        const fs::file_status target = it->status(ec);
        // An error from following a link only leaves that entry out, since its target is then no
        // regular file.
        ec.clear();
        const std::string file_name = it->path().filename().string();
        if (fs::is_regular_file(target) && file_name.size() > 4 &&
            same_extension(it->path().extension().string(), ".ref")) {
            // Drops the four characters of the extension: "Water.REF" is listed as "Water".
            names.push_back(file_name.substr(0, file_name.size() - 4));
        }
    }
    // A failed step makes the iterator equal to the end and leaves the loop, so the error is
    // raised here; names already appended stay in the vector.
    if (ec) {
        throw fs::filesystem_error("directory_iterator::operator++", folder, ec);
    }
}

} // namespace VAPRIX
