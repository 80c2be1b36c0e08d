/*
 * Gives tests control over the selection server by forwarding to the registry functions in
 * comshim::detail. The registration switch only sets a process-wide flag, while the catalogue and
 * rating calls load the server library if needed.
 */
#include "comshim/Testing.h"

#include "ServerRegistry.h"
#include "comshim/ServerExports.h"
#include "platform/ApplicationFolder.h"

namespace comshim::test_hooks {

void set_server_registered(bool registered)
{
    detail::set_registered(registered);
}

bool server_registered()
{
    return detail::registered();
}

HRESULT use_server_catalogue(const std::string& absolute_path)
{
    // A relative path is refused here, before the library is loaded; an empty one is passed on.
    if (!absolute_path.empty() && absolute_path.front() != '/') {
        return E_INVALIDARG;
    }
    return detail::server_use_catalogue(absolute_path);
}

HRESULT hold_next_rating()
{
    return detail::server_hold_ratings(true);
}

HRESULT release_held_rating()
{
    return detail::server_hold_ratings(false);
}

bool rating_held()
{
    return detail::server_rating_waiting();
}

std::string fixture_catalogue_path()
{
    return glacimo::platform::inApplicationFolder(FIXTURE_CATALOGUE_FILE);
}

} // namespace comshim::test_hooks
