/*
 * Checks the functions that turn quantities into text for display and texts back into ids. An SI
 * value is converted to the unit system, formatted with the precision and format chosen for that
 * system and quantity, and joined with a unit or symbol freed of its markup. Other tests cover the
 * lookup by name and the rounding of a range to even display values. Results come back as return
 * values or through reference arguments, and nothing is kept between calls.
 */
#include "foundation/units/QuantityText.h"

#include "foundation/units/Quantity.h"

#include "support/QStringPrinter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ORVEK::Units;

// UNKNOWN_QUANTITY has a label of its own, but ids outside the enumeration give an empty text, as
// do PRESSURE_GAUGE and CURRENT.
TEST(QuantityText, LabelsOfTheQuantities)
{
    EXPECT_EQ(quantity_label(METRIC, TEMPERATURE), "temperature");
    EXPECT_EQ(quantity_label(SI, TIME_MINUTES), "time");
    EXPECT_EQ(quantity_label(SI, UNKNOWN_QUANTITY), "unknown quantity");
    EXPECT_EQ(quantity_label(SI, PRESSURE_GAUGE), "");
    EXPECT_EQ(quantity_label(SI, CURRENT), "");
    EXPECT_EQ(quantity_label(SI, static_cast<quantity_types>(36)), "");
    EXPECT_EQ(quantity_label(SI, static_cast<quantity_types>(-1)), "");
}

// Where no special format is set, the result is precision -1 with 'g'. That still counts as
// success, even for UNKNOWN_UNIT_SYSTEM.
TEST(QuantityText, NumberFormatPerSystem)
{
    struct Case {
        unit_systems system;
        quantity_types id;
        int precision;
        char format;
    };
    const Case cases[] = {
        {METRIC, PRESSURE, 1, 'f'},
        {IMPERIAL, PRESSURE, 0, 'f'},
        {METRIC, DENSITY, 5, 'f'},
        {IMPERIAL, DENSITY, 4, 'f'},
        {METRIC, NONE, 2, 'f'},
        {METRIC, ROTATIONS_PER_MINUTE, 0, 'f'},
        {IMPERIAL, SPECIFIC_ENTROPY, 4, 's'},
        {METRIC, MASS, -1, 'g'},
        {IMPERIAL, THERMAL_ENERGY, -1, 'g'},
        {METRIC, SPECIFIC_ENTHALPY, 1, 'f'},
        {IMPERIAL, SPECIFIC_ENTHALPY, 4, 's'},
        {SI, PRESSURE, -1, 'g'},
        {UNKNOWN_UNIT_SYSTEM, PRESSURE, -1, 'g'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", quantity " << c.id);
        // Start values that no case expects, so an argument left unwritten is noticed.
        int precision = 99;
        char format = 'x';
        EXPECT_TRUE(quantity_format(c.system, c.id, precision, format));
        EXPECT_EQ(precision, c.precision);
        EXPECT_EQ(format, c.format);
    }
}

// Format 's' counts significant figures and keeps trailing zeros, so 0.12 with three figures reads
// 0.120. The decimals follow from the rounded value: 0.099996 rounds up to 0.1 and needs three,
// not the four its first digit suggests. Digits before the point are not cut, so 1234.5 gives
// 1235. Conversion noise such as -1.1e-13 becomes a zero without a minus sign, while 2e-9 is kept.
TEST(QuantityText, NumbersWithSignificantFiguresAndWithoutConversionNoise)
{
    struct Case {
        double value;
        int precision;
        char format;
        const char* text;
    };
    const Case cases[] = {
        {0.21549, 3, 's', "0.215"},
        {0.086123, 3, 's', "0.0861"},
        {0.12, 3, 's', "0.120"},
        {0.099996, 3, 's', "0.100"},
        {12.345, 3, 's', "12.3"},
        {-0.0645, 3, 's', "-0.0645"},
        {1234.5, 3, 's', "1235"},
        {0.0, 3, 's', "0.00"},
        // 0 F converted to kelvin and back.
        {-1.1368683772161603e-13, 3, 'g', "0"},
        {-1.1368683772161603e-13, 1, 'f', "0.0"},
        {2e-9, 3, 'g', "2e-09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.precision << c.format);
        EXPECT_EQ(number_text(c.value, c.precision, c.format), QString::fromLatin1(c.text));
    }
    // Imperial enthalpies and entropies of a refrigerant cycle, four
    // significant figures: 150 and 450 kJ/kg, 1.0 and 1.8 kJ/kg/K.
    EXPECT_EQ(value_text(IMPERIAL, SPECIFIC_ENTHALPY, 150e3), "0.06449");
    // 450000 / (1055.06 x 1000 x 2.20462) is about 0.19346, so four figures need four decimals
    // here and five for the smaller value above.
    EXPECT_EQ(value_text(IMPERIAL, SPECIFIC_ENTHALPY, 450e3), "0.1935");
    EXPECT_EQ(value_text(IMPERIAL, SPECIFIC_ENTROPY, 1000.0), "0.0002388");
    EXPECT_EQ(value_text(IMPERIAL, SPECIFIC_ENTROPY, 1800.0), "0.0004299");
    EXPECT_EQ(value_with_unit_text(IMPERIAL, TEMPERATURE, (0.0 + 459.67) * 5.0 / 9.0, 3, 'g'), "0 °F");
}

// Without a precision and format, the ones for the system and quantity apply: 1234567 Pa is
// 12.34567 bar, and one decimal gives 12.3.
TEST(QuantityText, ValuesAndUnits)
{
    EXPECT_EQ(value_text(METRIC, PRESSURE, 1234567.0), "12.3");
    EXPECT_EQ(value_text(METRIC, PRESSURE, 1234567.0, 3, 'g'), "12.3");
    EXPECT_EQ(value_text(SI, PRESSURE, 101325.0), "101325");
    EXPECT_EQ(value_text(IMPERIAL, TEMPERATURE, 273.15), "32.0");
    EXPECT_EQ(value_with_unit_text(METRIC, TEMPERATURE, 293.15), "20.0 °C");
    // The space before the unit stays even if the unit is empty.
    EXPECT_EQ(value_with_unit_text(SI, VAPOUR_QUALITY, 0.5), "0.5 ");
    EXPECT_EQ(unit_text(IMPERIAL, TEMPERATURE_DIFFERENCE), "°F");
    EXPECT_EQ(unit_text(SI, VOLUME_FLOW_RATE), "m3/s");
    EXPECT_EQ(unit_text(METRIC, TEMPERATURE), "°C");
    EXPECT_EQ(symbol_and_unit_text(METRIC, TEMPERATURE), "T [°C]");
    EXPECT_EQ(symbol_and_unit_text(SI, SPECIFIC_HEAT_CAPACITY), "cp [J/kg/K]");
}

// Enumerator name, display name and description are all accepted, but only as the whole text in
// the same case. An empty text matches nothing.
TEST(QuantityText, UnitSystemsByAnyOfTheirTexts)
{
    EXPECT_EQ(unit_system_by_name("METRIC"), METRIC);
    EXPECT_EQ(unit_system_by_name("C, bar, kWh units"), METRIC);
    EXPECT_EQ(unit_system_by_name("The SI-based system, but with Celsius, bar and kWh."), METRIC);
    EXPECT_EQ(unit_system_by_name("Imperial/US units"), IMPERIAL);
    EXPECT_EQ(unit_system_by_name(""), UNKNOWN_UNIT_SYSTEM);
    EXPECT_EQ(unit_system_by_name("metric"), UNKNOWN_UNIT_SYSTEM);
}

// Compares whole texts, so TEMPERATURE_DIFFERENCE is not taken for TEMPERATURE. The lower-case
// text that quantity_label returns for a temperature is not among the accepted ones.
TEST(QuantityText, QuantitiesByAnyOfTheirTexts)
{
    EXPECT_EQ(quantity_by_name("TEMPERATURE"), TEMPERATURE);
    EXPECT_EQ(quantity_by_name("Temperature"), TEMPERATURE);
    EXPECT_EQ(quantity_by_name("<i>T</i>"), TEMPERATURE);
    EXPECT_EQ(quantity_by_name("TEMPERATURE_DIFFERENCE"), TEMPERATURE_DIFFERENCE);
    // Three time quantities share their texts: the lowest id wins.
    EXPECT_EQ(quantity_by_name("Time"), TIME_SECONDS);
    EXPECT_EQ(quantity_by_name("<i>t</i>"), TIME_SECONDS);
    EXPECT_EQ(quantity_by_name("TIME_HOURS"), TIME_HOURS);
    EXPECT_EQ(quantity_by_name("temperature"), UNKNOWN_QUANTITY);
    EXPECT_EQ(quantity_by_name("UNKNOWN_QUANTITY"), UNKNOWN_QUANTITY);
    // Some quantities have an empty formula symbol, which an empty search text must not match.
    EXPECT_EQ(quantity_by_name(""), UNKNOWN_QUANTITY);
}

// The start is rounded up and the end down, so the new range stays within the old one. Limits and
// step go in and come out in SI units. The step converts as a difference: 3.3 K is 3.3 C, without
// the 273.15 offset.
TEST(QuantityText, RoundRangeInDisplayUnits)
{
    struct Case {
        unit_systems system;
        quantity_types id;
        double start, end, step;
        double rounded_start, rounded_end, rounded_step;
    };
    const Case cases[] = {
        // -23.15 to 46.85 C by 3.3 K becomes -23 to 46 C by 3 K.
        {METRIC, TEMPERATURE, 250.0, 320.0, 3.3, 250.15, 319.15, 3.0},
        // 253.15 K converts to just above -20 C and rounds up to -19 C.
        {METRIC, TEMPERATURE, 253.15, 320.0, 3.3, 254.15, 319.15, 3.0},
        // 1.234 to 87.6 bar by 17 bar: step 20 bar, ends to whole tens.
        {METRIC, PRESSURE, 1.234e5, 87.6e5, 17e5, 10e5, 80e5, 20e5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", quantity " << c.id << ", start " << c.start);
        // Copies, because round_range overwrites its arguments and the case is still needed for
        // the comparison.
        double start = c.start, end = c.end, step = c.step;
        EXPECT_TRUE(round_range(c.system, c.id, start, end, step));
        EXPECT_NEAR(start, c.rounded_start, 1e-12 * c.rounded_start);
        EXPECT_NEAR(end, c.rounded_end, 1e-12 * c.rounded_end);
        // Scaled by the end of the range, not by the step: about 3e-10 for a step of 3 K.
        EXPECT_NEAR(step, c.rounded_step, 1e-12 * c.rounded_end);
    }
}

// A zero or NaN step, or a limit that is not finite, gives false. The three arguments must then be
// untouched, so a caller can go on with its own range.
TEST(QuantityText, RoundRangeLeavesARangeWithoutScaleAsItIs)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double start, end, step;
    };
    const Case cases[] = {
        {nan, nan, 1.0}, {250.0, 320.0, 0.0}, {250.0, inf, 3.3}, {250.0, 320.0, nan}, {-inf, 320.0, 3.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " by " << c.step);
        double start = c.start, end = c.end, step = c.step;
        EXPECT_FALSE(round_range(METRIC, TEMPERATURE, start, end, step));
        // NaN is unequal to itself, so a plain comparison would fail for a NaN that was rightly
        // left alone.
        const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
        EXPECT_TRUE(same(start, c.start));
        EXPECT_TRUE(same(end, c.end));
        EXPECT_TRUE(same(step, c.step));
    }
}

// Unit symbols and labels are written as markup; most need no markup at all
// and are taken as written. Every one of them, in every unit system, reads as
// the markup renderer gives it, in the languages the program speaks too.
TEST(QuantityText, UnitTextsReadAsTheirMarkupRenders)
{
    // The reference for the comparison: Qt parses the markup and returns what a reader would see,
    // so m<sup>3</sup>/h becomes m3/h.
    const auto rendered = [](const QString& html) {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    };
    for (const unit_systems system : {SI, METRIC, IMPERIAL}) {
        // Runs up to and including UNKNOWN_QUANTITY, whose symbol is empty, so the empty unit is
        // compared as well.
        for (int id = NONE; id <= UNKNOWN_QUANTITY; ++id) {
            const auto quantity_id = static_cast<quantity_types>(id);
            const QString symbol = QString::fromStdString(make_quantity(system, quantity_id)->html_symbol());
            EXPECT_EQ(unit_text(system, quantity_id), rendered(symbol)) << "system " << system << ", quantity " << id;
        }
    }
}
