/*
 * Pins the texts that the look-up tables give for error codes, phases, equation types and fitting
 * types, together with the size of two of these tables, so adding or renaming an entry there means
 * updating the numbers and strings here.
 */
#include "vaprix/Enumerations.h"

#include <gtest/gtest.h>

namespace {

TEST(Enumerations, IdentifierTexts)
{
    EXPECT_EQ(VAPRIX::ErrCodesNames.size(), 10u);
    EXPECT_EQ(VAPRIX::ErrCodesNames.at(VAPRIX::errVapourNotAvailable).first, "errVapourNotAvailable");
    EXPECT_EQ(VAPRIX::ErrCodesNames.at(VAPRIX::noError).second, "no error occurred");
    for (const auto& entry : VAPRIX::ErrCodesNames) {
        // Among the error codes only noError carries a description.
        if (entry.first != VAPRIX::noError) {
            EXPECT_TRUE(entry.second.second.empty()) << entry.second.first;
        }
    }
    EXPECT_EQ(VAPRIX::PhaseNames.at(VAPRIX::twophase).first, "two-phase");
    EXPECT_EQ(VAPRIX::PhaseNames.at(VAPRIX::critical).second, "critical isochore line");
    EXPECT_EQ(VAPRIX::PhaseNames.size(), 8u);
    EXPECT_TRUE(VAPRIX::EquationTypeNames.at(VAPRIX::UNKNOWN_EQUATION_TYPE).second.empty());
    EXPECT_EQ(VAPRIX::EquationTypeNames.at(VAPRIX::MARTIN_HOU_EOS).second, "Martin-Hou EoS");
    EXPECT_TRUE(VAPRIX::FittingTypeNames.at(VAPRIX::UNKNOWN_FITTING_TYPE).second.empty());
    EXPECT_EQ(VAPRIX::FittingTypeNames.at(VAPRIX::FIT_BND).first, "FIT_BND");
}

} // namespace
