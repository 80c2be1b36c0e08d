#pragma once
//! Encoding of the structured item values of the settings store (strings,
//! string lists, font records), shared by the typed access and the export.

#include "base/BinaryIniFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::binini {

//! Text of an itString value: up to the first NUL; with scrambling on, the
//! whole value before its terminator, unscrambled.
std::string DecodeString(const TItem& item, bool scrambled);

//! Stream text of a string list: every line followed by CR LF.
std::string EncodeStringList(const std::vector<std::string>& lines);
//! Lines of a string list value (CR LF, LF or CR end a line; a UTF-8
//! byte-order mark is dropped).
std::vector<std::string> DecodeStringList(const TItem& item);

//! Font record: height, pitch, style, charset, colour, name length, name.
std::vector<std::uint8_t> EncodeFont(const std::string& name, std::int32_t color, std::uint8_t style,
                                     std::uint8_t charset, std::int32_t height, TFontPitch pitch);
//! False, with the arguments untouched, when the record is shorter than its
//! fixed part or than the name length it states.
bool DecodeFont(const TItem& item, std::string& name, std::int32_t& color, std::uint8_t& style, std::uint8_t& charset,
                std::int32_t& height, TFontPitch& pitch);

} // namespace glacimo::binini
