#pragma once
//! 128-bit class and interface identifiers, and the ones this system uses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace comshim {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    //! True for the all-zero identifier ("no class").
    bool is_null() const noexcept;
    //! Registry form, upper case with braces: "{3954BD18-D4F6-388B-9B32-83FBC07E34E9}".
    std::string to_string() const;
    //! Parses the registry form, with or without braces, any letter case.
    static std::optional<Guid> parse(const std::string& text);
};

bool operator==(const Guid& a, const Guid& b) noexcept;
bool operator!=(const Guid& a, const Guid& b) noexcept;
bool operator<(const Guid& a, const Guid& b) noexcept;

constexpr Guid GUID_NULL{};
//! {00000000-0000-0000-C000-000000000046}
constexpr Guid IID_IUnknown{0x00000000u, 0x0000u, 0x0000u, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
//! {00020400-0000-0000-C000-000000000046}
constexpr Guid IID_IDispatch{0x00020400u, 0x0000u, 0x0000u, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
//! {00000001-0000-0000-C000-000000000046}
constexpr Guid IID_IClassFactory{0x00000001u, 0x0000u, 0x0000u, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

//! Programmatic identifier of the compressor-selection server.
constexpr const char* QUARRY_PROGID = "QuarryLib.QuarryApi";
//! {3954BD18-D4F6-388B-9B32-83FBC07E34E9}: the server's class id as the desktop program knows it.
constexpr Guid CLSID_QuarryApi{0x3954BD18u, 0xD4F6u, 0x388Bu, {0x9B, 0x32, 0x83, 0xFB, 0xC0, 0x7E, 0x34, 0xE9}};
//! {4DC71907-BA3A-3BAF-A9BB-26850C0428AD}: the server's class id as the solver knows it.
constexpr Guid CLSID_QuarryApiAlt{0x4DC71907u, 0xBA3Au, 0x3BAFu, {0xA9, 0xBB, 0x26, 0x85, 0x0C, 0x04, 0x28, 0xAD}};
//! {E4DC19B0-FD91-418E-8D1B-0017B9B3D00F}: the server object's dispatch interface.
constexpr Guid IID_IQuarryAPI{0xE4DC19B0u, 0xFD91u, 0x418Eu, {0x8D, 0x1B, 0x00, 0x17, 0xB9, 0xB3, 0xD0, 0x0F}};
//! {ED8619BD-112B-4484-BAF9-286DF0BE3971}: the operating conditions.
constexpr Guid IID_IApiOpConditions{0xED8619BDu, 0x112Bu, 0x4484u, {0xBA, 0xF9, 0x28, 0x6D, 0xF0, 0xBE, 0x39, 0x71}};
//! {B9C7BFCF-1F73-4B22-B1F0-217CC8A69A38}: the current compressor.
constexpr Guid IID_ICompressor{0xB9C7BFCFu, 0x1F73u, 0x4B22u, {0xB1, 0xF0, 0x21, 0x7C, 0xC8, 0xA6, 0x9A, 0x38}};
//! {9D9F7975-281D-4D29-82FD-AA8DBCD6F12B}: the current condensing unit.
constexpr Guid IID_ICondensingUnit{0x9D9F7975u, 0x281Du, 0x4D29u, {0x82, 0xFD, 0xAA, 0x8D, 0xBC, 0xD6, 0xF1, 0x2B}};

} // namespace comshim
