#pragma once
//! A set of values of a small enumeration, held as a 32-bit mask in which
//! value n is bit n (the form in which such sets cross the library boundary).

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace glacimo {

template <typename E>
class EnumSet {
    static_assert(std::is_enum<E>::value, "EnumSet holds enumeration values");

public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values)
    {
        for (const E value : values)
            FMask |= Bit(value);
    }

    //! The set of the bits of `mask`.
    static constexpr EnumSet FromMask(std::uint32_t mask)
    {
        EnumSet result;
        result.FMask = mask;
        return result;
    }

    constexpr std::uint32_t Mask() const { return FMask; }
    constexpr bool Empty() const { return FMask == 0; }
    constexpr bool Contains(E value) const { return (FMask & Bit(value)) != 0; }
    constexpr void Include(E value) { FMask |= Bit(value); }
    constexpr void Exclude(E value) { FMask &= ~Bit(value); }

    //! Union.
    constexpr EnumSet operator+(EnumSet other) const { return FromMask(FMask | other.FMask); }
    constexpr EnumSet& operator+=(EnumSet other)
    {
        FMask |= other.FMask;
        return *this;
    }
    //! Difference.
    constexpr EnumSet operator-(EnumSet other) const { return FromMask(FMask & ~other.FMask); }
    //! Intersection.
    constexpr EnumSet operator*(EnumSet other) const { return FromMask(FMask & other.FMask); }
    constexpr bool operator==(EnumSet other) const { return FMask == other.FMask; }
    constexpr bool operator!=(EnumSet other) const { return FMask != other.FMask; }

private:
    static constexpr std::uint32_t Bit(E value) { return std::uint32_t{1} << static_cast<unsigned>(value); }

    std::uint32_t FMask = 0;
};

} // namespace glacimo
