#include "components/selection/DunmereProductRecords.h"

namespace glacimo {

std::string DunmereFixedName(const std::string& text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u;
        if (starts && ++characters > DunmereNameLength) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace glacimo
