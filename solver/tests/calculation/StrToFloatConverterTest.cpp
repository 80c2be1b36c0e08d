/*
 * Checks how text becomes a double when the decimal separator may be a point or a comma. A
 * converter starts with the separator given to its constructor, turns to the other one when the
 * text cannot be read, and carries the separator it ends with into the next conversion, so the
 * order of calls on one object matters.
 */
#include "calculation/convert/StrToFloatConverter.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo {
namespace {

struct SepCase {
    char localeSep;
    std::string text;
    double value;
    bool error;
    char sepAfter;
};

// One conversion on a fresh converter: the separator it ends with tells
// whether it had to switch.
TEST(StrToFloatConverter, FirstConversionUnderEachLocale)
{
    // A text that neither separator can read still leaves the converter switched: "abc" starts at
    // '.' and ends at ','. A second separator, a thousands group, an exponent without digits, an
    // overflow such as 1e999 and "nan" all count as failures.
    const SepCase cases[] = {
        {'.', "2.5", 2.5, false, '.'},
        {'.', "1,5", 1.5, false, ','},
        {',', "1,5", 1.5, false, ','},
        {',', "2.5", 2.5, false, '.'},
        {'.', "  -3.25e2 ", -325.0, false, '.'},
        {'.', "+7", 7.0, false, '.'},
        {'.', "12", 12.0, false, '.'},
        {'.', ".5", 0.5, false, '.'},
        {'.', "abc", 0.0, true, ','},
        {',', "", 0.0, true, '.'},
        {'.', "1.5.2", 0.0, true, ','},
        {'.', "1,000.5", 0.0, true, ','},
        {'.', "1e", 0.0, true, ','},
        {'.', "1e999", 0.0, true, ','},
        {'.', "nan", 0.0, true, ','},
    };
    for (const SepCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.localeSep) + " '" + c.text + "'");
        TkemStrToFloatConverter conv(c.localeSep);
        EXPECT_DOUBLE_EQ(conv.Convert(c.text), c.value);
        EXPECT_EQ(conv.Error(), c.error);
        EXPECT_EQ(conv.TargetDecSep(), c.sepAfter);
    }
}

TEST(StrToFloatConverter, KeepsTheSeparatorThatWorkedAndSwitchesBack)
{
    TkemStrToFloatConverter conv('.');
    EXPECT_DOUBLE_EQ(conv.Convert("1,5"), 1.5);
    EXPECT_EQ(conv.TargetDecSep(), ',');
    // Integers read with either separator: the comma stays.
    EXPECT_DOUBLE_EQ(conv.Convert("3"), 3.0);
    EXPECT_EQ(conv.TargetDecSep(), ',');
    // The comma is current here, so 2.5 can only be read by switching back to the point.
    EXPECT_DOUBLE_EQ(conv.Convert("2.5"), 2.5);
    EXPECT_FALSE(conv.Error());
    EXPECT_EQ(conv.TargetDecSep(), '.');
}

TEST(StrToFloatConverter, FailureReturnsTheDefaultValueAndClearsOnSuccess)
{
    TkemStrToFloatConverter conv(',');
    conv.SetDefaultValue(-1.0);
    EXPECT_DOUBLE_EQ(conv.Convert("no number"), -1.0);
    EXPECT_TRUE(conv.Error());
    EXPECT_EQ(conv.TargetDecSep(), '.'); // switched once
    EXPECT_DOUBLE_EQ(conv.Convert("4.75"), 4.75);
    EXPECT_FALSE(conv.Error());
}

} // namespace
} // namespace glacimo
