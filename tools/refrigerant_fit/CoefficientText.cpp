/*
 * Joins fitted coefficients into one line of decimal text for the fit reports, with seventeen
 * significant digits so each finite double reads back unchanged.
 */
#include "CoefficientText.h"

#include <cstdio>

namespace glacimo::refrigerant_fit {

std::string CoefficientList(const std::vector<double>& coefficients, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        char number[40];
        // Locale-dependent formatting: the decimal mark follows the C locale in force. Forty
        // characters hold the longest output of this format, about 24 characters with sign and
        // exponent.
        std::snprintf(number, sizeof number, "%.17g", coefficients[i]);
        // The separator goes before each number but the first, so an empty list gives an empty
        // string and no separator trails.
        text += (i == 0 ? "" : separator);
        text += number;
    }
    return text;
}

} // namespace glacimo::refrigerant_fit
