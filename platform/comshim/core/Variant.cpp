/*
 * Holds one value of several automation types and converts between them on request, together with
 * the two-dimensional array of doubles it can carry. Numeric reads return the stored value when
 * the type already matches; otherwise integers are reached through as_r8, then rounded and
 * range-checked in integerValue. Empty reads as zero, false, an empty string or a null object, but
 * not as an array. Conversions that are not supported throw a ComError with DISP_E_TYPEMISMATCH,
 * and numbers that do not fit throw DISP_E_OVERFLOW.
 */
#include "comshim/Variant.h"

#include "comshim/ComError.h"

#include <cmath>
#include <limits>

namespace comshim {

namespace {

// These are the index() values of value_, so the order must match the alternatives in its
// declaration; otherwise type() reports the wrong type and as_r8 asks std::get for the wrong
// alternative.
enum Alternative : std::size_t { kEmpty, kI2, kI4, kR8, kBool, kBstr, kDispatch, kArray };

[[noreturn]] void mismatch(VarType from, VarType to)
{
    throw ComError(DISP_E_TYPEMISMATCH,
                   std::string("Type mismatch: cannot convert ") + type_name(from) + " to " + type_name(to) + ".");
}

//! Rounds half to even, as the platform converts doubles to integers.
double roundHalfEven(double value)
{
    // floor rounds towards minus infinity, so fraction lies in [0, 1) for negative values too. On
    // a tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and -2.5, with lower at -3, gives
    // -2.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

//! A number of any numeric alternative (or Empty, which reads as 0) as an
//! integer within [lo, hi].
std::int64_t integerValue(const Variant& v, std::int64_t lo, std::int64_t hi, VarType to)
{
    double number = 0.0;
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::I2:
    case VarType::I4:
    case VarType::Bool:
    case VarType::R8: number = v.as_r8(); break;
    default: mismatch(v.type(), to);
    }
    // This must come before the range check: comparisons with NaN are false, so NaN would pass it
    // and reach the integer cast.
    if (!std::isfinite(number)) {
        throw ComError(DISP_E_OVERFLOW, std::string("Overflow converting to ") + type_name(to) + ".");
    }
    // The range applies to the rounded number. For I2, 32767.4 becomes 32767 and is accepted,
    // while 32767.5 becomes 32768 and overflows. The 16 and 32 bit limits passed in are exact as
    // doubles.
    const double rounded = roundHalfEven(number);
    if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) {
        throw ComError(DISP_E_OVERFLOW, std::string("Overflow converting to ") + type_name(to) + ".");
    }
    return static_cast<std::int64_t>(rounded);
}

const std::string& emptyText()
{
    // Static, because as_bstr returns a reference that must stay valid after the call.
    static const std::string empty;
    return empty;
}

} // namespace

SafeArrayR8::SafeArrayR8(std::size_t rows, std::size_t cols) : rows_(rows), cols_(cols), values_(rows * cols, 0.0)
{}

double& SafeArrayR8::at(std::size_t row, std::size_t col)
{
    // Both indexes are checked separately, since a column that is too large could still land on an
    // element of a later row.
    if (row >= rows_ || col >= cols_) {
        throw ComError(DISP_E_BADINDEX, "Array index (" + std::to_string(row) + ", " + std::to_string(col) +
                                            ") outside " + std::to_string(rows_) + " x " + std::to_string(cols_) + ".");
    }
    // Rows are stored one after another: in a 2 x 3 array, (1, 2) is element 1 * 3 + 2 = 5.
    return values_[row * cols_ + col];
}

double SafeArrayR8::at(std::size_t row, std::size_t col) const
{
    // The cast reuses the bounds check above; the element is returned by value, so no writable
    // reference to a const array gets out.
    return const_cast<SafeArrayR8*>(this)->at(row, col);
}

bool SafeArrayR8::operator==(const SafeArrayR8& other) const noexcept
{
    return rows_ == other.rows_ && cols_ == other.cols_ && values_ == other.values_;
}

Variant::Variant(std::int16_t value) : value_(value)
{}
Variant::Variant(std::int32_t value) : value_(value)
{}
Variant::Variant(double value) : value_(value)
{}
Variant::Variant(bool value) : value_(BoolValue{value ? VARIANT_TRUE : VARIANT_FALSE})
{}
Variant::Variant(std::string value) : value_(std::move(value))
{}
// Without this overload a string literal would pick the bool constructor, as pointers convert to
// bool ahead of std::string. A null pointer becomes an empty string.
Variant::Variant(const char* value) : value_(std::string(value != nullptr ? value : ""))
{}
Variant::Variant(DispatchPtr value) : value_(std::move(value))
{}
Variant::Variant(SafeArrayR8 value) : value_(std::move(value))
{}

VarType Variant::type() const noexcept
{
    switch (value_.index()) {
    case kI2: return VarType::I2;
    case kI4: return VarType::I4;
    case kR8: return VarType::R8;
    case kBool: return VarType::Bool;
    case kBstr: return VarType::Bstr;
    case kDispatch: return VarType::Dispatch;
    case kArray: return VarType::ArrayR8;
    default: return VarType::Empty;
    }
}

std::int16_t Variant::as_i2() const
{
    if (const auto* v = std::get_if<std::int16_t>(&value_))
        return *v;
    // The limits passed in make the narrowing cast lossless.
    return static_cast<std::int16_t>(integerValue(*this, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max(), VarType::I2));
}

std::int32_t Variant::as_i4() const
{
    if (const auto* v = std::get_if<std::int32_t>(&value_))
        return *v;
    return static_cast<std::int32_t>(integerValue(*this, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), VarType::I4));
}

double Variant::as_r8() const
{
    switch (value_.index()) {
    case kEmpty: return 0.0;
    case kI2: return std::get<std::int16_t>(value_);
    case kI4: return std::get<std::int32_t>(value_);
    case kR8: return std::get<double>(value_);
    // Yields the stored VARIANT_TRUE or VARIANT_FALSE as a number, so true does not read as 1 but
    // as the platform's -1.
    case kBool: return std::get<BoolValue>(value_).value;
    default: mismatch(type(), VarType::R8);
    }
}

bool Variant::as_bool() const
{
    switch (value_.index()) {
    case kEmpty: return false;
    case kI2:
    case kI4:
    case kR8:
    // Any nonzero number counts as true, so 0.4 is true here although as_i4 rounds it to 0.
    case kBool: return as_r8() != 0.0;
    default: mismatch(type(), VarType::Bool);
    }
}

VariantBool Variant::as_variant_bool() const
{
    return as_bool() ? VARIANT_TRUE : VARIANT_FALSE;
}

const std::string& Variant::as_bstr() const
{
    // Numbers are not formatted as text; only a string or Empty can be read this way. The
    // reference to a held string lasts only as long as this Variant keeps it.
    if (const auto* v = std::get_if<std::string>(&value_))
        return *v;
    if (is_empty())
        return emptyText();
    mismatch(type(), VarType::Bstr);
}

DispatchPtr Variant::as_object() const
{
    if (const auto* v = std::get_if<DispatchPtr>(&value_))
        return *v;
    if (is_empty())
        return nullptr;
    mismatch(type(), VarType::Dispatch);
}

const SafeArrayR8& Variant::as_array() const
{
    if (const auto* v = std::get_if<SafeArrayR8>(&value_))
        return *v;
    mismatch(type(), VarType::ArrayR8);
}

SafeArrayR8& Variant::as_array()
{
    if (auto* v = std::get_if<SafeArrayR8>(&value_))
        return *v;
    mismatch(type(), VarType::ArrayR8);
}

Variant Variant::converted_to(VarType target) const
{
    // The early return copies the value unchanged, which also makes array to array the only
    // conversion that can yield an array.
    if (target == type())
        return *this;
    switch (target) {
    case VarType::Empty: return Variant();
    case VarType::I2: return Variant(as_i2());
    case VarType::I4: return Variant(as_i4());
    case VarType::R8: return Variant(as_r8());
    case VarType::Bool: return Variant(as_bool());
    case VarType::Bstr: return Variant(as_bstr());
    case VarType::Dispatch: return Variant(as_object());
    case VarType::ArrayR8: return Variant(as_array());
    }
    mismatch(type(), target);
}

bool Variant::operator==(const Variant& other) const
{
    // Values of different types are never equal, even when their numbers agree: I2 1 differs from
    // I4 1. No conversion takes place.
    return value_ == other.value_;
}

const char* type_name(VarType type) noexcept
{
    switch (type) {
    case VarType::Empty: return "EMPTY";
    case VarType::I2: return "I2";
    case VarType::I4: return "I4";
    case VarType::R8: return "R8";
    case VarType::Bstr: return "BSTR";
    case VarType::Dispatch: return "DISPATCH";
    case VarType::Bool: return "BOOL";
    case VarType::ArrayR8: return "R8 ARRAY";
    }
    return "?";
}

} // namespace comshim
