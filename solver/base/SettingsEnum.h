#pragma once
//! Reading an enumeration stored as an integer in a settings file.

#include "base/BinaryIniFile.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace glacimo {

//! The enumeration value stored under `Key`, or `Default` when the key is
//! missing or holds a number outside 0 .. Count − 1 (a file from elsewhere
//! cannot put an unknown value into a setting).
template <typename E>
E ReadEnumSetting(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key, E Default, int Count)
{
    static_assert(std::is_enum<E>::value, "an enumeration is read");
    const std::int32_t stored = AIni.ReadInteger(Section, Key, static_cast<std::int32_t>(Default));
    if (stored < 0 || stored >= Count)
        return Default;
    return static_cast<E>(stored);
}

} // namespace glacimo
