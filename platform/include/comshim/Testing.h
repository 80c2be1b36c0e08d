#pragma once
//! Switches for tests only: no program calls these.

#include "comshim/HResult.h"

#include <string>

namespace comshim::test_hooks {

//! false: the compressor-selection server behaves as not installed (the
//! programmatic identifier and both class ids are unknown, so lookups and
//! creation fail as on a machine without it); true (the default): installed.
//! Objects made before the switch keep working.
void set_server_registered(bool registered);
bool server_registered();

//! Makes server objects created from now on read the catalogue at
//! `absolute_path` instead of the catalogue beside the server library; an empty
//! path restores the default. Objects made before keep their catalogue. Loads
//! the server library if needed. E_INVALIDARG for a relative path; the
//! server's code when the file cannot be read (the catalogue then stays as it
//! was).
HRESULT use_server_catalogue(const std::string& absolute_path);

//! Makes the server hold the next rating (of any caller in the process) until
//! release_held_rating(); the server keeps the switch, so it reaches callers
//! that carry their own copy of this layer. Loads the server library if needed.
HRESULT hold_next_rating();
//! Releases a held rating and disarms the hold.
HRESULT release_held_rating();
//! True while a rating is held.
bool rating_held();

//! Absolute path of the fixture catalogue the build places beside the tests.
std::string fixture_catalogue_path();

} // namespace comshim::test_hooks
