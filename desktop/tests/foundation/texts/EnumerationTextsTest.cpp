/*
 * Pins the wording that codes are turned into: job types, solver statuses and warnings, system
 * configurations, unit systems and drawing elements. Each lookup is a free function without state
 * between calls, so the checks can run in any order. Values cast from plain integers test the
 * fallbacks, which differ between functions: some give a fixed sentence, others an empty text.
 * Drawing elements can also be looked up backwards from a text, which is not an exact inverse.
 */
#include "foundation/texts/EnumerationTexts.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// In weather_bin_job the second argument true selects the night job of the bin. A value outside
// the enumeration reads the same as NO_CALC_TYPE.
TEST(EnumerationTexts, JobTypes)
{
    EXPECT_EQ(calcTypeText(WENLO::WEATHER_BIN_0_DAY), "climate data bin 0 conditions (daytime)");
    EXPECT_EQ(calcTypeText(WENLO::weather_bin_job(7, true)), "climate data bin 7 conditions (nighttime)");
    EXPECT_EQ(calcTypeText(WENLO::WEATHER_BIN_12_NIGHT), "climate data bin 12 conditions (nighttime)");
    EXPECT_EQ(calcTypeText(WENLO::CYCLE_CALCULATION), "design conditions");
    EXPECT_EQ(calcTypeText(WENLO::SPECIFIC_CAPACITY), "special conditions");
    EXPECT_EQ(calcTypeText(WENLO::NO_CALC_TYPE), "unknown calculation type");
    EXPECT_EQ(calcTypeText(static_cast<WENLO::calc_types>(-1)), "unknown calculation type");
}

// Status 12 lies inside 0 to 13, the range the binding passes on, yet has no wording of its own
// and reads like -1 and 14. An unknown warning differs by carrying its number in the text.
TEST(EnumerationTexts, SolverStatusesAndWarnings)
{
    EXPECT_EQ(solverErrorText(0), "OK");
    EXPECT_EQ(solverErrorText(7), "Too low gas cooler capacity or condenser capacity.");
    EXPECT_EQ(solverErrorText(12), "Unknown error code received.");
    EXPECT_EQ(solverErrorText(-1), "Unknown error code received.");
    EXPECT_EQ(solverErrorText(14), "Unknown error code received.");
    EXPECT_EQ(solverErrorText(13), "Error in communicating with component data library.");

    EXPECT_EQ(solverWarningText(0), "Too low compressor capacity detected.");
    EXPECT_EQ(solverWarningText(12),
              "Compressor speed changed. Please check requested compressor speed and your operating conditions.");
    EXPECT_EQ(solverWarningText(13), "Unknown cycle solver warning: 13.");
}

// UNKNOWN_UNIT_SYSTEM has a name of its own, whereas a value outside the enumeration gives an
// empty text.
TEST(EnumerationTexts, ConfigurationsAndUnitSystems)
{
    EXPECT_EQ(systemTypeName(COND_UNIT_QVI), "Vantor Corvella");
    EXPECT_EQ(systemTypeName(static_cast<CSolverCycle>(0)), "Unknown cycle type");
    EXPECT_EQ(systemDescriptionHtml(STANDARD_BOOSTER),
              "<p>Short description of the Standard Booster system configuration, 1st paragraph.</p>"
              "<p>Short description of the Standard Booster system configuration, 2nd paragraph.</p>");
    EXPECT_EQ(systemDescriptionHtml(static_cast<CSolverCycle>(6)), "<p>No description available.</p>");
    EXPECT_EQ(unitSystemName(ORVEK::Units::METRIC), "Metric units");
    EXPECT_EQ(unitSystemName(ORVEK::Units::UNKNOWN_UNIT_SYSTEM), "Unknown unit system");
    EXPECT_EQ(unitSystemName(static_cast<ORVEK::Units::unit_systems>(4)), "");
}

// Compressors of one kind have consecutive ids, so SVG_MT1_RECIP + 2 is MT3. SVG_ID_LENGTH still
// has a name, while 51 and -1 give empty texts.
TEST(EnumerationTexts, DrawingElementNamesAndDescriptions)
{
    EXPECT_EQ(diagramElementName(SVG_LT_DISCHARGE_INTHX), "LT desuperheater");
    EXPECT_EQ(diagramElementText(SVG_LT_DISCHARGE_INTHX),
              "The LT discharge passes through a heat exchanger before reaching the MT suction line.");
    EXPECT_EQ(diagramElementText(static_cast<SvgElementId>(SVG_MT1_RECIP + 2)), "reciprocating compressor MT3");
    EXPECT_EQ(diagramElementName(SVG_ID_LENGTH), "Short description");
    EXPECT_EQ(diagramElementName(static_cast<SvgElementId>(51)), "");
    EXPECT_EQ(diagramElementText(static_cast<SvgElementId>(-1)), "");
}

// Searches for each element's name inside the given text and takes the lowest id that fits, so a
// longer text around the name still matches. Upper and lower case count.
TEST(EnumerationTexts, DrawingElementByNameTakesTheFirstNameFound)
{
    // "scroll compressor MT1" (19) occurs in "QVI scroll compressor MT1" (25).
    EXPECT_EQ(diagramElementByName(diagramElementName(SVG_MT1_SCROLL_QVI)), SVG_MT1_SCROLL);
    EXPECT_EQ(diagramElementByName("Scroll compressor MT1"), SVG_NO_ID);
    EXPECT_EQ(diagramElementByName("with a basic cycle inside"), SVG_BASIC_CYCLE);
    EXPECT_EQ(diagramElementByName("invalid ID, not used."), SVG_NO_ID);
    EXPECT_EQ(diagramElementByName("reciprocating compressor LT4"), static_cast<SvgElementId>(SVG_LT1_RECIP + 3));
    // This is the name of SVG_ID_LENGTH, but the search does not offer that entry as a result.
    EXPECT_EQ(diagramElementByName("Short description"), SVG_NO_ID);
}
