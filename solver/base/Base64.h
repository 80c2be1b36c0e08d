#pragma once
//! Base64 text of a byte string (RFC 4648 alphabet, "=" padding).

#include <string>

namespace glacimo {

//! Encodes `bytes` as Base64, broken into lines of 76 characters separated by
//! CR LF (no line break after the last line).
std::string Base64EncodeLines(const std::string& bytes);

//! Decodes Base64 text, ignoring CR and LF. False when the text holds any
//! other character outside the alphabet or is not a whole number of groups.
bool Base64Decode(const std::string& text, std::string& bytes);

} // namespace glacimo
