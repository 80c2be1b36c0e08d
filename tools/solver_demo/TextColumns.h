#pragma once
// Left-aligned text columns for the terminal; widths count characters, not
// bytes, so that symbols such as °C line up.

#include <string>

namespace glacimo::demo {

inline std::string Pad(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

} // namespace glacimo::demo
