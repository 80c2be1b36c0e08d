#pragma once
//! The process-wide fluid registry: fluid records by name, loaded from their
//! fluid files on first use, and the fluid folder they are read from.

#include "FluidModels/BaseFluid.h"
#include "FluidModels/EquationOfState.h"
#include "FluidModels/Equations.h"

#include <platform/RegularFile.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace VAPRIX {

//! Byte-wise order ignoring the case of A to Z only (other bytes by value),
//! independent of the locale.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

using FluidLibrary = std::map<std::string, EquationsPtr, CaseInsensitiveLess>;

//! The registry's state, created before the library's first call.
struct LibraryState {
    //! Guards `fluid_library`, every load and every change of `fluid_path`.
    std::recursive_mutex fluid_library_mutex;
    FluidLibrary fluid_library;
    //! Raised, with the lock held, after every change of `fluid_library`: a
    //! look-up remembered under an older value may name a record that is no
    //! longer registered and is looked up again.
    std::atomic<std::uint64_t> generation{0};
    //! Current fluid folder: a canonical absolute path.
    std::string fluid_path;
    //! Fluid files whose load failed, by path, with the version that failed:
    //! the same version fails again at once, without being read; a file that
    //! changed is tried again. Emptied with the registry on a folder change.
    std::map<std::string, glacimo::platform::FileIdentity> failed_files;
};

LibraryState& library_state();

//! Marks a change of `state.fluid_library`; call with the lock held, after
//! the change.
void registry_changed(LibraryState& state);

//! True when `name` can name a fluid file in the fluid folder: not empty, no
//! path separator, no "..". A name is never a path.
bool is_plain_fluid_name(const std::string& name);

//! The fluid record of `name` (case of A to Z ignored), loaded on first use;
//! empty for a null or unknown name or a failed load. The record is shared
//! and never changes; it stays valid while held, even after the registry is
//! emptied.
EquationsPtr find_fluid(const char* name);
//! `find_fluid` without a copy of the shared pointer (two atomic counts per
//! call): the thread's own remembered record, valid until the thread looks
//! a fluid up again. For one export's computation, which looks up no other.
const EquationsPtr& find_fluid_for_call(const char* name);
//! The record's equation of state, or empty.
EquationOfStatePtr find_fluid_eos(const char* name);
//! The record's base fluid (critical constants, molar mass), or empty.
BaseFluidPtr find_base_fluid(const char* name);

//! Loads the fluid file of `name` and registers its record: 0 on success,
//! 1 on any failure (nothing is then registered). A file that failed before
//! and is unchanged (same identity) fails at once. Call with the lock held.
int load_fluid(const std::string& name);

} // namespace VAPRIX
