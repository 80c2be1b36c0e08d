#pragma once
//! Copying a text into a caller's buffer under the text exports' contract.

#include <string>

namespace VAPRIX {

//! Result of a text export for an unknown fluid.
inline constexpr unsigned short kUnknownFluidText = 65535;

//! Copies at most 999 characters of `text` and a 0 byte into `buffer` (when
//! not null; the caller provides at least 1000 bytes) and returns the copied
//! length plus one.
unsigned short copy_text_to_buffer(const std::string& text, char* buffer);

} // namespace VAPRIX
