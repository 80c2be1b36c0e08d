#pragma once
//! Decimal numbers read from files and from the texts of other modules in
//! the C convention ('.' as the decimal point, no group separators), whatever
//! the process's locale: a program whose toolkit takes the locale from the
//! user's environment reads "2.2" as 2.2 in a German or French session too.

#include <cstddef>
#include <string>

namespace glacimo::platform {

//! What read_c_number found at the start of a text.
enum class NumberRead {
    number,       //!< a number (a tiny one becomes a subnormal or zero; NaN and infinity literals read as such)
    none,         //!< no number
    out_of_range, //!< a number whose magnitude is beyond the largest double; the value is an infinity
};

//! Reads the number at the start of `text` as the C library's strtod reads it
//! in the "C" locale: leading blanks skipped, the longest number taken and
//! correctly rounded, so that a number written with enough digits reads back
//! bit for bit. `used` is the count of characters read, blanks included (0
//! when there is no number).
NumberRead read_c_number(const std::string& text, double& value, std::size_t& used);

//! True when the whole of `text`, without blanks around it, is one number of
//! read_c_number within the range of a double; `value` then holds it and is
//! otherwise untouched.
bool read_whole_c_number(const std::string& text, double& value);

} // namespace glacimo::platform
