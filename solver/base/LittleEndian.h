#pragma once
//! Little-endian encoding of the settings file's integers and reals,
//! independent of the host's byte order.

#include <cstdint>
#include <cstring>

namespace glacimo::le {

inline void PutU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutU64(std::uint8_t* p, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t GetU32(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
inline std::uint64_t GetU64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
inline void PutDouble(std::uint8_t* p, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    PutU64(p, bits);
}
inline double GetDouble(const std::uint8_t* p)
{
    const std::uint64_t bits = GetU64(p);
    double v = 0;
    std::memcpy(&v, &bits, 8);
    return v;
}
inline void PutSingle(std::uint8_t* p, float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    PutU32(p, bits);
}
inline float GetSingle(const std::uint8_t* p)
{
    const std::uint32_t bits = GetU32(p);
    float v = 0;
    std::memcpy(&v, &bits, 4);
    return v;
}

//! 80-bit extended real: 64-bit mantissa with explicit integer bit, 15-bit
//! exponent biased by 16383, sign bit.
void PutExtended(std::uint8_t* p, long double v);
long double GetExtended(const std::uint8_t* p);

} // namespace glacimo::le
