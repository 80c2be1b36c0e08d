#pragma once
//! The value type of late-bound calls: one of a fixed set of automation types.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace comshim {

class Dispatch;
//! A counted reference to an automation object; the object lives while any
//! reference to it does.
using DispatchPtr = std::shared_ptr<Dispatch>;

//! Type tags, numbered as the COM platform numbers them.
enum class VarType : std::uint16_t {
    Empty = 0,
    I2 = 2,
    I4 = 3,
    R8 = 5,
    Bstr = 8,
    Dispatch = 9,
    Bool = 11,
    ArrayR8 = 0x2005, //!< two-dimensional array of doubles
};

//! COM's boolean: true is -1 (all bits set), false is 0.
using VariantBool = std::int16_t;
constexpr VariantBool VARIANT_TRUE = -1;
constexpr VariantBool VARIANT_FALSE = 0;

//! A two-dimensional array of doubles, zero-based in both dimensions and
//! stored row by row. Envelopes travel in a rows x 2 array: point i has its
//! evaporating temperature at (i, 1) and its ordinate (condensing temperature
//! or discharge pressure) at (i, 0).
class SafeArrayR8 {
public:
    SafeArrayR8() = default;
    //! `rows` x `cols` zeros.
    SafeArrayR8(std::size_t rows, std::size_t cols);

    std::size_t rows() const noexcept { return rows_; }
    std::size_t cols() const noexcept { return cols_; }
    //! Element access; out-of-range indices raise ComError(DISP_E_BADINDEX).
    double& at(std::size_t row, std::size_t col);
    double at(std::size_t row, std::size_t col) const;

    bool operator==(const SafeArrayR8& other) const noexcept;

private:
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
    std::vector<double> values_;
};

//! One automation value.
//!
//! The typed accessors convert among the numeric types I2, I4, R8 and BOOL as
//! the COM platform does (doubles round half to even; a value that does not fit
//! raises ComError(DISP_E_OVERFLOW); BOOL converts to -1 / 0 and any non-zero
//! number to true; Empty reads as 0, false, an empty text or a null object).
//! Texts, objects and arrays are otherwise never converted: asking for them
//! from another type, or for a number from them, raises
//! ComError(DISP_E_TYPEMISMATCH).
class Variant {
public:
    //! Empty (VT_EMPTY).
    Variant() = default;
    Variant(std::int16_t value);
    Variant(std::int32_t value);
    Variant(double value);
    //! Stored as VARIANT_TRUE / VARIANT_FALSE.
    Variant(bool value);
    //! A text (BSTR), narrow UTF-8 on this platform.
    Variant(std::string value);
    Variant(const char* value);
    //! An object reference (may be null: VT_DISPATCH holding no object).
    Variant(DispatchPtr value);
    Variant(SafeArrayR8 value);

    VarType type() const noexcept;
    bool is_empty() const noexcept { return type() == VarType::Empty; }

    std::int16_t as_i2() const;
    std::int32_t as_i4() const;
    double as_r8() const;
    bool as_bool() const;
    //! The raw COM boolean (-1 / 0) of the value converted to BOOL.
    VariantBool as_variant_bool() const;
    const std::string& as_bstr() const;
    //! The object reference; null when the value is a null object.
    DispatchPtr as_object() const;
    const SafeArrayR8& as_array() const;
    SafeArrayR8& as_array();

    //! The value converted to `type` (same rules as the accessors); converting to
    //! Empty gives an empty value.
    Variant converted_to(VarType type) const;

    //! Same type and same value (objects: same object).
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    struct BoolValue {
        VariantBool value;
        bool operator==(const BoolValue& other) const { return value == other.value; }
    };
    std::variant<std::monostate, std::int16_t, std::int32_t, double, BoolValue, std::string, DispatchPtr, SafeArrayR8>
        value_;
};

//! Name of a type tag, for error texts ("I4", "BSTR", ...).
const char* type_name(VarType type) noexcept;

} // namespace comshim
