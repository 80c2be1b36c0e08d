#include "platform/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>

namespace glacimo::platform {

namespace {

//! The "C" locale, made once and never changed: its decimal point is a point
//! whatever locale the process or the thread has set.
locale_t c_locale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) {
        throw std::runtime_error("the C locale is not available");
    }
    return locale;
}

} // namespace

NumberRead read_c_number(const std::string& text, double& value, std::size_t& used)
{
    char* end = nullptr;
    errno = 0;
    const double read = strtod_l(text.c_str(), &end, c_locale());
    used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0) {
        return NumberRead::none;
    }
    value = read;
    return errno == ERANGE && std::isinf(read) ? NumberRead::out_of_range : NumberRead::number;
}

bool read_whole_c_number(const std::string& text, double& value)
{
    // The blanks strtod skips in the "C" locale.
    if (text.empty() || std::string(" \t\n\v\f\r").find(text.front()) != std::string::npos) {
        return false;
    }
    double read = 0.0;
    std::size_t used = 0;
    if (read_c_number(text, read, used) != NumberRead::number || used != text.size()) {
        return false;
    }
    value = read;
    return true;
}

} // namespace glacimo::platform
