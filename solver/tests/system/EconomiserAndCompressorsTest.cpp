// The economiser and the compressors as energy balances, through the exports,
// at every result level: the economiser's main stream (gas-cooler outlet 5 to
// the high-pressure valve 6) loses what its injection stream (16 to 17) gains
// and is never heated, wherever the gas-cooler outlet is too cold for the
// injection side to take heat from it; every stage's compressors turn their
// power, less the heat their shells give off, into their flows' enthalpy
// rise, and no stage reports a negative shell heat. On the points reported
// and on plants drawn at random over configurations 1 to 4 with every field
// of the record that shapes the cycle drawn within the window's ranges,
// mostly at cold ambients.

#include "BalanceSheets.h"
#include "InjectionDraws.h"
#include "RecordDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Share of the load (LT, MT and AC) within which the economiser's two
//! streams and each stage's compressors balance in energy; share of the
//! compressors' flow within which they balance in mass.
constexpr double BalanceTolerance = 5e-3;
//! The main stream counts as heated when it leaves warmer than this. Units: J/kg.
constexpr double HeatedTolerance_Jkg = 1.0;
//! The economiser's liquid may leave this much below its pinch. Units: K.
constexpr double PinchTolerance_K = 0.01;

//! The load a point's balances are measured against, W: the LT and MT loads
//! and the AC load where the configuration has an AC stage.
double LoadOf(const example::ExamplePoint& P)
{
    const double ac = record_draws::HasAcStage(P.Cycle) ? std::max(P.Inputs.QeReqIT, 0.0) : 0.0;
    return std::max(P.Inputs.QeReqLT, 0.0) + std::max(P.Inputs.QeReqMT, 0.0) + ac;
}

//! Failures of one check, and the first few of them.
struct Tally {
    int checked = 0;
    int failed = 0;
    std::set<std::string> points;
    std::vector<std::string> examples;
};

class EconomiserAndCompressors : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    std::map<std::string, Tally> tallies;

    void Check(const std::string& Name, bool Ok, const std::string& At, const std::string& Figures)
    {
        Tally& t = tallies[Name];
        ++t.checked;
        if (Ok)
            return;
        ++t.failed;
        t.points.insert(At.substr(0, At.rfind(", level")));
        if (t.examples.size() < 4)
            t.examples.push_back(At + ": " + Figures);
    }

    //! Every level of the point P, calculated in project Id, named At.
    void CheckLevels(std::int32_t Id, const example::ExamplePoint& P, const std::string& At);

    //! Every check's failures, with its first examples.
    void ExpectNoFailures() const
    {
        for (const auto& [name, t] : tallies) {
            std::string examples;
            for (const std::string& e : t.examples)
                examples += "\n  " + e;
            EXPECT_EQ(t.failed, 0) << name << ": " << t.failed << " of " << t.checked << " levels fail, at "
                                   << t.points.size() << " points" << examples;
        }
    }

    //! Calculates the point P in a project of its own and checks it.
    void CalculateAndCheck(const example::ExamplePoint& P, const std::string& At)
    {
        const std::int32_t id = S.Create(P);
        ASSERT_GE(id, 0);
        const std::int32_t status = S.Calculate(id, P.Inputs);
        if (status == CSOLVER_SUCCESS)
            CheckLevels(id, P, At);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
};

void EconomiserAndCompressors::CheckLevels(std::int32_t Id, const example::ExamplePoint& P, const std::string& At)
{
    const bool booster = P.Cycle == STANDARD_BOOSTER || P.Cycle == BOOSTER_PARALLEL;
    const bool hasIt = P.Cycle != TAVRIN_QVI_FLASHTANK;
    const double load = LoadOf(P);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const std::string at = At + ", level " + std::to_string(level);
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        if (!l.pointsRead)
            continue;
        const ExportedPoints& H = l.r.H;
        const ExportedPoints& m = l.r.m;

        const struct {
            const char* stage;
            const StageResults& results;
            bool present;
        } stages[] = {{"LT", l.lt, true}, {"MT", l.mt, true}, {"IT", l.it, hasIt}};
        for (const auto& s : stages) {
            if (!s.present)
                continue;
            std::ostringstream f;
            f << s.stage << " QComp " << s.results.QComp << " W, WComp " << s.results.WComp << " W, warnings "
              << example::WarningNames(s.results.Warnings);
            Check("no negative shell heat", !(s.results.QComp < 0.0), at, f.str());
        }

        // A level without flow at the MT suction has no cycle whose nodes
        // could balance (a stage that cannot run, said by its warnings).
        const bool cycle = m[CSOLVER_POINT_SUCTION] > 0.0;
        const std::vector<Node> nodes = booster ? BoosterNodes(l.r, P.Cycle == BOOSTER_PARALLEL) : TwoStageNodes(l.r);
        for (const Node& n : nodes) {
            if (!cycle || n.name.find("compressors") == std::string::npos)
                continue;
            const double flow = LargestFlow(n, m);
            const double dm = MassImbalance(n, m);
            const double dE = EnergyImbalance(n, H, m);
            std::ostringstream f;
            f << n.name << ": mass " << dm << " kg/s of " << flow << " kg/s, energy " << dE << " W of a load of "
              << load << " W, shaft LT " << l.r.shaftLT_W << " W, MT " << l.r.shaftMT_W << " W, IT " << l.r.shaftIT_W
              << " W";
            Check("compressors' mass", std::fabs(dm) <= BalanceTolerance * flow + 1e-9, at, f.str());
            Check("compressors' power less shell heat is their flows' enthalpy rise",
                  std::fabs(dE) <= BalanceTolerance * load, at, f.str());
        }

        if (P.Cycle == TAVRIN_QVI_ECO && m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0) {
            const double gain =
                m[CSOLVER_POINT_ECON_INJ_IN] > 0.0
                    ? m[CSOLVER_POINT_ECON_INJ_IN] * (H[CSOLVER_POINT_ECON_INJ_OUT] - H[CSOLVER_POINT_ECON_INJ_IN])
                    : 0.0;
            const double loss =
                m[CSOLVER_POINT_HP_VALVE_IN] * (H[CSOLVER_POINT_GAS_COOLER_OUT] - H[CSOLVER_POINT_HP_VALVE_IN]);
            std::ostringstream f;
            f << "injection stream gains " << gain << " W, main stream loses " << loss << " W (h5 "
              << H[CSOLVER_POINT_GAS_COOLER_OUT] << ", h6 " << H[CSOLVER_POINT_HP_VALVE_IN] << " J/kg, T5 "
              << l.T[CSOLVER_POINT_GAS_COOLER_OUT] << " K, injection side at " << l.T[CSOLVER_POINT_ECON_INJ_IN]
              << " K), load " << load << " W";
            Check("economiser: the main stream loses what the injection stream gains",
                  std::fabs(gain - loss) <= BalanceTolerance * load, at, f.str());
            Check("economiser: the main stream is never heated",
                  !(H[CSOLVER_POINT_HP_VALVE_IN] > H[CSOLVER_POINT_GAS_COOLER_OUT] + HeatedTolerance_Jkg), at, f.str());
            // Heat passes from the main stream to the evaporating branch only
            // down to the branch's saturation temperature plus the pinch: at
            // the upper and lower levels, each one operating state (the
            // weighted level's temperatures lie between two of them).
            if (level != CSOLVER_LEVEL_WEIGHTED && m[CSOLVER_POINT_ECON_INJ_IN] > 0.0) {
                std::ostringstream fp;
                fp << f.str() << ", T6 " << l.T[CSOLVER_POINT_HP_VALVE_IN] << " K, pinch " << P.Inputs.DTpinchEcon
                   << " K";
                Check("economiser: the liquid leaves no colder than the pinch allows",
                      l.T[CSOLVER_POINT_HP_VALVE_IN] >=
                          l.T[CSOLVER_POINT_ECON_INJ_IN] + P.Inputs.DTpinchEcon - PinchTolerance_K,
                      at, fp.str());
            }
        }
    }
}

//! Points reported: the economiser making heat where the gas-cooler outlet is
//! colder than its injection side can take heat from (a subcritical outlet
//! at -10 °C; a fixed 90.1 bar at 4 °C), and at the window's widest pinch
//! and narrowest pinch with its highest injection superheat; configuration
//! 4's MT compressors 1.6 kW apart from their flows' enthalpy rise at the
//! upper level; and MT compressors whose gas-cooler pressure falls below
//! their suction pressure at a cold ambient (the lowest condensing
//! temperature below the MT evaporating temperature), which showed -600 W
//! of power and -30 W of shell heat.
const char* const ReportedPoints[] = {
    "3 TeLT=236.65 TeMT=264.45 TeAC=276.55 Tinterm=272.75 DTshLT=7.5 DTshLT_add=4.5 DTshMT=7.6 DTshMT_add=2.2 "
    "DTshIT=10.6 DTshIT_add=0.2 PMaxReceiver=5030000 PMaxGasCooler=12170000 PgcFixed=-1 T_tc_min=297.75 "
    "T_sc_max=293.35 T_sc_min=282.25 DTsc=2 DT_amb_sc=7 DT_amb_tc=1.9 DTltDesupMax=0 TMtHrOut=296.65 "
    "EtaSubcooler=0 DTshSubcooler=2 DTpinchEcon=4.9 DTshEvi=10.3 TDiscMax=392.85 CU_VarSpeedLt=64 "
    "CU_VarSpeedMt=30.1 QeReqMT=19750 QeReqLT=8550 QeReqIT=20600 Tamb=263.151 MT=6005 LT=4009,3001,4001 "
    "IT=2011,2011,2011",
    "3 TeLT=247.15 TeMT=267.55 TeAC=278.45 Tinterm=271.15 DTshLT=5.2 DTshLT_add=7.1 DTshMT=7.3 DTshMT_add=8.5 "
    "DTshIT=4.1 DTshIT_add=4.4 PMaxReceiver=5040000 PMaxGasCooler=11700000 PgcFixed=9010000 T_tc_min=295.65 "
    "T_sc_max=295.65 T_sc_min=281.45 DTsc=0.8 DT_amb_sc=8 DT_amb_tc=3.6 DTltDesupMax=15.9 TMtHrOut=-1 "
    "EtaSubcooler=0 DTshSubcooler=1 DTpinchEcon=3.9 DTshEvi=6.8 TDiscMax=399.25 CU_VarSpeedLt=44.7 "
    "CU_VarSpeedMt=62 QeReqMT=11000 QeReqLT=3280 QeReqIT=0 Tamb=277.05 MT=6005 LT=3003",
    "3 DTpinchEcon=15",
    "3 DTpinchEcon=15 Tamb=263.15",
    "3 DTpinchEcon=0 DTshEvi=15 Tamb=263.15",
    "4 TeLT=229.55 TeMT=270.15 TeAC=274.15 Tinterm=269.75 DTshLT=2.4 DTshLT_add=4.5 DTshMT=14.3 DTshMT_add=6.8 "
    "DTshIT=6.7 DTshIT_add=8.3 PMaxReceiver=5920000 PMaxGasCooler=11740000 PgcFixed=9860000 T_tc_min=299.15 "
    "T_sc_max=298.15 T_sc_min=282.95 DTsc=3.6 DT_amb_sc=9.6 DT_amb_tc=2.4 DTltDesupMax=21.5 TMtHrOut=314.15 "
    "EtaSubcooler=0.79 DTshSubcooler=18.5 DTpinchEcon=7.3 DTshEvi=5.6 TDiscMax=417.85 CU_VarSpeedLt=36.1 "
    "CU_VarSpeedMt=35 QeReqMT=19750 QeReqLT=8700 QeReqIT=0 Tamb=265.55 MT=5001 LT=4003,4001,3001",
    "3 TeMT=269.65 T_sc_min=269.45 DTsc=2.8 Tamb=258.65",
    "4 TeMT=270.75 T_sc_min=268.35 DTsc=1.8 Tamb=259.05",
};

//! Pinches beyond the window's 15 K that the exports may take (or refuse as
//! bad input): where taken, the economiser balances as well. At 40 K it
//! was 3.4 kW out of balance at the weighted level and 4.7 kW at the upper.
const char* const PinchesBeyondTheWindow[] = {"3 DTpinchEcon=40", "3 DTpinchEcon=25 Tamb=263.15"};

TEST_F(EconomiserAndCompressors, ReportedPointsBalance)
{
    for (const char* line : ReportedPoints) {
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        CheckLevels(id, p, line);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    for (const char* line : PinchesBeyondTheWindow) {
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        const std::int32_t status = S.Calculate(id, p.Inputs);
        EXPECT_TRUE(status == CSOLVER_SUCCESS || status == CSOLVER_UNEXPECTED_ERROR) << "status " << status;
        if (status == CSOLVER_SUCCESS)
            CheckLevels(id, p, line);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    ExpectNoFailures();
}

//! A plant whose AC stage runs: the economiser's branch cools the whole flow
//! on its way to the high-pressure valve, the MT compressors' suction flow
//! and the AC stage's flow alike (both pass the economiser), so the branch
//! may take as much as cools all of it to the pinch. Sized on the suction
//! flow alone, the branch is cut short where the AC stage runs: the liquid
//! reaches the receiver warmer (303.4 K), more flash gas goes round to the
//! MT compressors, and they draw 15,882 W for the same loads, while every
//! balance still closes. (Its heat recovery, at the pressure the law sets,
//! leaves the gas cooler's outlet to the law: the figures are those of the
//! plant without it. Taking the outlet down to the air plus the condensing
//! approach, heat recovery once made the MT compressors draw 13,985 W, the
//! liquid reaching the valve at 296.72 K.)
struct BranchCase {
    const char* line;
    double mtPower_W;
    double valveInlet_K;
};

const BranchCase BranchServesSuctionAndAcFlows[] = {
    {"3 TeLT=238.55 TeMT=261.45 TeAC=282.35 Tinterm=277.65 DTshLT=13.3 DTshLT_add=0.4 DTshMT=0.7 DTshMT_add=9.7 "
     "DTshIT=3.9 DTshIT_add=8.6 PMaxReceiver=5450000 PMaxGasCooler=12850000 PgcFixed=-2 T_tc_min=298.75 "
     "T_sc_max=293.95 T_sc_min=287.45 DTsc=5.3 DT_amb_sc=7 DT_amb_tc=2.2 DTltDesupMax=18.8 TMtHrOut=311.75 "
     "EtaSubcooler=0 DTshSubcooler=26 DTpinchEcon=3.3 DTshEvi=7.9 TDiscMax=422.95 CU_VarSpeedLt=49.8 "
     "CU_VarSpeedMt=41.5 QeReqMT=10750 QeReqLT=6240 QeReqIT=19100 Tamb=315.15 MT=6001 LT=4005 IT=2007,2009,2003",
     14526.3, 298.09},
};
//! Within these the MT power and the liquid at the high-pressure valve stay
//! as the branch serving both flows gives them (units: share, K).
constexpr double BranchPowerTolerance = 2e-3;
constexpr double BranchLiquidTolerance_K = 0.05;

TEST_F(EconomiserAndCompressors, BranchServesTheSuctionAndTheAcFlows)
{
    for (const BranchCase& c : BranchServesSuctionAndAcFlows) {
        SCOPED_TRACE(c.line);
        const example::ExamplePoint p = example::ParseCaseLine(c.line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
        ASSERT_TRUE(l.pointsRead);
        // The AC stage runs and its flow passes the economiser with the
        // suction flow: the main stream is the gas-cooler flow less the branch.
        ASSERT_GT(l.r.m[CSOLVER_POINT_AC_EVAP_IN], 0.0);
        ASSERT_GT(l.r.m[CSOLVER_POINT_ECON_INJ_IN], 0.0);
        EXPECT_NEAR(l.r.m[CSOLVER_POINT_HP_VALVE_IN],
                    l.r.m[CSOLVER_POINT_GAS_COOLER_OUT] - l.r.m[CSOLVER_POINT_ECON_INJ_IN], 1e-9);
        EXPECT_NEAR(l.T[CSOLVER_POINT_HP_VALVE_IN], c.valveInlet_K, BranchLiquidTolerance_K);
        EXPECT_NEAR(l.mt.WComp, c.mtPower_W, BranchPowerTolerance * c.mtPower_W);
        CheckLevels(id, p, c.line);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    ExpectNoFailures();
}

//! Plants drawn per configuration, and ambients per plant.
#if defined(__SANITIZE_ADDRESS__)
constexpr int PlantsPerConfiguration = 6;
#else
constexpr int PlantsPerConfiguration = 25;
#endif
constexpr int AmbientsPerPlant = 4;
//! Fixed start value of the draws.
constexpr std::uint32_t kDrawStart = 6803;

class EconomiserAndCompressorsSweep : public EconomiserAndCompressors,
                                      public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(EconomiserAndCompressorsSweep, EveryLevelBalances)
{
    const std::int32_t cycle = GetParam();
    record_draws::Draws d(kDrawStart + static_cast<std::uint32_t>(cycle));
    for (int plant = 0; plant < PlantsPerConfiguration; ++plant) {
        example::ExamplePoint p = record_draws::DrawPlant(d, cycle, record_draws::T0);
        for (int k = 0; k < AmbientsPerPlant; ++k) {
            p.Inputs.Tamb = record_draws::DrawAmbientK(d);
            CalculateAndCheck(p, example::FormatCaseLine(p));
        }
    }
    ExpectNoFailures();
}

INSTANTIATE_TEST_SUITE_P(ConfigurationsOneToFour, EconomiserAndCompressorsSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test
