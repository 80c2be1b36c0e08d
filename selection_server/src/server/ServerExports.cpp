/*
 * Forms the server library's C entry points and the factory behind them. A host asks for the class
 * object by class id, and the factory then makes a ServerObject on the catalogue current at that
 * moment. The other exports switch the catalogue and drive the rating hold. Exceptions from
 * creating objects or loading a catalogue are turned into status codes here, so that they do not
 * cross the C interface.
 */
#include "CatalogueStore.h"
#include "RatingHold.h"
#include "ServerObjects.h"

#include "comshim/ServerExports.h"

#include <cstdint>
#include <exception>
#include <new>
#include <string>

namespace selection_server {

namespace {

//! Makes server objects (IQuarryAPI) on the current catalogue.
class ServerClassFactory : public comshim::ClassFactory {
public:
    comshim::HRESULT create_instance(const comshim::Guid& iid, comshim::DispatchPtr& out,
                                     std::string& error) noexcept override
    {
        // Cleared first, so that a failed call leaves the caller with no object.
        out.reset();
        try {
            auto server = std::make_shared<ServerObject>(current_catalogue());
            if (!server->supports(iid)) {
                return comshim::E_NOINTERFACE;
            }
            out = std::move(server);
            return comshim::S_OK;
        } catch (const std::bad_alloc&) {
            // Must be caught before std::exception, its base class, or running out of memory would
            // be reported as E_FAIL.
            return comshim::E_OUTOFMEMORY;
        } catch (const std::exception& e) {
            // The catalogue cannot be read: the server cannot work. Its
            // reason names the file and what is wrong with it.
            error = e.what();
            return comshim::E_FAIL;
        } catch (...) {
            return comshim::E_FAIL;
        }
    }
};

} // namespace

} // namespace selection_server

extern "C" __attribute__((visibility("default"))) comshim::HRESULT
comshim_server_get_class_object(const comshim::Guid* clsid, comshim::ClassFactoryPtr* out)
{
    if (clsid == nullptr || out == nullptr) {
        return comshim::E_POINTER;
    }
    try {
        out->reset();
        // Both class ids lead to the same kind of factory.
        if (*clsid != comshim::CLSID_QuarryApi && *clsid != comshim::CLSID_QuarryApiAlt) {
            return comshim::CLASS_E_CLASSNOTAVAILABLE;
        }
        *out = std::make_shared<selection_server::ServerClassFactory>();
        return comshim::S_OK;
    } catch (...) {
        return comshim::E_OUTOFMEMORY;
    }
}

extern "C" __attribute__((visibility("default"))) comshim::HRESULT comshim_server_use_catalogue(const char* path)
{
    try {
        selection_server::use_catalogue(path != nullptr ? path : "");
        return comshim::S_OK;
    } catch (const std::bad_alloc&) {
        return comshim::E_OUTOFMEMORY;
    } catch (...) {
        // Unlike create_instance, this export has no text output, so the reason for a refused
        // catalogue is reduced to the status.
        return comshim::E_INVALIDARG;
    }
}

extern "C" __attribute__((visibility("default"))) comshim::HRESULT comshim_server_hold_ratings(std::int32_t hold)
{
    selection_server::hold_ratings(hold != 0);
    return comshim::S_OK;
}

extern "C" __attribute__((visibility("default"))) std::int32_t comshim_server_rating_waiting()
{
    return selection_server::rating_waiting() ? 1 : 0;
}
