/*
 * Cuts a text to the caller's fixed buffer size and reports the space used.
 */
#include "SharedLibrary/ExportText.h"

#include "vaprix/Export.h"

#include <algorithm>
#include <cstring>

namespace VAPRIX {

unsigned short copy_text_to_buffer(const std::string& text, char* buffer)
{
    const std::size_t n = std::min<std::size_t>(text.size(), VAPRIX_TEXT_BUFFER_SIZE - 1);
    if (buffer != nullptr) {
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    // Counts the 0 byte even without a buffer: "Water" gives 6.
    return static_cast<unsigned short>(n + 1);
}

} // namespace VAPRIX
