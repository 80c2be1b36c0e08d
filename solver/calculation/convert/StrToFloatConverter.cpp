/*
 * Reads a number from text written with either a comma or a full stop as decimal separator. The
 * converter passes each text to a strict parser using its current separator, and on failure tries
 * once more with the other one. The separator carries over between calls, so the order of the
 * texts can matter.
 */
#include "calculation/convert/StrToFloatConverter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>

namespace glacimo {

char UserLocaleDecimalSeparator()
{
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (...) {
        // An unknown locale name in the user's settings: the C locale's separator.
        return '.';
    }
}

// Value is written only on success, so a caller's variable keeps its content when the text fails.
bool TryTextToFloat(const std::string& AStr, char DecSep, double& Value)
{
    std::size_t b = 0;
    std::size_t e = AStr.size();
    while (b < e && std::isspace(static_cast<unsigned char>(AStr[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(AStr[e - 1])))
        --e;
    // Rebuild the text in the one form from_chars reads: '.' as separator, no
    // leading '+'. Every character is checked, so a thousands separator or a
    // second decimal separator makes the text fail rather than stop early.
    std::string norm;
    norm.reserve(e - b);
    std::size_t i = b;
    if (i < e && (AStr[i] == '+' || AStr[i] == '-')) {
        if (AStr[i] == '-')
            norm.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    // With DecSep ',' the text "+1,50" becomes "1.50"; "1.234,5" stops at the full stop and is
    // refused below.
    for (; i < e; ++i) {
        const char c = AStr[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            norm.push_back(c);
            ++mantissaDigits;
        } else if (c == DecSep && !separatorSeen) {
            norm.push_back('.');
            separatorSeen = true;
        } else {
            break;
        }
    }
    // Refuses an empty text, a lone sign and a lone separator, while ",5" and "5," pass.
    if (mantissaDigits == 0)
        return false;
    if (i < e && (AStr[i] == 'e' || AStr[i] == 'E')) {
        norm.push_back('e');
        ++i;
        if (i < e && (AStr[i] == '+' || AStr[i] == '-'))
            norm.push_back(AStr[i++]);
        int expDigits = 0;
        for (; i < e && std::isdigit(static_cast<unsigned char>(AStr[i])); ++i, ++expDigits)
            norm.push_back(AStr[i]);
        if (expDigits == 0)
            return false;
    }
    if (i != e)
        return false;
    double v = 0.0;
    const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    // A value beyond the range of double, such as 1e999, fails here through res.ec.
    if (res.ec != std::errc() || res.ptr != norm.data() + norm.size() || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}

TkemStrToFloatConverter::TkemStrToFloatConverter() : TkemStrToFloatConverter(UserLocaleDecimalSeparator())
{}

TkemStrToFloatConverter::TkemStrToFloatConverter(char LocaleDecSep) : FLocaleDecSep(LocaleDecSep)
{}

TkemStrToFloatConverter::~TkemStrToFloatConverter()
{
    DoneConvert();
}

// Called before any conversion, this keeps the locale separator from being adopted, so Convert
// starts with '.'.
void TkemStrToFloatConverter::DoneConvert()
{
    FFirstConvert = false;
}

double TkemStrToFloatConverter::Convert(const std::string& AStr)
{
    if (FFirstConvert) {
        FTargetDecSep = FLocaleDecSep;
        FFirstConvert = false;
    }
    FError = false;
    double v = 0.0;
    if (TryTextToFloat(AStr, FTargetDecSep, v))
        return v;
    // The switch outlasts this call: after "1.5" is read with ',' in use, later texts try '.'
    // first.
    FTargetDecSep = FTargetDecSep == ',' ? '.' : ',';
    if (TryTextToFloat(AStr, FTargetDecSep, v))
        return v;
    FError = true;
    return FDefaultValue;
}

} // namespace glacimo
