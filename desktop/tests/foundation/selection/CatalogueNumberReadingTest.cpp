// The selection client's reading of a number the server wrote as text: a
// value that is not a finite number is refused and leaves the caller's
// value as it was, so that a damaged catalogue entry never reaches a
// calculation as NaN or infinity.

#include "foundation/selection/WrapperSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
    const char* text;
    bool read;
    double value;
};

//! Kept in the caller's value where a text is refused.
constexpr double kUntouched = 42.5;

// Every spelling strtod takes for a value that is not finite, beside the
// finite values around them that must still read.
const NumberCase kCases[] = {
    {"nan", false, kUntouched},
    {"NaN", false, kUntouched},
    {"-nan", false, kUntouched},
    {"nan(0x1)", false, kUntouched},
    {"inf", false, kUntouched},
    {"-inf", false, kUntouched},
    {"INF", false, kUntouched},
    {"Infinity", false, kUntouched},
    {"-Infinity", false, kUntouched},
    {"1e999", false, kUntouched},
    {"-1e999", false, kUntouched},
    {"", false, kUntouched},
    {"12.75", true, 12.75},
    {"-0.5", true, -0.5},
    {"1.7976931348623157e308", true, 1.7976931348623157e308},
};

} // namespace

TEST(CatalogueNumberReading, RefusesEveryValueThatIsNotFiniteAndLeavesTheValueAlone)
{
    for (const NumberCase& row : kCases) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        double value = kUntouched;
        EXPECT_EQ(QuarryLib::detail::read_number(row.text, value), row.read);
        EXPECT_EQ(value, row.value);
    }
}
