#pragma once
//! The automation layer's services: per-thread initialisation, class lookup,
//! object creation and late-bound calls.
//!
//! The layer's registry knows one server, the compressor-selection server: the
//! programmatic identifier QUARRY_PROGID and both CLSID_QuarryApi and
//! CLSID_QuarryApiAlt name it. The server is a shared library in the
//! application folder (SELECTION_SERVER_LIBRARY), opened by absolute path on
//! first use and kept loaded for the life of the process, since objects it made
//! may be held anywhere.

#include "comshim/ComError.h"
#include "comshim/Dispatch.h"
#include "comshim/Guid.h"
#include "comshim/HResult.h"
#include "comshim/Variant.h"

#include <cstdint>
#include <string>

namespace comshim {

//! File name of the compressor-selection server library in the application folder.
constexpr const char* SELECTION_SERVER_LIBRARY = "libGlacimoSelectionServer.so";

// Flags of co_initialize_ex (values as on the COM platform).
constexpr std::uint32_t COINIT_MULTITHREADED = 0x0;
constexpr std::uint32_t COINIT_APARTMENTTHREADED = 0x2;
constexpr std::uint32_t COINIT_DISABLE_OLE1DDE = 0x4;

// Server contexts of co_get_class_object / co_create_instance.
constexpr std::uint32_t CLSCTX_INPROC_SERVER = 0x1;
constexpr std::uint32_t CLSCTX_LOCAL_SERVER = 0x4;

//! Initialises the calling thread: S_OK the first time on a thread, S_FALSE
//! when the thread is already initialised (whatever the flags). Each success
//! counts one initialisation that co_uninitialize undoes.
HRESULT co_initialize_ex(std::uint32_t flags);
//! Undoes one successful co_initialize_ex of the calling thread (no effect on
//! a thread that is not initialised).
void co_uninitialize();
//! True when the calling thread is initialised.
bool is_thread_initialised();

//! The class id registered for `progid`; CO_E_CLASSSTRING (and GUID_NULL in
//! `clsid`) when the identifier is not registered.
HRESULT clsid_from_progid(const std::string& progid, Guid& clsid);

//! The class factory of `clsid` (the IClassFactory of the class).
//! CO_E_NOTINITIALIZED on an uninitialised thread; REGDB_E_CLASSNOTREG when the
//! class is not registered or `clsctx` excludes in-process servers;
//! CO_E_DLLNOTFOUND / CO_E_ERRORINDLL when the server library cannot be loaded.
HRESULT co_get_class_object(const Guid& clsid, std::uint32_t clsctx, ClassFactoryPtr& out);

//! A new object of `clsid` answering to `iid`: co_get_class_object followed by
//! ClassFactory::create_instance, with the same codes; `error` receives the
//! server's text of a failed creation, when it gives one.
HRESULT co_create_instance(const Guid& clsid, std::uint32_t clsctx, const Guid& iid, DispatchPtr& out,
                           std::string& error);
//! The same for a caller that keeps only the code.
HRESULT co_create_instance(const Guid& clsid, std::uint32_t clsctx, const Guid& iid, DispatchPtr& out);

//! `object` itself in `out` when it answers to `iid`; E_NOINTERFACE if not,
//! E_POINTER for a null object.
HRESULT query_interface(const DispatchPtr& object, const Guid& iid, DispatchPtr& out);

//! One late-bound call. Arguments in natural order; by-reference arguments
//! are written back into the caller's variables. Returns the member's value
//! (Empty for methods and puts). Raises ComError with the failure code and the
//! server's error text; E_POINTER for a null object.
Variant invoke(const DispatchPtr& object, DispId id, InvokeKind kind, ArgList args = {});

//! Property read: invoke(object, id, PropertyGet).
Variant get_property(const DispatchPtr& object, DispId id);
//! Property write: invoke(object, id, PropertyPut, {value}).
void put_property(const DispatchPtr& object, DispId id, Variant value);
//! An object-valued property; raises ComError(E_POINTER) when the server
//! returned no object.
DispatchPtr get_object(const DispatchPtr& object, DispId id);

} // namespace comshim
