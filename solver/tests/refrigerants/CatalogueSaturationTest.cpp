// Catalogue-wide checks of the saturation lines and the caloric reference:
// the dew pressure at the published normal boiling points, and the
// saturated liquid at 273.15 K, 200 kJ/kg and 1 kJ/(kg K) without a
// reference state.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo {
namespace {

// Published normal boiling points (K) of the members with a dew-pressure
// equation. R152a is left out: its two-constant vapour pressure is about 4 %
// off at its boiling point.
TEST(CatalogueSaturation, DewPressureAtTheNormalBoilingPoint)
{
    const struct {
        const char* number;
        double Tb;
    } cases[] = {
        {"R11", 296.86},   {"R12", 243.40},   {"R13", 191.67},        {"R14", 145.10},     {"R21", 282.01},
        {"R22", 232.34},   {"R23", 191.13},   {"R113", 320.74},       {"R114", 276.74},    {"RC318", 267.17},
        {"R123", 300.97},  {"R134a", 247.08}, {"R717", 239.82},       {"R718", 373.12},    {"R32", 221.50},
        {"R600", 272.66},  {"R601", 309.21},  {"R1233zd(E)", 291.41}, {"R1234yf", 243.67}, {"R1234ze(E)", 254.18},
        {"R170", 184.57},  {"R290", 231.04},  {"R600a", 261.40},      {"R740", 87.30},     {"R1150", 169.38},
        {"R1270", 225.53}, {"R728", 77.355},  {"R732", 90.19},        {"R50", 111.67},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        TRefrigerantWrapper wrapper;
        wrapper.SetRNumber(c.number);
        ASSERT_FALSE(wrapper.Error());
        EXPECT_NEAR(wrapper.PDewT(c.Tb), 101325.0, 0.02 * 101325.0);
    }
}

TEST(CatalogueSaturation, SaturatedLiquidAtTheReferencePoint)
{
    for (const char* number : {"R11",   "R12",   "R13",  "R21",  "R22",  "R23",   "R114",  "R500",  "RC318", "R123",
                               "R134a", "R152a", "R717", "R170", "R290", "R600a", "R1150", "R1270", "R401A", "R408A"}) {
        SCOPED_TRACE(number);
        TRefrigerantWrapper wrapper;
        wrapper.SetRNumber(number);
        ASSERT_FALSE(wrapper.Error());
        EXPECT_NEAR(wrapper.HBubT(273.15, -1), 200000.0, 0.002 * 200000.0);
        EXPECT_NEAR(wrapper.SBubT(273.15, -1), 1000.0, 0.002 * 1000.0);
    }
}

} // namespace
} // namespace glacimo
