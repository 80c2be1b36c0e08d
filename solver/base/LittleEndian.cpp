/*
 * Converts long doubles to and from ten little-endian bytes by arithmetic on the value, so the
 * host's own long double layout never matters. The mantissa goes through the header's 64-bit
 * helpers; sign and exponent share the last two bytes.
 */
#include "base/LittleEndian.h"

#include <cmath>

namespace glacimo::le {

void PutExtended(std::uint8_t* p, long double v)
{
    // signbit also sees the sign of -0.0, which v < 0 would miss.
    const bool negative = std::signbit(v);
    std::uint64_t mantissa = 0;
    int exponent = 0; // biased
    if (std::isnan(v)) {
        exponent = 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(v)) {
        exponent = 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (v != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(v), &e); // |v| = m * 2^e, m in [0.5, 1)
        // m is below 1, so the product stays below 2^64 and fits; m >= 0.5 sets the top bit. For
        // 1.0, m = 0.5 and e = 1 give mantissa 2^63 and exponent 16383.
        mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
        exponent = e - 1 + 16383;
        if (exponent >= 0x7FFF) {
            exponent = 0x7FFF;
            mantissa = 0x8000000000000000ull;
        } else if (exponent <= 0) {
            // Denormals are stored with exponent field 0 but scaled as if it were 1, hence the
            // extra shift; GetExtended mirrors this.
            const int shift = 1 - exponent;
            mantissa = shift >= 64 ? 0 : mantissa >> shift;
            exponent = 0;
        }
    }
    PutU64(p, mantissa);
    const auto top = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
    p[8] = static_cast<std::uint8_t>(top & 0xFF);
    p[9] = static_cast<std::uint8_t>(top >> 8);
}

long double GetExtended(const std::uint8_t* p)
{
    const std::uint64_t mantissa = GetU64(p);
    const unsigned top = p[8] | (static_cast<unsigned>(p[9]) << 8);
    const bool negative = (top & 0x8000) != 0;
    const int exponent = static_cast<int>(top & 0x7FFF);
    long double v = 0;
    if (exponent == 0x7FFF) {
        // The shift drops the explicit integer bit, leaving zero only for infinity.
        v = (mantissa << 1) == 0 ? HUGE_VALL : std::nanl("");
    } else {
        const int e = (exponent == 0 ? 1 : exponent) - 16383 - 63;
        v = std::ldexp(static_cast<long double>(mantissa), e);
    }
    return negative ? -v : v;
}

} // namespace glacimo::le
