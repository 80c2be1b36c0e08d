#pragma once
//! Text helpers of the refrigerant wrapper: case-insensitive comparison of
//! refrigerant names, the comma text of a name list, the order of filtered
//! refrigerant numbers.

#include "base/TextCase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace glacimo {

//! The items joined by ","; an item containing a space, a comma or a double
//! quote is enclosed in double quotes with its inner double quotes doubled.
std::string CommaText(const std::vector<std::string>& items);

//! Copies `text` into a caller's buffer of `capacity` bytes: at most
//! capacity - 1 characters and a terminating NUL; nothing when `buffer` is
//! null or `capacity` is 0. Returns the length of `text`.
int CopyToBuffer(const std::string& text, char* buffer, std::size_t capacity);

//! Order of refrigerant numbers: by the integer value of the first run of
//! decimal digits in each text when both have one and the values differ,
//! otherwise by character codes. "R32" < "R134a", "R404A" < "R407C",
//! "R744" < "R1234yf".
bool RefrigerantNumberLess(const std::string& a, const std::string& b);

} // namespace glacimo
