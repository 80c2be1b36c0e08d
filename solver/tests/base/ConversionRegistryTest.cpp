// The conversion registry: numbering, duplicate and unknown registrations,
// conversions between families, descriptions and symbols.

#include "base/ConversionRegistry.h"
#include "base/StandardUnits.h"

#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace glacimo {
namespace {

using test::ErrorMessage;

// The registry outlives a single test, while SetUp runs before each one, so registering the
// standard units must be repeatable. Tests that add families use names of their own and compare
// new unit numbers with each other, not with fixed values.
class ConversionRegistryTest : public ::testing::Test {
protected:
    // The standard units come first in every process, so their numbers are fixed.
    void SetUp() override { RegisterStandardUnits(); }

    static TConvType Unit(const char* family, const char* unit) { return StandardConvType(family, unit); }
};

TEST_F(ConversionRegistryTest, NumbersFamiliesAndUnitsFromOneAcrossFamilies)
{
    // Zero is the number of no family, so a lookup that failed to fill it in would show.
    TConvFamily distance = 0;
    ASSERT_TRUE(FindConvFamilyByDescription("Distance", distance));
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(Unit("Distance", "Micromicrons"), 1);
    EXPECT_EQ(Unit("Distance", "Points"), 31);
    // Unit numbers keep counting in the next family.
    EXPECT_EQ(Unit("Area", "Square millimeters"), 32);
    // Numbers start at one and have no gaps, so the last standard unit's number equals the count
    // of units. The same holds for the last family below, which is looked up in mixed case.
    EXPECT_EQ(Unit("Rotational speed", "Revolution per minute"), StandardUnitCount);
    TConvFamily rotation = 0;
    ASSERT_TRUE(FindConvFamilyByDescription("rotational SPEED", rotation));
    EXPECT_EQ(rotation, StandardFamilyCount);
}

TEST_F(ConversionRegistryTest, RefusesAFamilyRegisteredTwice)
{
    // Names are compared without regard to case, but the message repeats the spelling that was
    // passed in.
    EXPECT_EQ(ErrorMessage<EConversionError>([] { RegisterConvFamily("Distance"); }),
              "Conversion family (Distance) already registered");
    EXPECT_EQ(ErrorMessage<EConversionError>([] { RegisterConvFamily("DISTANCE"); }),
              "Conversion family (DISTANCE) already registered");
}

TEST_F(ConversionRegistryTest, RefusesAUnitTwiceInOneFamilyIgnoringCase)
{
    // These names must be new to the process, because a family can be registered only once.
    const TConvFamily a = RegisterConvFamily("Registry test length A");
    const TConvFamily b = RegisterConvFamily("Registry test length B");
    const TConvType meters = RegisterConvType(a, "Meters", "m", 1);
    EXPECT_EQ(ErrorMessage<EConversionError>([&] { RegisterConvType(a, "meters", "m", 1); }),
              "Conversion type (meters) already registered in Registry test length A");
    // The failed registration used no number.
    const TConvType feet = RegisterConvType(a, "Feet", "ft", 0.3048);
    // With meters as n, feet is n + 1 and the meters of family B are n + 2. This holds because
    // nothing else registers units between these calls.
    EXPECT_EQ(feet, meters + 1);
    // The same description in another family is accepted.
    const TConvType metersB = RegisterConvType(b, "Meters", "m", 1);
    EXPECT_EQ(metersB, feet + 1);
    // The factor is the size in the family's base unit: 1 ft is 1 * 0.3048 / 1 m. The next
    // conversion fails although both families measure length, since only the family number counts.
    EXPECT_DOUBLE_EQ(ConvertValue(1, feet, meters), 0.3048);
    EXPECT_THROW(ConvertValue(1, feet, metersB), EConversionError);
}

TEST_F(ConversionRegistryTest, RefusesUnknownFamilyAndZeroFactor)
{
    // An unknown number is shown as eight hexadecimal digits: 300 is 0x12C. The test relies on
    // fewer than 300 families being registered.
    EXPECT_EQ(ErrorMessage<EConversionError>([] { RegisterConvType(300, "Span", "sp", 1); }),
              "Unknown conversion family [$0000012C]");
    const TConvFamily f = RegisterConvFamily("Registry test zero factor");
    const TConvType first = RegisterConvType(f, "Unit one", "u1", 1);
    // A zero factor raises EMathError, unlike the other refusals here, which raise
    // EConversionError. It uses no number either, so the next unit follows the first directly.
    EXPECT_EQ(ErrorMessage<EMathError>([&] { RegisterConvType(f, "Nothing", "n", 0); }),
              "Nothing has a factor of zero");
    EXPECT_EQ(RegisterConvType(f, "Unit two", "u2", 2), first + 1);
}

TEST_F(ConversionRegistryTest, ConvertsWithinAFamilyOnly)
{
    const TConvType bar = Unit("Pressure", "Bar");
    const TConvType pa = Unit("Pressure", "Pascal");
    const TConvType kelvin = Unit("Temperature", "Kelvin");
    EXPECT_DOUBLE_EQ(ConvertValue(1, bar, pa), 100000);
    EXPECT_DOUBLE_EQ(ConvertValue(250000, pa, bar), 2.5);
    EXPECT_EQ(ErrorMessage<EConversionError>([&] { ConvertValue(1, bar, kelvin); }),
              "Incompatible conversion types [Bar, Kelvin]");
    // Number 0 has a description of its own, so the message can name it.
    EXPECT_EQ(ErrorMessage<EConversionError>([&] { ConvertValue(1, 0, bar); }),
              "Incompatible conversion types [Illegal type, Bar]");
    // An unregistered number is described in brackets already, which gives the doubled brackets at
    // the end of the message.
    EXPECT_EQ(ErrorMessage<EConversionError>([&] { ConvertValue(1, bar, 0xFFFF); }),
              "Incompatible conversion types [Bar, [$0000FFFF]]");
}

TEST_F(ConversionRegistryTest, ConvertsCompoundUnits)
{
    // 1 kW/K in W per degree Fahrenheit: 1000 W per 9/5 °F.
    const TConvType kw = Unit("Power", "Kilowatt");
    const TConvType w = Unit("Power", "Watt");
    // The temperature difference family is needed here because a value per degree depends only on
    // the size of the degree, not on where the scale has its zero.
    const TConvType k = Unit("Temperature difference", "Kelvin");
    const TConvType f = Unit("Temperature difference", "degree Fahrenheit");
    // The arguments are the value, then numerator and denominator of the source, then those of the
    // target. A kelvin spans 9/5 °F, so 1000 W/K becomes 1000 * 5 / 9, about 555.56 W per °F.
    EXPECT_NEAR(ConvertCompound(1, kw, k, w, f), 1000 * 5.0 / 9.0, 1e-9);
}

TEST_F(ConversionRegistryTest, ReportsFamilyOfTwoUnits)
{
    const TConvTypeInfo* from = nullptr;
    const TConvTypeInfo* to = nullptr;
    EXPECT_TRUE(SameConvFamily(Unit("Mass", "Pounds"), Unit("Mass", "Grams"), from, to));
    // Must be an assertion, since the pointer is dereferenced next.
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->Description(), "Pounds");
    EXPECT_FALSE(SameConvFamily(Unit("Mass", "Pounds"), Unit("Area", "Acres"), from, to));
    // Number 0 gives a plain false here, where ConvertValue raises an error for it.
    EXPECT_FALSE(SameConvFamily(Unit("Mass", "Pounds"), 0, from, to));
}

TEST_F(ConversionRegistryTest, DescribesNumbers)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The texts are computed while the table is built, before any trace is set. Family 10 can be
    // named by number because the standard families are registered first; 60000 is 0xEA60.
    const Case cases[] = {
        {"illegal type", ConvTypeDescription(0), "Illegal type"},
        {"illegal family", ConvFamilyDescription(0), "Illegal family"},
        {"registered type", ConvTypeDescription(Unit("Pressure", "Bar")), "Bar"},
        {"registered family", ConvFamilyDescription(10), "Pressure"},
        {"unregistered family", ConvFamilyDescription(300), "[$0000012C]"},
        {"unregistered type", ConvTypeDescription(60000), "[$0000EA60]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST_F(ConversionRegistryTest, GivesSymbols)
{
    const TConvType bar = Unit("Pressure", "Bar");
    EXPECT_EQ(ConvTypeUnitStr(bar, false), "bar");
    EXPECT_EQ(ConvTypeUnitStr(bar, true), "[bar]");
    // An unregistered number gives a dash, while entry 0 below gives an empty symbol. The flag
    // only adds the brackets around either.
    EXPECT_EQ(ConvTypeUnitStr(60000, false), "-");
    EXPECT_EQ(ConvTypeUnitStr(60000, true), "[-]");
    // Entry 0 is empty.
    EXPECT_EQ(ConvTypeUnitStr(0, false), "");
    EXPECT_EQ(ConvTypeUnitStr(0, true), "[]");
}

TEST_F(ConversionRegistryTest, FindsInfosAndDescriptions)
{
    const TConvFamilyInfo* family = nullptr;
    EXPECT_FALSE(FindConvFamilyInfo(0, family));
    ASSERT_TRUE(FindConvFamilyInfo(5, family));
    EXPECT_EQ(family->Description(), "Temperature");
    TConvType type = 0;
    EXPECT_TRUE(FindConvTypeByDescription(5, "KELVIN", type));
    // Pascal exists, but in the Pressure family, so the search must keep to the family given. The
    // checks below reuse the number found for KELVIN, so this failed search must leave it alone.
    EXPECT_FALSE(FindConvTypeByDescription(5, "Pascal", type));
    const TConvTypeInfo* info = nullptr;
    ASSERT_TRUE(FindConvTypeInfo(type, info));
    EXPECT_EQ(info->ConvFamily(), 5);
    EXPECT_EQ(info->ConvType(), type);
}

TEST_F(ConversionRegistryTest, RegistersAndConvertsFromSeveralThreadsAtOnce)
{
    // Writers on the family and unit lists race with readers converting: every
    // unit gets its own number and every conversion sees a complete registry.
    constexpr int kThreads = 4;
    constexpr int kUnits = 25;
    const TConvType bar = Unit("Pressure", "Bar");
    const TConvType pa = Unit("Pressure", "Pascal");
    // Both outer vectors get their full size before any thread starts. Each thread then touches
    // only its own element, so the results need no lock.
    std::vector<std::vector<TConvType>> numbers(kThreads);
    std::vector<int> badConversions(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it. Everything else is
        // captured by reference and stays alive until the joins below.
        threads.emplace_back([&, t] {
            // Each thread needs its own family name, as a second registration of the same name
            // raises an error, and an exception leaving a thread would end the process.
            const TConvFamily family = RegisterConvFamily("Registry test concurrent " + std::to_string(t));
            for (int u = 0; u < kUnits; ++u) {
                // The factor starts at 1 because zero is refused.
                numbers[t].push_back(RegisterConvType(family, "Unit " + std::to_string(u), "u", u + 1.0));
                // Misses are counted here and checked on the main thread after the joins.
                if (ConvertValue(1, bar, pa) != 100000)
                    ++badConversions[t];
            }
        });
    }
    // The results may be read only after all threads have finished.
    for (std::thread& t : threads)
        t.join();
    std::vector<TConvType> all;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(badConversions[t], 0);
        // Unit u of a family is u + 1 times the size of unit 0.
        EXPECT_DOUBLE_EQ(ConvertValue(1, numbers[t][kUnits - 1], numbers[t][0]), kUnits);
        all.insert(all.end(), numbers[t].begin(), numbers[t].end());
    }
    // Sorting puts equal numbers side by side, so finding no equal neighbours proves that all 100
    // units got different numbers.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(ConversionRegistryTest, BaseUnitConversionIsAbstract)
{
    // The base class can be created directly, so its missing conversions show up as an error at
    // the call and not when compiling. The object is not registered.
    const TConvTypeInfo base(1, "Abstract unit");
    EXPECT_THROW(base.ToCommon(1), EAbstractError);
    EXPECT_THROW(base.FromCommon(1), EAbstractError);
}

} // namespace
} // namespace glacimo
