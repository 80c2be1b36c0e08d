#pragma once
//! For the tests of number reading: a double's bits, to compare readings bit
//! for bit, and the reference every reading is held to, strtod in the "C"
//! locale whatever the process's or the thread's locale.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace glacimo::platform::testing {

inline std::uint64_t bits_of(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

//! strtod of `text` in the "C" locale; `used`, when given, receives the
//! count of characters read.
inline double c_strtod(const std::string& text, std::size_t* used = nullptr)
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double value = ::strtod_l(text.c_str(), &end, c);
    if (used != nullptr)
        *used = static_cast<std::size_t>(end - text.c_str());
    return value;
}

} // namespace glacimo::platform::testing
