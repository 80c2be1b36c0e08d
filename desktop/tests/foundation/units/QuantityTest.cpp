/*
 * Checks the quantity objects that make_quantity creates for a unit system and a quantity id. Such
 * an object converts between SI and display values, names its unit in plain and HTML form, and can
 * hold a value. The tests go from a table of known conversions over round trips for the known ids
 * to the plain object returned for unknown ones. Conversions depend on system and id, not on the
 * stored value, which matters for is_valid alone.
 */
#include "foundation/units/Quantity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ORVEK::Units;

namespace {

// One expected conversion, read both ways: from_si must turn si into display, and to_si must lead
// back. For metric THERMAL_ENERGY, 7200000 J / 3600000 gives 2 kWh. For imperial THERMAL_POWER,
// 1055.06 / 3.6 is about 293.07 W, which is 1 kBTU/h.
struct ConversionCase {
    unit_systems system;
    quantity_types id;
    // Must not be zero, because the tolerance for the way back is a fraction of it.
    double si;
    double display;
    const char* plain;
    const char* html;
};

// Display values and units of the three systems; the imperial temperature is
// 273.15 x 9 / 5 - 459.67 evaluated left to right in double precision.
const ConversionCase conversion_cases[] = {
    {METRIC, TEMPERATURE, 273.15, 0.0, "C", "&deg;C"},
    {IMPERIAL, TEMPERATURE, 273.15, 31.999999999999943, "F", "&deg;F"},
    {IMPERIAL, TEMPERATURE_DIFFERENCE, 5.0, 9.0, "F", "&deg;F"},
    {SI, VAPOUR_QUALITY, 0.25, 0.25, "", ""},
    {METRIC, VAPOUR_QUALITY, 0.25, 25.0, "%", "%"},
    {IMPERIAL, VAPOUR_QUALITY, 0.25, 25.0, "%", "%"},
    {METRIC, DENSITY, 1000.0, 1.0, "kg/l", "kg/l"},
    {SI, DENSITY, 1000.0, 1000.0, "kg/m3", "kg/m<sup>3</sup>"},
    {IMPERIAL, DENSITY, 1.0, 2.20462 / 3.28084 / 3.28084 / 3.28084, "lb/ft3", "lb/ft<sup>3</sup>"},
    {IMPERIAL, SPECIFIC_ENTHALPY, 1055.06 * 1000, 1 / 2.20462, "kBTU/lb", "kBTU/lb"},
    {METRIC, SPECIFIC_ENTHALPY, 250000.0, 250.0, "kJ/kg", "kJ/kg"},
    {METRIC, SPECIFIC_ENTROPY, 1500.0, 1.5, "kJ/kg/K", "kJ/kg/K"},
    {IMPERIAL, SPECIFIC_ENTROPY, 1055.06 * 1000 * 9 / 5, 1 / 2.20462, "kBTU/lb/F", "kBTU/lb/&deg;F"},
    {METRIC, ENTHALPY, 2000.0, 2.0, "kJ", "kJ"},
    {METRIC, THERMAL_ENERGY, 7200000.0, 2.0, "kWh", "kWh"},
    {METRIC, PRESSURE, 1234567.0, 12.34567, "bar", "bar"},
    {IMPERIAL, PRESSURE_GAUGE, 6894.76, 1.0, "psig", "psig"},
    {IMPERIAL, PRESSURE, 6894.76, 1.0, "psia", "psia"},
    {SI, PRESSURE_GAUGE, 1.0, 1.0, "Pa(g)", "Pa(g)"},
    {IMPERIAL, THERMAL_POWER, 1055.06 / 3.6, 1.0, "kBTU/h", "kBTU/h"},
    {IMPERIAL, ELECTRICAL_POWER, 1000.0, 1.0, "kW", "kW"},
    {METRIC, MASS_FLOW_RATE, 0.5, 500.0, "g/s", "g/s"},
    {METRIC, VOLUME_FLOW_RATE, 1.0, 3600.0, "m3/h", "m<sup>3</sup>/h"},
    {IMPERIAL, ROTATIONAL_SPEED, 50.0, 3000.0, "rpm", "rpm"},
    {SI, TIME_HOURS, 7200.0, 2.0, "h", "h"},
    {IMPERIAL, VELOCITY, 3.0, 3.0, "m/s", "m/s"},
};

} // namespace

TEST(Quantity, ConvertsAndNamesUnitsPerSystem)
{
    for (const auto& c : conversion_cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", quantity " << c.id);
        const auto q = make_quantity(c.system, c.id);
        EXPECT_EQ(q->unit_system(), c.system);
        EXPECT_EQ(q->quantity_type(), c.id);
        // Allows a difference of a few units in the last place, whereas the way back gets a
        // relative 1e-12 for the rounding of two conversions.
        EXPECT_DOUBLE_EQ(q->from_si(c.si), c.display);
        EXPECT_NEAR(q->to_si(c.display), c.si, 1e-12 * std::fabs(c.si));
        EXPECT_EQ(q->symbol(), c.plain);
        EXPECT_EQ(q->html_symbol(), c.html);
    }
}

// Uses exact equality to fix the order of the arithmetic, since another order could change the
// last digits. The directions are not perfect inverses: 273.15 K gives slightly less than 32 F,
// but 32 F gives exactly 273.15 K.
TEST(Quantity, TemperaturesOfTheOffsetScalesExactly)
{
    EXPECT_EQ(make_quantity(METRIC, TEMPERATURE)->from_si(273.15), 0.0);
    EXPECT_EQ(make_quantity(METRIC, TEMPERATURE)->to_si(0.0), 273.15);
    EXPECT_EQ(make_quantity(IMPERIAL, TEMPERATURE)->from_si(273.15), 31.999999999999943);
    EXPECT_EQ(make_quantity(IMPERIAL, TEMPERATURE)->to_si(32.0), 273.15);
}

// Covers ids 0 to 34, the 35 entries of the registry, so a quantity added there needs a higher
// limit here.
TEST(Quantity, EveryKnownQuantityRoundTripsInEverySystem)
{
    // Includes a negative value, which is why the tolerance is taken from the absolute value.
    const double values[] = {293.15, 1.5e5, 0.75, -40.0};
    for (const unit_systems system : {SI, METRIC, IMPERIAL}) {
        for (int i = 0; i <= 34; ++i) {
            const auto id = static_cast<quantity_types>(i);
            SCOPED_TRACE(testing::Message() << "system " << system << ", quantity " << i);
            const auto q = make_quantity(system, id);
            ASSERT_EQ(q->unit_system(), system);
            ASSERT_EQ(q->quantity_type(), id);
            for (const double x : values)
                EXPECT_NEAR(q->to_si(q->from_si(x)), x, 1e-12 * std::fabs(x));
        }
    }
}

// An unknown system becomes UNKNOWN_UNIT_SYSTEM and keeps the id as given, even 40. With a known
// system, an id outside the list becomes UNKNOWN_QUANTITY instead. Either way the caller gets an
// object, not a null pointer, and its conversions give NaN.
TEST(Quantity, UnknownSystemOrIdGivesAPlainQuantity)
{
    struct Case {
        // Plain integers, so that the table can hold values outside the enumerations; they are
        // cast just before the call.
        int system;
        int id;
        unit_systems expected_system;
        int expected_id;
    };
    const Case cases[] = {
        {3, TEMPERATURE, UNKNOWN_UNIT_SYSTEM, TEMPERATURE},
        {7, TEMPERATURE, UNKNOWN_UNIT_SYSTEM, TEMPERATURE},
        {-1, 40, UNKNOWN_UNIT_SYSTEM, 40},
        {SI, UNKNOWN_QUANTITY, SI, UNKNOWN_QUANTITY},
        {METRIC, 36, METRIC, UNKNOWN_QUANTITY},
        {IMPERIAL, -5, IMPERIAL, UNKNOWN_QUANTITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", id " << c.id);
        const auto q = make_quantity(static_cast<unit_systems>(c.system), static_cast<quantity_types>(c.id));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->unit_system(), c.expected_system);
        EXPECT_EQ(q->quantity_type(), c.expected_id);
        EXPECT_TRUE(std::isnan(q->from_si(300.0)));
        EXPECT_TRUE(std::isnan(q->to_si(300.0)));
        EXPECT_EQ(q->symbol(), "");
        EXPECT_EQ(q->html_symbol(), "");
        // A finite value is not enough here: without a known system and quantity the object stays
        // invalid.
        q->set_value(300.0);
        EXPECT_FALSE(q->is_valid());
    }
}

// Validity follows the latest value and is not kept: a fresh object is invalid, 1e5 makes it valid
// and an infinity of either sign makes it invalid again.
TEST(Quantity, ValidOnceAFiniteValueIsStored)
{
    const auto q = make_quantity(METRIC, PRESSURE);
    EXPECT_FALSE(q->is_valid());
    q->set_value(1e5);
    EXPECT_TRUE(q->is_valid());
    q->set_value(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(q->is_valid());
    q->set_value(-std::numeric_limits<double>::infinity());
    EXPECT_FALSE(q->is_valid());
}

// NONE is a known quantity without a symbol, so an empty text does not by itself mean an unknown
// id.
TEST(Quantity, FormulaSymbolFromTheRegistry)
{
    EXPECT_EQ(make_quantity(METRIC, TEMPERATURE)->formula_symbol(), "<i>T</i>");
    EXPECT_EQ(make_quantity(IMPERIAL, SPECIFIC_HEAT_CAPACITY)->formula_symbol(), "<i>c<sub>p</sub></i>");
    EXPECT_EQ(make_quantity(SI, NONE)->formula_symbol(), "");
    EXPECT_EQ(make_quantity(SI, UNKNOWN_QUANTITY)->formula_symbol(), "");
    EXPECT_EQ(quantity_registry().size(), 35u);
    EXPECT_EQ(unit_system_table().size(), 3u);
}
