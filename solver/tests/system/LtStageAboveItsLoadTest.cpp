// LT compressors that cannot come down to their load say so: in the
// injection systems, an LT stage whose compressors
// run throughout (two running steps, or at full capacity where its own
// calculation falls short) and give the LT evaporators more than 101 % of
// the LT load on the liquid the balance gives them carries
// wFixedCapNotRespected, on the LT stage and not on the MT stage.

#include "InjectionDraws.h"

#include <gtest/gtest.h>

namespace glacimo::test {
namespace {

constexpr std::int32_t WarnFixedCapNotRespected = 1 << CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED;
//! Share of the LT load beyond which the LT stage says that it runs above it.
constexpr double LtLoadExcess = 0.01;

// Points drawn over configuration 3 where the LT stage stays above its
// load: LT compressors of two or three running steps, with and without an AC
// load, and the LT suction heat exchanger, which subcools the liquid of every
// evaporator in the balance.
// clang-format off
const ReportedInjectionPoint LtAboveItsLoad[] = {
    {"3 Tamb=296.82 QeReqMT=31700 QeReqLT=16900 MT=6007,6001,6005 LT=4003,4007,3001 EtaSubcooler=0.64 QeReqIT=13500 "
     "TeAC=283.15 IT=2005", TAVRIN_QVI_ECO, 296.82, 31.7e3, 16.9e3, {6007, 6001, 6005}, {4003, 4007, 3001}, 0.64, 0.0,
     13.5e3, 283.15, {2005}},
    {"3 Tamb=308.15 QeReqMT=37700 QeReqLT=4100 MT=6001,6003 LT=4003,4003,3007 EtaSubcooler=0.61 QeReqIT=20200 "
     "TeAC=280.6 IT=2015", TAVRIN_QVI_ECO, 308.15, 37.7e3, 4.1e3, {6001, 6003}, {4003, 4003, 3007}, 0.61, 0.0, 20.2e3,
     280.6, {2015}},
};

// Flash-tank points where the LT stage once stayed above its load: the LT
// compressors come down to it once the balance's receiver liquid and the
// corrected load are taken together.
const ReportedInjectionPoint FlashTankLtAtItsLoad[] = {
    {"4 Tamb=303.15 QeReqMT=27200 QeReqLT=9700 MT=5005,5003 LT=4007,4003 EtaSubcooler=0.55", TAVRIN_QVI_FLASHTANK,
     303.15, 27.2e3, 9.7e3, {5005, 5003}, {4007, 4003}, 0.55},
    {"4 Tamb=303.15 QeReqMT=24600 QeReqLT=10600 MT=5001 LT=3001,4003 EtaSubcooler=0.48", TAVRIN_QVI_FLASHTANK,
     303.15, 24.6e3, 10.6e3, {5001}, {3001, 4003}, 0.48},
    {"4 Tamb=303.15 QeReqMT=13800 QeReqLT=14400 MT=5007,5003,5007 LT=3004,4003,4003 EtaSubcooler=0.53",
     TAVRIN_QVI_FLASHTANK, 303.15, 13.8e3, 14.4e3, {5007, 5003, 5007}, {3004, 4003, 4003}, 0.53},
    {"4 Tamb=313.15 QeReqMT=23300 QeReqLT=13600 MT=5003 LT=3001,4011,4003 EtaSubcooler=0.37", TAVRIN_QVI_FLASHTANK,
     313.15, 23.3e3, 13.6e3, {5003}, {3001, 4011, 4003}, 0.37},
};
// clang-format on

TEST(LtStageAboveItsLoad, SaysThatItsCompressorsCannotComeDown)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    CalculateEach(S, LtAboveItsLoad, [&S](std::int32_t id, const example::ExamplePoint& p) {
        const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, p.Cycle == TAVRIN_QVI_ECO);
        ASSERT_EQ(l.stLt, CSOLVER_SUCCESS);
        // The point is one where the LT stage stays above its load...
        ASSERT_GT(l.lt.Qe, (1.0 + LtLoadExcess) * p.Inputs.QeReqLT);
        // ...and says so where the caller reads the LT stage.
        EXPECT_NE(l.lt.Warnings & WarnFixedCapNotRespected, 0)
            << "LT stage at " << l.lt.Qe << " W of " << p.Inputs.QeReqLT << " W, warnings "
            << example::WarningNames(l.lt.Warnings);
        EXPECT_EQ(l.mt.Warnings & WarnFixedCapNotRespected, 0) << example::WarningNames(l.mt.Warnings);
    });
}

TEST(LtStageAboveItsLoad, FlashTankCompressorsComeDownToTheirLoad)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    CalculateEach(S, FlashTankLtAtItsLoad, [&S](std::int32_t id, const example::ExamplePoint& p) {
        const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, false);
        ASSERT_EQ(l.stLt, CSOLVER_SUCCESS);
        EXPECT_NEAR(l.lt.Qe, p.Inputs.QeReqLT, LtLoadExcess * p.Inputs.QeReqLT)
            << "warnings " << example::WarningNames(l.lt.Warnings);
        EXPECT_EQ(l.lt.Warnings & WarnFixedCapNotRespected, 0) << example::WarningNames(l.lt.Warnings);
    });
}

} // namespace
} // namespace glacimo::test
