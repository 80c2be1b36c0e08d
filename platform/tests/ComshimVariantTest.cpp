/*
 * Checks the value types that carry arguments and results of late-bound calls: tagged variants,
 * two-dimensional arrays, by-reference arguments, GUIDs and the error class. A Variant converts
 * between numeric types on request, and a conversion it cannot make raises a ComError with an
 * automation code. The codeOf helper turns such an error back into its code, so that failures can
 * be compared like return values.
 */
#include "comshim/ComError.h"
#include "comshim/Dispatch.h"
#include "comshim/Guid.h"
#include "comshim/Variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace comshim;

namespace {

// Gives S_OK when nothing is thrown, so a missing error shows up as a mismatch with the expected
// code. Exceptions of other types pass through and fail the test.
HRESULT codeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ComError& e) {
        return e.hresult();
    }
    return S_OK;
}

} // namespace

TEST(ComshimVariant, ConstructorsTagTheAutomationTypes)
{
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant(std::int16_t{3}).type(), VarType::I2);
    EXPECT_EQ(Variant(3).type(), VarType::I4);
    EXPECT_EQ(Variant(3.0).type(), VarType::R8);
    EXPECT_EQ(Variant(true).type(), VarType::Bool);
    // A character pointer converts to bool more readily than to std::string in overload
    // resolution, so without a constructor of its own a literal would be tagged Bool.
    EXPECT_EQ(Variant("text").type(), VarType::Bstr);
    EXPECT_EQ(Variant(std::string("text")).type(), VarType::Bstr);
    EXPECT_EQ(Variant(DispatchPtr()).type(), VarType::Dispatch);
    EXPECT_EQ(Variant(SafeArrayR8(2, 2)).type(), VarType::ArrayR8);
}

TEST(ComshimVariant, BooleanTrueIsMinusOne)
{
    // Automation's true has all bits set, which reads as -1 in a signed integer; code that
    // compares the number with 1 would miss it.
    EXPECT_EQ(Variant(true).as_variant_bool(), VARIANT_TRUE);
    EXPECT_EQ(Variant(true).as_i4(), -1);
    EXPECT_EQ(Variant(true).as_i2(), -1);
    EXPECT_EQ(Variant(false).as_i4(), 0);
    EXPECT_TRUE(Variant(7).as_bool());
    // The truth value is taken from the double itself: rounded to an integer first, -0.5 would
    // become 0 and read as false.
    EXPECT_TRUE(Variant(-0.5).as_bool());
    EXPECT_FALSE(Variant(0.0).as_bool());
}

TEST(ComshimVariant, NumbersConvertAsOnThePlatform)
{
    struct Case {
        double value;
        std::int32_t i4;
    };
    // Doubles round half to even.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.6, 3}, {-0.4, 0}};
    // Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and
    // 2.6 go to the nearest integer, 2 and 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Variant(c.value).as_i4(), c.i4);
    }
    EXPECT_DOUBLE_EQ(Variant(std::int16_t{-7}).as_r8(), -7.0);
    EXPECT_EQ(Variant(40000).converted_to(VarType::R8), Variant(40000.0));
    EXPECT_EQ(Variant().as_i4(), 0);
    EXPECT_EQ(Variant().as_bstr(), "");
}

TEST(ComshimVariant, OutOfRangeAndWrongTypesRaiseTheirCodes)
{
    // 40000 passes the 16-bit maximum of 32767, and 1e12 the 32-bit maximum of 2147483647. NaN
    // compares false with both limits, so a check written as "below the minimum or above the
    // maximum" would let it through.
    EXPECT_EQ(codeOf([] { Variant(40000).as_i2(); }), DISP_E_OVERFLOW);
    EXPECT_EQ(codeOf([] { Variant(1e12).as_i4(); }), DISP_E_OVERFLOW);
    EXPECT_EQ(codeOf([] { Variant(std::numeric_limits<double>::quiet_NaN()).as_i4(); }), DISP_E_OVERFLOW);
    // Text is not parsed into a number, nor a number written as text, even where the content would
    // allow it.
    EXPECT_EQ(codeOf([] { Variant("12").as_i4(); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(codeOf([] { Variant(12).as_bstr(); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(codeOf([] { Variant(12).as_object(); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(codeOf([] { Variant(1.0).as_array(); }), DISP_E_TYPEMISMATCH);
}

TEST(ComshimVariant, ArrayIsZeroBasedAndBoundsChecked)
{
    SafeArrayR8 a(50, 2);
    EXPECT_EQ(a.rows(), 50u);
    EXPECT_EQ(a.cols(), 2u);
    a.at(49, 1) = 4.5;
    EXPECT_DOUBLE_EQ(a.at(49, 1), 4.5);
    EXPECT_DOUBLE_EQ(a.at(0, 0), 0.0);
    // Each index is checked against its own dimension. With 100 elements in one block, (0, 2)
    // would be offset 2 by rows and (50, 0) offset 50 by columns, so a check on the offset alone
    // would miss one of them.
    EXPECT_EQ(codeOf([&] { a.at(50, 0); }), DISP_E_BADINDEX);
    EXPECT_EQ(codeOf([&] { a.at(0, 2); }), DISP_E_BADINDEX);
}

TEST(ComshimArg, ByReferenceArgumentsKeepTheirType)
{
    Variant status(0);
    Arg ref = byref(status);
    ref.set(Variant(5));
    EXPECT_EQ(status, Variant(5));
    // The target's type is fixed at I4: a 16-bit 5 is refused although it would fit, and the
    // refused writes leave the old value in place.
    EXPECT_EQ(codeOf([&] { ref.set(Variant(std::int16_t{5})); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(codeOf([&] { ref.set(Variant("5")); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(status, Variant(5));

    // An empty variant has no type to keep, so it accepts a value of another type.
    Variant anything;
    byref(anything).set(Variant("text"));
    EXPECT_EQ(anything, Variant("text"));

    Arg byValue(7);
    EXPECT_FALSE(byValue.is_by_ref());
    EXPECT_EQ(byValue.value(), Variant(7));
    EXPECT_EQ(codeOf([&] { byValue.set(Variant(8)); }), DISP_E_TYPEMISMATCH);
}

TEST(ComshimGuid, ParsesAndPrintsTheRegistryForm)
{
    const auto parsed = Guid::parse("{3954bd18-d4f6-388b-9b32-83fbc07e34e9}");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, CLSID_QuarryApi);
    EXPECT_EQ(CLSID_QuarryApiAlt.to_string(), "{4DC71907-BA3A-3BAF-A9BB-26850C0428AD}");
    EXPECT_EQ(Guid::parse("E4DC19B0-FD91-418E-8D1B-0017B9B3D00F"), IID_IQuarryAPI);
    // The last group is one digit short here; in the next case it has the full twelve characters,
    // but X is not a hexadecimal digit.
    EXPECT_FALSE(Guid::parse("{E4DC19B0-FD91-418E-8D1B-0017B9B3D00}").has_value());
    EXPECT_FALSE(Guid::parse("{E4DC19B0-FD91-418E-8D1B-0017B9B3D0XF}").has_value());
    EXPECT_TRUE(GUID_NULL.is_null());
    EXPECT_FALSE(IID_IUnknown.is_null());
}

TEST(ComshimError, CarriesCodeAndTextOrTheCodesDescription)
{
    const ComError own(E_FAIL, "server text");
    EXPECT_EQ(own.hresult(), E_FAIL);
    EXPECT_EQ(own.message(), "server text");
    const ComError described(DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(described.message(), "Member not found.");
    EXPECT_STREQ(described.what(), "Member not found.");
    // A code without a known description still gives a text, with the code in hexadecimal.
    EXPECT_NE(describe_hresult(static_cast<HRESULT>(0x80991234u)).find("0x80991234"), std::string::npos);
}
