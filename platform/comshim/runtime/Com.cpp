#include "comshim/Com.h"

#include "ServerRegistry.h"

namespace comshim {

namespace {

//! How many successful initialisations of the calling thread are outstanding.
thread_local int t_initialisations = 0;

} // namespace

HRESULT co_initialize_ex(std::uint32_t /*flags*/)
{
    // Apartments only decide which thread may call an object on the COM
    // platform; the server here keeps its state per object and is safe to call
    // from any thread, so the threading model in the flags needs no handling.
    ++t_initialisations;
    return t_initialisations == 1 ? S_OK : S_FALSE;
}

void co_uninitialize()
{
    if (t_initialisations > 0) {
        --t_initialisations;
    }
}

bool is_thread_initialised()
{
    return t_initialisations > 0;
}

HRESULT clsid_from_progid(const std::string& progid, Guid& clsid)
{
    clsid = detail::registered_clsid(progid);
    return clsid.is_null() ? CO_E_CLASSSTRING : S_OK;
}

HRESULT co_get_class_object(const Guid& clsid, std::uint32_t clsctx, ClassFactoryPtr& out)
{
    out.reset();
    if (!is_thread_initialised()) {
        return CO_E_NOTINITIALIZED;
    }
    // The only server known here is an in-process one.
    if ((clsctx & CLSCTX_INPROC_SERVER) == 0 || !detail::is_registered_class(clsid)) {
        return REGDB_E_CLASSNOTREG;
    }
    const HRESULT hr = detail::server_class_object(clsid, out);
    if (failed(hr)) {
        out.reset();
    } else if (!out) {
        return E_POINTER;
    }
    return hr;
}

HRESULT co_create_instance(const Guid& clsid, std::uint32_t clsctx, const Guid& iid, DispatchPtr& out,
                           std::string& error)
{
    out.reset();
    ClassFactoryPtr factory;
    const HRESULT hr = co_get_class_object(clsid, clsctx, factory);
    if (failed(hr)) {
        return hr;
    }
    const HRESULT created = factory->create_instance(iid, out, error);
    if (failed(created)) {
        out.reset();
    }
    return created;
}

HRESULT co_create_instance(const Guid& clsid, std::uint32_t clsctx, const Guid& iid, DispatchPtr& out)
{
    std::string error;
    return co_create_instance(clsid, clsctx, iid, out, error);
}

HRESULT query_interface(const DispatchPtr& object, const Guid& iid, DispatchPtr& out)
{
    out.reset();
    if (!object) {
        return E_POINTER;
    }
    if (!object->supports(iid)) {
        return E_NOINTERFACE;
    }
    out = object;
    return S_OK;
}

Variant invoke(const DispatchPtr& object, DispId id, InvokeKind kind, ArgList args)
{
    const DispatchPtr held = object; // keeps the object alive for the call
    if (!held) {
        throw ComError(E_POINTER);
    }
    Variant result;
    std::string error;
    const HRESULT hr = held->invoke(id, kind, args, result, error);
    if (failed(hr)) {
        throw ComError(hr, error);
    }
    return result;
}

Variant get_property(const DispatchPtr& object, DispId id)
{
    return invoke(object, id, InvokeKind::PropertyGet);
}

void put_property(const DispatchPtr& object, DispId id, Variant value)
{
    ArgList args;
    args.emplace_back(std::move(value));
    invoke(object, id, InvokeKind::PropertyPut, std::move(args));
}

DispatchPtr get_object(const DispatchPtr& object, DispId id)
{
    DispatchPtr result = get_property(object, id).as_object();
    if (!result) {
        throw ComError(E_POINTER, "The server returned no object for member " + std::to_string(id) + ".");
    }
    return result;
}

} // namespace comshim
