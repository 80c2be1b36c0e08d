// The standard units: published conversions, function units (temperatures,
// Julian dates) and registration by several threads at first use.

#include "base/ConversionRegistry.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/StandardUnits.h"
#include "base/ThreadUnitSelection.h"

#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace glacimo {
namespace {

// One conversion, with the value in the unit `from` and the expected result in the unit `to`.
// Units are named by description together with their family.
struct ConversionCase {
    const char* family;
    const char* from;
    const char* to;
    double value;
    double expected;
};

// Definitions: SI brochure (prefixes, the day), NIST SP 811 (inch, foot,
// pound, gallons, BTU_th), the solver's rounded conventions (BTU, TR, psi).
const ConversionCase kConversions[] = {
    {"Temperature", "Reaumur", "degree Celsius", 80, 100},
    {"Temperature", "Kelvin", "degree Celsius", 273.15, 0},
    {"Temperature", "degree Celsius", "Kelvin", 25, 298.15},
    {"Temperature", "degree Fahrenheit", "degree Celsius", 212, 100},
    {"Temperature", "degree Rankine", "Kelvin", 491.67, 273.15},
    {"Temperature", "Kelvin", "degree Fahrenheit", 0, -459.67},
    {"Temperature difference", "degree Fahrenheit", "Kelvin", 9, 5},
    {"Time", "Years", "Days", 1, 365.25},
    {"Time", "Hours", "Seconds", 1, 3600},
    {"Time", "Julian date", "DateTime", 2415018.5, 0},
    {"Time", "DateTime", "Julian date", 0, 2415018.5},
    {"Time", "Modified julian date", "Julian date", 0, 2400000.5},
    {"Pressure", "Bar", "Pascal", 1, 100000},
    {"Pressure", "Atmosphere standard", "Bar", 1, 1.01325},
    {"Pressure", "Pound-force per square inch", "Pascal", 1, 6894.757},
    {"Pressure", "Torr", "Millimeter of mercury", 1, 1},
    {"Distance", "Inches", "Millimeters", 1, 25.4},
    {"Distance", "Miles", "Feet", 1, 5280},
    {"Area", "Acres", "Square meters", 1, 4046.8564224},
    {"Volume", "Fluid gallons", "Liters", 1, 3.785411784},
    {"Volume", "UK gallons", "Liters", 1, 4.54609},
    {"Volume", "Kiloliters", "Cubic meters", 1, 1},
    {"Mass", "Pounds", "Kilograms", 1, 0.45359237},
    {"Mass", "Tonnes", "Kilograms", 1, 1000},
    {"Energy", "Kilowatt hour", "Joule", 1, 3.6e6},
    {"Energy", "British thermal unit th", "Joule", 1, 1054.35},
    {"Heat flow rate", "Ton of refrigeration", "Watt", 1, 3516.853},
    {"Heat flow rate", "British thermal unit per hour", "Watt", 1, 0.2930711},
    {"Power", "Horsepower metric", "Watt", 1, 735.4988},
    {"Specific enthalpy", "Kilojoule per kilogram", "Joule per kilogram", 1, 1000},
    {"Specific heat capacity", "Calorie th per gram kelvin", "Joule per kilogram kelvin", 1, 4184},
    {"Viscosity, dynamic", "Centipoise", "Pascal second", 1, 1e-3},
    {"Mass flow", "Kilogram per hour", "Kilogram per second", 3600, 1},
    {"Volume flow", "Cubic meter per second", "Cubic meter per hour", 1, 3600},
    {"Velocity", "Kilometer per hour", "Meter per second", 36, 10},
    {"Rotational speed", "Revolution per minute", "Radian per second", 60, 2 * M_PI},
    {"Density", "Gram per cubic centimeter", "Kilogram per cubic meter", 1, 1000},
    {"Specific volume", "Liter per kilogram", "Cubic meter per kilogram", 1000, 1},
};

// Looks up both units by description and converts there and back, so a wrong factor and a
// mismatched inverse both show up.
TEST(StandardUnitsTest, ConvertsPublishedDefinitions)
{
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.from + " -> " + c.to);
        const double result =
            ConvertValue(c.value, StandardConvType(c.family, c.from), StandardConvType(c.family, c.to));
        // The tolerance is relative for large results and absolute below 1. For 1 bar, 100000 Pa
        // may be off by 1e-4, while an expected 0, as for 273.15 K in °C, may be off by 1e-9; a
        // purely relative tolerance would allow nothing there.
        EXPECT_NEAR(result, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected)));
        // Every conversion inverts.
        const double back = ConvertValue(result, StandardConvType(c.family, c.to), StandardConvType(c.family, c.from));
        // Scaled by the starting value this time, since that is the size of the number being
        // recovered.
        EXPECT_NEAR(back, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)));
    }
}

// Symbols are compared character by character, spelling included, so any change to a displayed
// unit text fails here.
TEST(StandardUnitsTest, GivesDisplaySymbols)
{
    struct Case {
        const char* family;
        const char* unit;
        const char* symbol;
    };
    const Case cases[] = {
        {"Temperature", "degree Celsius", "°C"},
        {"Distance", "Angstroms", "Å"},
        {"Pressure", "Bar", "bar"},
        {"Volume flow", "Cubic meter per hour", "m^3/h"},
        {"Time", "Fortnights", "fourthnight"},
        {"Temperature", "Reaumur", "Re"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(ConvTypeUnitStr(StandardConvType(c.family, c.unit), false), c.symbol);
    }
}

// The limit follows from the offset in the table above: DateTime 0 is Julian date 2415018.5, so
// 1721425.5 becomes day -693593. One day earlier, 1721424.5, is refused. The conversion goes to
// Days, which shows that the check belongs to reading the Julian unit and not only to a DateTime
// target.
TEST(StandardUnitsTest, RefusesJulianDatesOutsideTheCalendar)
{
    const TConvType julian = StandardConvType("Time", "Julian date");
    const TConvType days = StandardConvType("Time", "Days");
    // Julian date 0 lies in 4713 BC, before the year 1.
    EXPECT_EQ(test::ErrorMessage<EConversionError>([&] { ConvertValue(0, julian, days); }),
              "0.000000 Julian cannot be represented as a DateTime");
    // 1 January 0001 is the first day that converts.
    EXPECT_NO_THROW(ConvertValue(1721425.5, julian, days));
    EXPECT_THROW(ConvertValue(1721424.5, julian, days), EConversionError);
}

// Repeated calls must leave the numbering alone: Temperature is still family 5, and Revolution per
// minute still has the number StandardUnitCount.
TEST(StandardUnitsTest, RegistersOnlyOnce)
{
    RegisterStandardUnits();
    RegisterStandardUnits();
    TConvFamily temperature = 0;
    ASSERT_TRUE(FindConvFamilyByDescription("Temperature", temperature));
    EXPECT_EQ(temperature, 5);
    EXPECT_EQ(StandardConvType("Rotational speed", "Revolution per minute"), StandardUnitCount);
}

// Several threads set up their units at the very first use in the process.
// None may convert before the registration is complete. Runs in a process of
// its own (death-test machinery), so that this really is the first use.
int ConvertFromManyThreadsAtFirstUse()
{
    // Looking up a family tells whether units were registered before. If so, the race can no
    // longer be tested, and the separate code 2 keeps that apart from 1, a failed conversion.
    TConvFamily any = 0;
    if (FindConvFamilyByDescription("Distance", any))
        return 2; // not a first use
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Capturing the counters by reference is sound because the threads are joined before this
        // function returns.
        threads.emplace_back([&] {
            // A spinning barrier: no thread goes on until all 8 have counted themselves in, so
            // that their calls to InitThreadUnits overlap as much as possible. Without it the
            // first thread could finish registering before the last one had started.
            ++ready;
            while (ready.load() < kThreads)
                std::this_thread::yield();
            InitThreadUnits();
            // The comparisons are exact, so a conversion that is off by a rounding error counts as
            // a failure too. The last one asks for the unit numbered StandardUnitCount, which a
            // thread let through too early could fail to find.
            const bool ok = TemperatureFromSI(273.15) == 0 && PressureFromSI(1e5) == 1 && VolumeFlowFromSI(1) == 3600 &&
                            AreaFromSI(2) == 2 &&
                            ConvertValue(80, StandardConvType("Temperature", "Reaumur"),
                                         StandardConvType("Temperature", "degree Celsius")) == 100 &&
                            StandardConvType("Rotational speed", "Revolution per minute") == StandardUnitCount;
            // Results are counted instead of asserted, because only the exit code travels from
            // this process to the test.
            if (!ok)
                ++failures;
        });
    }
    for (std::thread& t : threads)
        t.join();
    // The count is final here, since every thread has been joined.
    return failures.load() == 0 ? 0 : 1;
}

TEST(StandardUnitsFirstUseDeathTest, ThreadsConvertingAtFirstUseSeeEveryUnit)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The threadsafe style starts the test binary again for the child. A child merely forked from
    // this process would inherit units that earlier tests had registered, and the function would
    // return 2.
    EXPECT_EXIT(std::exit(ConvertFromManyThreadsAtFirstUse()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace glacimo
