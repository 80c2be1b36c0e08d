#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "SharedLibrary/FluidRegistry.h"

#include "FileFormats/RecordReader.h"
#include "FluidModels/InversionAids.h"
#include "FluidModels/Logger.h"
#include "SharedLibrary/FluidFolder.h"
#include "SharedLibrary/TomCrypt.h"
#include "vaprix_generated/FluidFileKey.h"

#include <filesystem>
#include <system_error>

namespace VAPRIX {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFluidFileExtension = ".ref";

unsigned char fold_case(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(const std::string& a, const std::string& b) {
    return !CaseInsensitiveLess()(a, b) && !CaseInsensitiveLess()(b, a);
}

//! Registry entry of `name` (case ignored), or null.
const EquationsPtr* find_entry(const FluidLibrary& library, const std::string& name) {
    const auto found = library.lower_bound(name);
    if (found == library.end() || library.key_comp()(name, found->first)) {
        return nullptr;
    }
    return &found->second;
}

//! The record of `name`, loading it when it is not registered yet.
EquationsPtr lookup(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    LibraryState& state = library_state();
    const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
    const std::string key(name);
    if (const EquationsPtr* entry = find_entry(state.fluid_library, key)) {
        return *entry;
    }
    if (load_fluid(key) != 0) {
        return nullptr;
    }
    const EquationsPtr* entry = find_entry(state.fluid_library, key);
    return entry != nullptr ? *entry : nullptr;
}

//! The fluid file in `folder` whose stem equals `name` and whose extension is
//! ".ref", both ignoring case; empty when there is none.
fs::path search_folder(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        throw fs::filesystem_error("directory_iterator::directory_iterator", folder, ec);
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            throw fs::filesystem_error("directory_iterator::operator++", folder, ec);
        }
        const fs::path entry = it->path();
        const fs::file_status status = status_following_links(entry);
        if (fs::is_regular_file(status) && equal_ignoring_case(entry.stem().string(), name) &&
            equal_ignoring_case(entry.extension().string(), kFluidFileExtension)) {
            return entry;
        }
    }
    if (ec) {
        throw fs::filesystem_error("directory_iterator::operator++", folder, ec);
    }
    return {};
}

} // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = fold_case(static_cast<unsigned char>(a[i]));
        const unsigned char cb = fold_case(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    return a.size() < b.size();
}

LibraryState& library_state() {
    static LibraryState state;
    return state;
}

bool is_plain_fluid_name(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

EquationsPtr find_fluid(const char* name) {
    return lookup(name);
}

EquationOfStatePtr find_fluid_eos(const char* name) {
    const EquationsPtr record = lookup(name);
    return record ? record->eos : nullptr;
}

BaseFluidPtr find_base_fluid(const char* name) {
    const EquationsPtr record = lookup(name);
    return record ? record->fluid : nullptr;
}

int load_fluid(const std::string& name) {
    const Logger& logger = ensure_library_logger();
    logger->set_level(spdlog::level::off);
    if (name.empty()) {
        VAPRIX_LOG_WARN(logger, "Received and empty string: \"{}\", loading failed.", name);
        return 1;
    }
    // A fluid name must not reach outside the fluid folder.
    if (!is_plain_fluid_name(name)) {
        VAPRIX_LOG_WARN(logger, "Received a fluid name that is not a plain name: \"{}\", loading failed.",
                        name);
        return 1;
    }
    LibraryState& state = library_state();
    try {
        const fs::path folder(state.fluid_path);
        fs::path candidate = folder / (name + kFluidFileExtension);
        fs::file_status status = status_following_links(candidate);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) {
            candidate = folder;
            if (fs::path found = search_folder(folder, name); !found.empty()) {
                candidate = found;
            }
        }
        status = status_following_links(candidate);
        if (!fs::is_regular_file(status)) {
            std::error_code ec;
            if (!fs::is_symlink(fs::symlink_status(candidate, ec))) {
                return 1;
            }
        }
        const std::shared_ptr<ORVEK::TomCrypt> crypt = ORVEK::TomCrypt::create();
        if (!crypt) {
            return 1;
        }
        crypt->hash_key(ORVEK::kFluidFileKeyText);
        std::string json_text;
        if (!crypt->read_encrypted_file(candidate.string(), json_text)) {
            VAPRIX_LOG_WARN(logger, "Could not read encrypted file: \"{}\", loading failed.",
                            candidate.string());
            return 1;
        }
        EquationsPtr record = read_fluid_record(json_text);
        if (record) {
            prepare_inversion_aids(*record);
        }
        state.fluid_library.erase(name);
        state.fluid_library.emplace(name, std::move(record));
        return 0;
    } catch (const std::exception& e) {
        VAPRIX_LOG_WARN(logger, "Error while loading fluid: \"{}\", loading failed.", e.what());
        return 1;
    }
}

namespace {

//! Load-time initialisation, before the library's first call: the registry
//! state, the logger (created at its default level) and the fluid folder "."
//! (which switches the logger off).
struct LoadTimeInitialisation {
    LoadTimeInitialisation() {
        library_state();
        try {
            ensure_library_logger();
        } catch (...) {
            // Without a console logger the library still works; every later
            // load tries to create it again.
        }
        update_fluid_path(".");
    }
};

const LoadTimeInitialisation load_time_initialisation;

} // namespace

} // namespace VAPRIX
