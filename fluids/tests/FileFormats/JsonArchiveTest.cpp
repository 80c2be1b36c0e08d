// The JSON parse of the record reader: every double as the writer writes it
// reads back bit for bit, and numbers keep the kinds the reader tells apart.

#include "FileFormats/JsonArchive.h" // first: configures RapidJSON

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives the raw pattern of a double, so that a comparison sees what == hides: 0.0 and -0.0 compare
// equal as doubles but differ in the sign bit. The bytes are copied with memcpy because reading a
// double through an integer pointer is undefined behaviour.
std::uint64_t bits_of(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double from_bits(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

//! Doubles that are hard to convert: powers of two, the ends of the normal
//! and subnormal ranges, halfway cases of earlier conversion faults, and
//! random bit patterns over the whole range.
std::vector<double> hard_doubles()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  2.220446049250313e-16,
                                  0.18446744073709551,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                  9007199254740993.0,
                                  1.7976931348623157e308,
                                  4.9406564584124654e-324,
                                  2.2250738585072011e-308};
    // 2^-1074 is the smallest subnormal and 2^1023 the largest power of two a double holds, so
    // these 2098 values cover every power of two in range.
    for (int e = -1074; e <= 1023; ++e) {
        values.push_back(std::ldexp(1.0, e));
    }
    // The seed is fixed, so each run tests the same values.
    std::mt19937_64 random(51);
    // Counts the values kept, not the draws: with 14 listed values and 2098 powers, 57888 random
    // ones follow.
    while (values.size() < 60000) {
        const double value = from_bits(random());
        // A pattern with all exponent bits set, about one draw in 2048, is an infinity or a NaN
        // and is dropped.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

TEST(JsonNumbers, WrittenDoublesReadBackBitForBit)
{
    const std::vector<double> values = hard_doubles();
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartArray();
    for (const double value : values) {
        writer.Double(value);
    }
    writer.EndArray();

    rapidjson::Document document;
    ASSERT_EQ(VAPRIX::parse_json(text.GetString(), document), "");
    ASSERT_TRUE(document.IsArray());
    // The sizes must agree before the loop, which indexes values by the position in the document.
    ASSERT_EQ(document.Size(), values.size());
    int differing = 0;
    for (rapidjson::SizeType i = 0; i < document.Size(); ++i) {
        // The kind is tested first, since GetDouble may only be called on a number.
        if (!document[i].IsNumber() || bits_of(document[i].GetDouble()) != bits_of(values[i])) {
            ADD_FAILURE() << "element " << i << " written " << values[i];
            // Ends the loop at the eleventh difference, so that a general fault does not flood the
            // log.
            if (++differing > 10) {
                break;
            }
        }
    }
}

TEST(JsonNumbers, KindsOfNumbers)
{
    // is_int means a signed 32-bit integer: -2147483648 still fits, 2147483648 does not. The
    // smallest subnormal is about 4.94e-324, so 2.4e-324 lies below half of it and rounds to zero,
    // while 2.6e-324 rounds up to it.
    struct Case {
        const char* text;
        bool is_int;
        double value;
    };
    const Case cases[] = {
        {"5", true, 5.0},
        {"-0", true, 0.0},
        {"-2147483648", true, -2147483648.0},
        {"2147483648", false, 2147483648.0},
        {"-2147483649", false, -2147483649.0},
        {"18446744073709551615", false, 18446744073709551615.0},
        {"-9223372036854775809", false, -9223372036854775809.0},
        {"123456789012345678901234567890", false, 1.2345678901234568e29},
        {"5.0", false, 5.0},
        {"1e2", false, 100.0},
        {"0e-71", false, 0.0},
        {"1e-400", false, 0.0},
        {"2.4e-324", false, 0.0},
        {"2.6e-324", false, std::numeric_limits<double>::denorm_min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rapidjson::Document document;
        ASSERT_EQ(VAPRIX::parse_json(std::string("[") + c.text + "]", document), "");
        const rapidjson::Value& number = document[0];
        ASSERT_TRUE(number.IsNumber());
        EXPECT_EQ(number.IsInt(), c.is_int);
        // Compares with ==, so the sign of the zero read from "-0" is not checked.
        EXPECT_EQ(number.GetDouble(), c.value);
    }
    for (const char* literal : {"NaN", "Infinity", "-Infinity", "Inf"}) {
        SCOPED_TRACE(literal);
        rapidjson::Document document;
        ASSERT_EQ(VAPRIX::parse_json(std::string("[") + literal + "]", document), "");
        // Checks only that the value is not finite; its sign, or NaN against infinity, is left
        // open.
        EXPECT_FALSE(std::isfinite(document[0].GetDouble()));
    }
}

} // namespace
