#include "CatalogueFuzzEntry.h"

#include "CatalogueLoader.h"

#include <string>

namespace selection_server {

void read_catalogue_input(const std::uint8_t* data, std::size_t size)
{
    try {
        parse_catalogue(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
    } catch (const CatalogueError&) {
        // Refused with a message that names the source: what a damaged
        // catalogue must give.
    }
}

} // namespace selection_server
