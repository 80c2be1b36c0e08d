#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "SharedLibrary/FluidRegistry.h"

#include "FileFormats/RecordChecks.h"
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

unsigned char fold_case(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    return !CaseInsensitiveLess()(a, b) && !CaseInsensitiveLess()(b, a);
}

//! Registry entry of `name` (case ignored), or null.
const EquationsPtr* find_entry(const FluidLibrary& library, const std::string& name)
{
    const auto found = library.lower_bound(name);
    if (found == library.end() || library.key_comp()(name, found->first)) {
        return nullptr;
    }
    return &found->second;
}

//! The last record a thread looked up, with the name it was asked for (byte
//! for byte) and the registry's generation then. Every export looks its fluid
//! up, most callers ask for one fluid over and over, and the registry's lock
//! and case-insensitive search cost more than a short state function; while
//! the generation stands, the registry still maps that name to that record.
//! One per thread, so no lock guards it. It holds the record until the
//! thread's next look-up after a change, as any caller holding it would.
struct LastLookup {
    std::uint64_t generation = 0;
    std::string name;
    EquationsPtr record;
};

thread_local LastLookup last_lookup;

//! No record.
const EquationsPtr kNoRecord;

//! The record of `name`, loading it when it is not registered yet: the
//! thread's remembered look-up, which holds it until the thread's next
//! look-up.
const EquationsPtr& lookup(const char* name)
{
    if (name == nullptr) {
        return kNoRecord;
    }
    LibraryState& state = library_state();
    LastLookup& last = last_lookup;
    if (last.record && last.generation == state.generation.load(std::memory_order_acquire) && last.name == name) {
        return last.record;
    }
    const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
    const std::string key(name);
    const EquationsPtr* entry = find_entry(state.fluid_library, key);
    if (entry == nullptr) {
        if (load_fluid(key) != 0) {
            return kNoRecord;
        }
        entry = find_entry(state.fluid_library, key);
    }
    if (entry == nullptr || !*entry) {
        return kNoRecord;
    }
    // The generation is read under the lock: no change can come between the
    // search and this. The old record goes first, so that a failed copy of
    // the name leaves nothing remembered.
    last.record.reset();
    last.name = key;
    last.generation = state.generation.load(std::memory_order_relaxed);
    last.record = *entry;
    return last.record;
}

//! The fluid file in `folder` whose stem equals `name` and whose extension is
//! ".ref", both ignoring case; empty when there is none.
fs::path search_folder(const fs::path& folder, const std::string& name)
{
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

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const
{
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

LibraryState& library_state()
{
    static LibraryState state;
    return state;
}

void registry_changed(LibraryState& state)
{
    state.generation.fetch_add(1, std::memory_order_release);
}

bool is_plain_fluid_name(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

EquationsPtr find_fluid(const char* name)
{
    return lookup(name);
}

const EquationsPtr& find_fluid_for_call(const char* name)
{
    return lookup(name);
}

EquationOfStatePtr find_fluid_eos(const char* name)
{
    const EquationsPtr& record = lookup(name);
    return record ? record->eos : nullptr;
}

BaseFluidPtr find_base_fluid(const char* name)
{
    const EquationsPtr& record = lookup(name);
    return record ? record->fluid : nullptr;
}

int load_fluid(const std::string& name)
{
    const Logger& logger = ensure_library_logger();
    logger->set_level(spdlog::level::off);
    if (name.empty()) {
        VAPRIX_LOG_WARN(logger, "Received and empty string: \"{}\", loading failed.", name);
        return 1;
    }
    // A fluid name must not reach outside the fluid folder.
    if (!is_plain_fluid_name(name)) {
        VAPRIX_LOG_WARN(logger, "Received a fluid name that is not a plain name: \"{}\", loading failed.", name);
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
        // A version of the file that failed fails again: a damaged or huge
        // file is not read and deciphered anew at every call.
        const std::string path = candidate.string();
        glacimo::platform::FileIdentity identity;
        const bool identified = glacimo::platform::file_identity(path, identity);
        if (identified) {
            if (const auto failed = state.failed_files.find(path);
                failed != state.failed_files.end() && failed->second == identity) {
                VAPRIX_LOG_WARN(logger, "Fluid file \"{}\" failed to load before and is unchanged, loading failed.",
                                path);
                return 1;
            }
        }
        const auto fail = [&] {
            if (identified) {
                state.failed_files[path] = identity;
            }
            return 1;
        };
        const std::shared_ptr<ORVEK::TomCrypt> crypt = ORVEK::TomCrypt::create();
        if (!crypt) {
            return 1;
        }
        crypt->hash_key(ORVEK::kFluidFileKeyText);
        std::string json_text;
        if (!crypt->read_encrypted_file(path, json_text)) {
            VAPRIX_LOG_WARN(logger, "Could not read encrypted file: \"{}\", loading failed.", path);
            return fail();
        }
        try {
            EquationsPtr record = read_fluid_record(json_text);
            if (record) {
                // A damaged record whose text still reads must not answer with
                // wrong values: refuse it as a failed load.
                if (const std::string fault = record_fault(*record); !fault.empty()) {
                    VAPRIX_LOG_WARN(logger, "Fluid file \"{}\" is damaged: {}; loading failed.", path, fault);
                    return fail();
                }
                prepare_inversion_aids(*record);
            }
            state.fluid_library.erase(name);
            state.fluid_library.emplace(name, std::move(record));
        } catch (const std::exception&) {
            fail();
            throw;
        }
        state.failed_files.erase(path);
        registry_changed(state);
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
    LoadTimeInitialisation()
    {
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
