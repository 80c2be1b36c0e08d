#pragma once
//! Status codes of selection-server ratings.

#include <cstdint>
#include <limits>

namespace glacimo {

//! Status of a rating: negative = not rated, 0 or above = rated.
using TQuarryStatus = std::int8_t;

//! The client's own status: the product id is not in the product cache.
inline constexpr TQuarryStatus QuarryStatusProductNotCached = -8;

//! A server status (16 bits, read as a 32-bit number) as the client's 8-bit status. Values outside
//! -128..127 are clamped rather than cut to their low byte, so that a status
//! such as 256 or -256 never turns into 0 (success) and keeps its sign.
constexpr TQuarryStatus NarrowQuarryStatus(std::int32_t serverStatus)
{
    if (serverStatus > std::numeric_limits<TQuarryStatus>::max()) {
        return std::numeric_limits<TQuarryStatus>::max();
    }
    if (serverStatus < std::numeric_limits<TQuarryStatus>::min()) {
        return std::numeric_limits<TQuarryStatus>::min();
    }
    return static_cast<TQuarryStatus>(serverStatus);
}

} // namespace glacimo
