#include "ServerRegistry.h"

#include "comshim/Com.h"
#include "comshim/ServerExports.h"
#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

namespace comshim::detail {

namespace {

// Process-wide registry state: whether the server counts as installed (a test
// switch) and the server library once loaded.
std::atomic<bool> g_registered{true};

struct ServerEntries {
    ComshimGetClassObjectFn getClassObject = nullptr;
    ComshimUseCatalogueFn useCatalogue = nullptr;
    //! Test switches; null when the library lacks them.
    ComshimHoldRatingsFn holdRatings = nullptr;
    ComshimRatingWaitingFn ratingWaiting = nullptr;
};

struct LoadedServer {
    std::mutex mutex;
    glacimo::platform::DynamicLibrary library;
    ServerEntries entries; //!< null until the library is loaded
};

LoadedServer& loadedServer()
{
    static LoadedServer server;
    return server;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

//! Loads the server library once (retrying after a failure). Caller holds the mutex.
HRESULT ensureLoaded(LoadedServer& server)
{
    if (server.entries.getClassObject != nullptr) {
        return S_OK;
    }
    // Beside the module that holds this runtime (the solver library, or the
    // program it is linked into), wherever the calling program sits.
    const std::string path = glacimo::platform::moduleFolder(reinterpret_cast<const void*>(&server_class_object)) +
                             "/" + SELECTION_SERVER_LIBRARY;
    glacimo::platform::DynamicLibrary library(path);
    if (!library.isLoaded()) {
        return CO_E_DLLNOTFOUND;
    }
    auto getClassObject = library.function<ComshimGetClassObjectFn>(SERVER_GET_CLASS_OBJECT_SYMBOL);
    auto useCatalogue = library.function<ComshimUseCatalogueFn>(SERVER_USE_CATALOGUE_SYMBOL);
    if (getClassObject == nullptr || useCatalogue == nullptr) {
        return CO_E_ERRORINDLL;
    }
    // Objects the server made may outlive every handle here (static objects of
    // the program are destroyed in no fixed order), so the library must never be
    // unmapped: pin it for the life of the process.
    ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD | RTLD_NODELETE);
    auto holdRatings = library.function<ComshimHoldRatingsFn>(SERVER_HOLD_RATINGS_SYMBOL);
    auto ratingWaiting = library.function<ComshimRatingWaitingFn>(SERVER_RATING_WAITING_SYMBOL);
    server.library = std::move(library);
    server.entries = {getClassObject, useCatalogue, holdRatings, ratingWaiting};
    return S_OK;
}

//! The server library's entry points, loading it first if needed. The calls
//! themselves run outside the lock: the server guards its own state.
HRESULT serverEntries(ServerEntries& entries)
{
    LoadedServer& server = loadedServer();
    std::lock_guard<std::mutex> lock(server.mutex);
    const HRESULT hr = ensureLoaded(server);
    if (succeeded(hr)) {
        entries = server.entries;
    }
    return hr;
}

} // namespace

bool is_registered_class(const Guid& clsid)
{
    return registered() && (clsid == CLSID_QuarryApi || clsid == CLSID_QuarryApiAlt);
}

Guid registered_clsid(const std::string& progid)
{
    return registered() && equalsIgnoringCase(progid, QUARRY_PROGID) ? CLSID_QuarryApi : GUID_NULL;
}

void set_registered(bool value)
{
    g_registered.store(value);
}

bool registered()
{
    return g_registered.load();
}

HRESULT server_class_object(const Guid& clsid, ClassFactoryPtr& out)
{
    ServerEntries entries;
    const HRESULT hr = serverEntries(entries);
    return failed(hr) ? hr : entries.getClassObject(&clsid, &out);
}

HRESULT server_use_catalogue(const std::string& absolute_path)
{
    ServerEntries entries;
    const HRESULT hr = serverEntries(entries);
    return failed(hr) ? hr : entries.useCatalogue(absolute_path.c_str());
}

} // namespace comshim::detail

namespace comshim::detail {

HRESULT server_hold_ratings(bool hold)
{
    ServerEntries entries;
    const HRESULT hr = serverEntries(entries);
    if (failed(hr)) {
        return hr;
    }
    return entries.holdRatings != nullptr ? entries.holdRatings(hold ? 1 : 0) : CO_E_ERRORINDLL;
}

bool server_rating_waiting()
{
    ServerEntries entries;
    return succeeded(serverEntries(entries)) && entries.ratingWaiting != nullptr && entries.ratingWaiting() != 0;
}

} // namespace comshim::detail
