// A booster with parallel compression whose MT stage would fall short of its
// load while flash gas open to the parallel compressors goes through the
// bypass valve: the least volume flow of the parallel compressors (or of
// their next step) lies above the flash gas left for them, so the MT
// compressors take it, at the expense of the MT evaporators. The parallel
// compressors then run on and off on that flash gas, the IT stage says so
// (wPackOnOff), the bypass valve keeps its least share of the flash gas, and
// the MT load is met where the compressors can meet it.
//
// The plants a report named are rows, one of them along its ambient from 30
// to 47.8 C at 0.1 K; a flash-gas share not given (-1) leaves all of the
// flash gas to the bypass valve, so the parallel compressors stay off; and
// plants of the record sweep's fixed draw that fell short of their MT load
// below a warmer point that meets it are checked along their bands at 0.1 K
// by every check of that sweep: no MT stage short below a warmer point that
// meets its load unless its envelope or its discharge limit says why, and
// every balance closed at every level.

#include "AmbientProject.h"
#include "CaseLine.h"
#include "InputRecordChecks.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Share of its load from which a stage meets it.
constexpr double LoadShareMin = 0.99;
//! Step of the ambient bands. Units: K.
constexpr double BandStep_K = 0.1;
//! Flow within which two flows of a balance agree, relative to the flash gas.
constexpr double FlowShareTolerance = 1e-6;
//! The exported booster layout's points of the flash gas: receiver vapour,
//! bypass valve outlet, IT suction; and the MT evaporators' inlet and outlet.
constexpr std::size_t ReceiverVapour = 9;
constexpr std::size_t BypassOut = 10;
constexpr std::size_t ItSuction = 22;
constexpr std::size_t MtEvapIn = 12;
constexpr std::size_t MtEvapOut = 13;

constexpr std::int32_t MtShortWarnings =
    WarningBit(CSOLVER_WARNING_CAP_TOO_LOW) | WarningBit(CSOLVER_WARNING_TC_NOT_FOUND);

// clang-format off
//! At 45 C the MT evaporators got 2,933 W of 18,500 W with the parallel
//! compressor (18 m3/h, fixed speed) at 0 W; from 30 to 47 C the MT share
//! fell from 97 to 1.8 %, and at 47.8 C the parallel compressor ran and the
//! load was met.
const char* const FirstPlant =
    "2 TeLT=231.85 TeMT=261.35 TeAC=281.55 Tinterm=270.55 DTshLT=8.9 DTshLT_add=6.7 DTshMT=12.5 DTshMT_add=2.5 "
    "DTshIT=1.1 DTshIT_add=5.2 PMaxReceiver=5070000 PMaxGasCooler=11120000 PgcFixed=-1 T_tc_min=303.85 "
    "T_sc_max=293.15 T_sc_min=282.95 DTsc=0.4 DT_amb_sc=9.4 DT_amb_tc=4.8 DTltDesupMax=0 TMtHrOut=312.05 "
    "EtaSubcooler=0.75 DTshSubcooler=22.3 DTpinchEcon=2.3 DTshEvi=3.3 TDiscMax=397.85 CU_VarSpeedLt=50.1 "
    "CU_VarSpeedMt=48.3 QeReqMT=18500 QeReqLT=14400 QeReqIT=0.79 MT=1019 LT=3005,3005 IT=2009";
//! At 45.5 C the MT evaporators got 69.5 % of their load with the parallel
//! compressors (a speed-controlled one first) off; at 45.6 C they ran and
//! met it. Its LT stage is short (wCapTooLow) at both.
const char* const SecondPlant =
    "2 TeLT=229.45 TeMT=269.85 TeAC=281.25 Tinterm=276.35 DTshLT=2.3 DTshLT_add=8.2 DTshMT=3.9 DTshMT_add=7.5 "
    "DTshIT=0.5 DTshIT_add=0.6 PMaxReceiver=5940000 PMaxGasCooler=11330000 PgcFixed=-2 T_tc_min=301.95 "
    "T_sc_max=294.85 T_sc_min=287.15 DTsc=5.3 DT_amb_sc=4.1 DT_amb_tc=3.5 DTltDesupMax=3.7 TMtHrOut=-1 "
    "EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=3.4 DTshEvi=6.3 TDiscMax=392.45 CU_VarSpeedLt=37.5 "
    "CU_VarSpeedMt=59.2 QeReqMT=16750 QeReqLT=8300 QeReqIT=0.91 MT=1011 LT=4003 IT=2011,2005,2001";
// clang-format on

//! What a point of a row shows of its stages and of the flash gas.
struct HeldPoint {
    double TambK = 0.0;
    std::int32_t status = -1;
    StageResults lt, mt, it;
    //! The MT evaporators' capacity by the state points. Units: W.
    double mtEvaporators_W = 0.0;
    //! Flash gas: from the receiver, through the bypass valve, into the
    //! parallel compressors. Units: kg/s.
    double vapour = 0.0, bypass = 0.0, parallel = 0.0;
};

std::string Describe(const HeldPoint& p)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "%.2f K: status %d, LT %.1f W [%s], MT %.1f W at %.1f W [%s], MT evaporators %.1f W, IT %.1f W "
                  "at %.1f W [%s], flash gas %.6f kg/s, bypass %.6f kg/s, parallel %.6f kg/s",
                  p.TambK, p.status, p.lt.Qe, example::WarningNames(p.lt.Warnings).c_str(), p.mt.Qe, p.mt.WComp,
                  example::WarningNames(p.mt.Warnings).c_str(), p.mtEvaporators_W, p.it.Qe, p.it.WComp,
                  example::WarningNames(p.it.Warnings).c_str(), p.vapour, p.bypass, p.parallel);
    return text;
}

//! A plant of a case line, calculated point after point in one project.
class CaseLinePlant {
public:
    CaseLinePlant(const SolverClient& S, const std::string& Line)
        : point_(example::ParseCaseLine(Line)),
          project_(S, [this](double ambC) {
              example::ExamplePoint p = point_;
              p.Inputs.Tamb = T0 + ambC;
              return p;
          })
    {}

    bool Created() const { return project_.Created(); }
    const CSolverCycleInputs& Inputs() const { return point_.Inputs; }

    HeldPoint At(double ambC) const
    {
        const AmbientPointResults r = project_.At(ambC);
        HeldPoint p;
        p.TambK = r.point.Inputs.Tamb;
        p.status = r.status;
        p.lt = r.lt;
        p.mt = r.mt;
        p.it = r.it;
        if (r.status != CSOLVER_SUCCESS)
            return p;
        const std::vector<double> m = project_.StatePoints(CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED);
        const std::vector<double> H = project_.StatePoints(CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED);
        p.mtEvaporators_W = m[MtEvapIn] * (H[MtEvapOut] - H[MtEvapIn]);
        p.vapour = m[ReceiverVapour];
        p.bypass = m[BypassOut];
        p.parallel = m[ItSuction];
        return p;
    }

private:
    example::ExamplePoint point_;
    AmbientProject project_;
};

//! A plant a report named, and the ambients it is checked at.
struct ReportedRow {
    const char* name;
    const char* caseLine;
    //! Band of ambients, from and to in °C, at BandStep_K.
    double fromC;
    double toC;
    //! The parallel compressors run on and off at every point of the band.
    bool onOff;
    //! The LT stage is short of its load (its pack too small), and says so.
    bool ltShort;
};

const ReportedRow ReportedRows[] = {
    {"firstPlantAt45C", FirstPlant, 45.0, 45.0, true, false},
    {"firstPlantFrom30To47_8C", FirstPlant, 30.0, 47.8, false, false},
    {"secondPlantBelowTheParallelSwitch", SecondPlant, 45.5, 45.5, true, true},
    {"secondPlantAboveTheParallelSwitch", SecondPlant, 45.6, 45.6, true, true},
};

//! The MT load met, the bypass valve keeping its least share of the flash
//! gas, the parallel compressors on and off where the row says so, the LT
//! stage at its load or short and saying so.
void CheckReportedPoint(const ReportedRow& Row, const CSolverCycleInputs& In, const HeldPoint& p)
{
    SCOPED_TRACE(Describe(p));
    ASSERT_EQ(p.status, CSOLVER_SUCCESS);
    EXPECT_GE(p.mtEvaporators_W, LoadShareMin * In.QeReqMT);
    EXPECT_EQ(p.mt.Warnings & MtShortWarnings, 0);
    // The parallel compressors take at most the share of the flash gas open
    // to them; the bypass valve carries the rest.
    const double share = In.QeReqIT;
    EXPECT_GE(p.bypass, (1.0 - share) * p.vapour - FlowShareTolerance * p.vapour);
    EXPECT_NEAR(p.bypass + p.parallel, p.vapour, FlowShareTolerance * p.vapour);
    if (Row.onOff) {
        EXPECT_GT(p.it.WComp, 0.0);
        EXPECT_GT(p.parallel, 0.0);
        EXPECT_NE(p.it.Warnings & WarningBit(CSOLVER_WARNING_PACK_ON_OFF), 0);
    }
    if (Row.ltShort)
        EXPECT_NE(p.lt.Warnings & WarningBit(CSOLVER_WARNING_CAP_TOO_LOW), 0);
    else
        EXPECT_GE(p.lt.Qe, LoadShareMin * In.QeReqLT);
}

class ParallelHeldOnOff : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_F(ParallelHeldOnOff, ReportedPlantsMeetTheirMtLoad)
{
    for (const ReportedRow& row : ReportedRows) {
        SCOPED_TRACE(row.name);
        const CaseLinePlant plant(S, row.caseLine);
        ASSERT_TRUE(plant.Created());
        const int steps = static_cast<int>(std::lround((row.toC - row.fromC) / BandStep_K));
        for (int k = 0; k <= steps; ++k)
            CheckReportedPoint(row, plant.Inputs(), plant.At(row.fromC + k * BandStep_K));
    }
}

//! A flash-gas share and what the parallel compressors do with it.
struct ShareRow {
    const char* name;
    const char* share;
    bool parallelRuns;
};

// A share of the flash gas not given (-1) makes the least bypass share 1 -
// (-1), clamped to 1: all of the flash gas goes through the bypass valve and
// the parallel compressors stay off, with the MT compressors taking it (about
// 25,366 W). The same plant with all of the flash gas open to them runs them.
TEST_F(ParallelHeldOnOff, AShareNotGivenLeavesAllFlashGasToTheBypassValve)
{
    constexpr double MtPowerWithBypassOnly_W = 25366.0;
    constexpr double MtPowerTolerance = 0.01;
    const ShareRow rows[] = {{"notGiven", "-1", false}, {"allOpen", "1", true}};
    for (const ShareRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string line = std::string("2 QeReqMT=25122 QeReqLT=8374 QeReqIT=") + row.share +
                                 " IT=2001,2001,2013 MT=1031,1021,1027 LT=3005";
        const CaseLinePlant plant(S, line);
        ASSERT_TRUE(plant.Created());
        const HeldPoint p = plant.At(39.0);
        SCOPED_TRACE(Describe(p));
        ASSERT_EQ(p.status, CSOLVER_SUCCESS);
        EXPECT_GE(p.mtEvaporators_W, LoadShareMin * plant.Inputs().QeReqMT);
        if (row.parallelRuns) {
            EXPECT_GT(p.it.WComp, 0.0);
            EXPECT_GT(p.parallel, 0.0);
            continue;
        }
        EXPECT_EQ(p.it.WComp, 0.0);
        EXPECT_EQ(p.it.Qe, 0.0);
        EXPECT_EQ(p.parallel, 0.0);
        EXPECT_NEAR(p.bypass, p.vapour, FlowShareTolerance * p.vapour);
        EXPECT_NEAR(p.mt.WComp, MtPowerWithBypassOnly_W, MtPowerTolerance * MtPowerWithBypassOnly_W);
    }
}

//! A plant of the record sweep's fixed draw (configuration 2, plant Index)
//! and the band of ambients, °C, where its MT stage fell short of its load
//! below a warmer point that met it.
struct DrawnBand {
    std::uint32_t index;
    double fromC;
    double toC;
};

// The MT evaporators got 52 to 96 % of their load at 0.5 K apart, with the
// parallel compressors off or one step short of what the flash gas open to
// them allows, below a warmer point where they met it.
const DrawnBand DrawnBands[] = {{13, 46.0, 47.4},  {27, 41.4, 46.2},  {105, 41.8, 45.6}, {225, 33.1, 36.6},
                                {228, 33.3, 41.1}, {262, 37.6, 40.6}, {305, 46.8, 48.0}};

//! A check of the record sweep that these plants must pass at every point:
//! the balances, the flows and powers of each level, and the MT stage short
//! only where its envelope or its discharge limit says why.
bool MustPass(const std::string& Check)
{
    return Check[0] == '1' || Check[0] == '3' || Check[0] == '4' || Check[0] == '5' ||
           Check == "7 MT stage not short where a warmer point meets its load";
}

TEST_F(ParallelHeldOnOff, DrawnPlantsAreNotShortBelowAWarmerPointThatMeetsTheirMtLoad)
{
    for (const DrawnBand& band : DrawnBands) {
        input_record::DrawnPlant plant = input_record::DrawPlant(BOOSTER_PARALLEL, band.index);
        SCOPED_TRACE("plant " + std::to_string(band.index) + ": " + example::FormatCaseLine(plant.point));
        ASSERT_TRUE(plant.outsideField.empty());
        plant.ambients_K.clear();
        const int steps = static_cast<int>(std::lround((band.toC - band.fromC) / BandStep_K));
        for (int k = 0; k <= steps; ++k)
            plant.ambients_K.push_back(std::round((T0 + band.fromC + k * BandStep_K) * 100.0) / 100.0);
        plant.point.Inputs.Tamb = plant.ambients_K.front();
        input_record::Tallies tallies;
        input_record::CheckPlant(S, plant, tallies);
        for (const auto& [check, t] : tallies.Checks()) {
            if (!MustPass(check))
                continue;
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                                   << ", first: " << (t.examples.empty() ? "" : t.examples.front());
        }
        const auto mt = tallies.Checks().find("7 MT stage not short where a warmer point meets its load");
        EXPECT_TRUE(mt != tallies.Checks().end() && mt->second.checked > 0);
    }
}

} // namespace
} // namespace glacimo::test
