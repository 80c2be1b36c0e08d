#pragma once
//! Reversible scrambling of string values in the settings store (switched by
//! the store's `Encryption` property). It only keeps text from being legible
//! in the file at a glance; anyone with this code undoes it.

#include <array>
#include <cstdint>
#include <string>

namespace glacimo {

//! Fixed shifts of the scrambling. Position p (1-based) of the Base64 text
//! uses entry p mod 3, entry 3 when that is 0; entry 0 never takes part.
inline constexpr std::array<std::uint32_t, 4> StringScrambleTable = {0x00000000u, 0x5A3C9E17u, 0x2B7D41C3u,
                                                                     0x6E19F285u};

//! Base64 of the UTF-8 text (76-character lines), each byte shifted by the
//! text length and the table.
std::string ScrambleString(const std::string& text);

//! Shifts back and decodes; when the result is not Base64 of valid UTF-8,
//! the shifted-back text itself.
std::string UnscrambleString(const std::string& stored);

//! True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);

} // namespace glacimo
