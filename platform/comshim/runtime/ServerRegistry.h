#pragma once
//! The layer's registry: which identifiers name the compressor-selection
//! server, whether it counts as installed, and its loaded library.

#include "comshim/Dispatch.h"
#include "comshim/Guid.h"
#include "comshim/HResult.h"

#include <string>

namespace comshim::detail {

//! True when `clsid` names the selection server and the server is registered.
bool is_registered_class(const Guid& clsid);
//! The class id registered for `progid` (GUID_NULL when unknown or unregistered).
Guid registered_clsid(const std::string& progid);

void set_registered(bool registered);
bool registered();

//! Asks the server library for the class factory of `clsid`, loading the
//! library on first use. CO_E_DLLNOTFOUND / CO_E_ERRORINDLL when it cannot be
//! loaded or lacks its entry point.
HRESULT server_class_object(const Guid& clsid, ClassFactoryPtr& out);
//! Calls the server library's catalogue switch (loading the library first).
HRESULT server_use_catalogue(const std::string& absolute_path);
//! Calls the server library's rating hold switch (loading the library first).
HRESULT server_hold_ratings(bool hold);
//! True while the server holds a rating.
bool server_rating_waiting();

} // namespace comshim::detail
