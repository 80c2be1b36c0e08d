#include "CatalogueStore.h"

#include "CatalogueLoader.h"

#include "comshim/ServerExports.h"
#include "platform/ApplicationFolder.h"

#include <mutex>

namespace selection_server {

namespace {

// The shared, immutable catalogue. Server objects keep their own reference,
// so replacing it never changes an object already made.
std::mutex g_mutex;
CataloguePtr g_catalogue;

} // namespace

std::string default_catalogue_path()
{
    return glacimo::platform::moduleFolder(reinterpret_cast<const void*>(&default_catalogue_path)) + "/" +
           comshim::CATALOGUE_FILE;
}

CataloguePtr current_catalogue()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_catalogue) {
        g_catalogue = std::make_shared<const Catalogue>(load_catalogue(default_catalogue_path()));
    }
    return g_catalogue;
}

void use_catalogue(const std::string& absolute_path)
{
    const std::string path = absolute_path.empty() ? default_catalogue_path() : absolute_path;
    auto loaded = std::make_shared<const Catalogue>(load_catalogue(path));
    std::lock_guard<std::mutex> lock(g_mutex);
    g_catalogue = std::move(loaded);
}

} // namespace selection_server
