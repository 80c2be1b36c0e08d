// The flash tank of configuration 4 at a fixed gas-cooler pressure, along the
// ambient. Where its vapour exceeds what the injection ports take at every
// injection pressure, the pressure search once ended wherever the residual
// dipped, and the flash tank jumped between such dips from one ambient to the
// next (40.2 bar, then 25.9 bar 0.05 K warmer, the plant's power 17.6 % lower).
// The flash tank now follows the ambient without steps (where its vapour is
// to spare, the bypass valve lets it fall steadily from the highest injection
// pressure as that vapour grows), and the plant's power
// steps by more than 5 % between neighbours 0.1 K apart that both meet their
// loads only where its mode changes: a compressor switches at some level, a
// stage stops, or its control regime changes (the pack's on/off running, the
// injection pressure held at a limit, the discharge limit, the vapour to the
// MT suction starting or stopping).

#include "AmbientProject.h"
#include "CaseLine.h"
#include "InputRecordDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! The fixed gas-cooler pressure of the drawn plants. Units: Pa.
constexpr double FixedPressure_Pa = 85e5;
//! Neighbours along the ambient. Units: K.
constexpr double NeighbourK = 0.1;
//! Step of the plant's power between neighbours that a change of mode must explain.
constexpr double PowerStepShare = 0.05;
//! A step of the flash tank's pressure: a move between neighbours of more
//! than FlashTankStep_Pa and more than StepOverSlope times the moves on
//! either side of it (where the tank falls with the ambient, it falls
//! steadily from neighbour to neighbour). Units: Pa, 1.
constexpr double FlashTankStep_Pa = 0.5e5;
constexpr double StepOverSlope = 4.0;
//! A stage meets its load within this share.
constexpr double LoadTolerance = 0.01;
constexpr int Levels[] = {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM};
//! Warnings that name a control regime of the plant.
constexpr std::int32_t RegimeWarnings =
    (1 << CSOLVER_WARNING_PACK_ON_OFF) | (1 << CSOLVER_WARNING_INJ_PRESSURE_LIMITED) |
    (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH) | (1 << CSOLVER_WARNING_SUPERHEAT_TOO_LOW) |
    (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) | (1 << CSOLVER_WARNING_FLASH_TANK_PRESSURE_LIMITED);
constexpr std::int32_t ShortWarnings = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND);

//! One point of a plant: what the check compares between neighbours.
struct FlashTankPoint {
    double T_K = 0.0;
    std::int32_t status = -1;
    double power_W = 0.0;
    bool meets = false;
    //! The MT stage found an operating point.
    bool solved = false;
    double flashTank_Pa = 0.0;
    bool vapourToSuction = false;
    std::int32_t regime = 0;
    //! Per level and stage (LT, MT), which compressors run.
    std::vector<std::string> running;
};

std::string Running(const StageResults& s)
{
    std::string r;
    for (int k = 0; k < s.CompressorsWritten(); ++k)
        r += s.CompCap[k] > 0.0 ? '1' : '0';
    return r;
}

FlashTankPoint Calculate(const SolverClient& S, const AmbientProject& Project, double T_K)
{
    FlashTankPoint p;
    p.T_K = T_K;
    const AmbientPointResults r = Project.At(T_K - T0);
    p.status = r.status;
    if (r.status != CSOLVER_SUCCESS)
        return p;
    const CSolverCycleInputs& in = r.point.Inputs;
    p.power_W = r.lt.WComp + r.mt.WComp + r.lt.WFan + r.mt.WFan;
    p.solved = r.mt.WComp > 0.0 && !(r.mt.Warnings & (1 << CSOLVER_WARNING_TC_NOT_FOUND));
    const auto meets = [](const StageResults& s, double asked_W) {
        return !(s.Warnings & ShortWarnings) && std::fabs(s.Qe - asked_W) <= LoadTolerance * asked_W;
    };
    const std::vector<double> P = Project.StatePoints(CSOLVER_PROP_PRESSURE, CSOLVER_LEVEL_WEIGHTED);
    const std::vector<double> m = Project.StatePoints(CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED);
    const std::vector<double> H = Project.StatePoints(CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED);
    // The MT stage reports the LT heat it carries besides its own load: its
    // evaporators by the state points.
    StageResults mtEvaporators = r.mt;
    mtEvaporators.Qe = m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]);
    p.meets = meets(mtEvaporators, in.QeReqMT) && (in.QeReqLT <= 0.0 || meets(r.lt, in.QeReqLT));
    p.regime = (r.mt.Warnings | r.lt.Warnings) & RegimeWarnings;
    p.flashTank_Pa = P[CSOLVER_POINT_RECEIVER_LIQUID];
    p.vapourToSuction = m[CSOLVER_POINT_BYPASS_OUT] > 0.0;
    for (const int level : Levels) {
        for (const std::int32_t stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
            StageResults s;
            S.Results(Project.Id(), stage, level, s);
            p.running.push_back(s.WComp > 0.0 ? Running(s) : "stopped");
        }
    }
    return p;
}

//! The changes of mode between two neighbours, named; empty where none.
std::string ModeChanges(const FlashTankPoint& a, const FlashTankPoint& b)
{
    std::string changes;
    if (a.running != b.running)
        changes += " compressors";
    if (a.regime != b.regime)
        changes += " warnings " + example::WarningNames(a.regime) + " -> " + example::WarningNames(b.regime);
    if (a.vapourToSuction != b.vapourToSuction)
        changes += " vapour to the MT suction";
    return changes;
}

std::string Describe(const FlashTankPoint& p)
{
    std::ostringstream s;
    s.precision(7);
    s << p.T_K << " K: status " << p.status << ", power " << p.power_W << " W, flash tank " << p.flashTank_Pa / 1e5
      << " bar" << (p.meets ? ", loads met" : ", short");
    return s.str();
}

//! What a plant's series shows: power steps without a change of mode,
//! failures between neighbours that solve, flash-tank steps within one mode.
struct SeriesFindings {
    int pairs = 0;
    std::vector<std::string> powerSteps;
    std::vector<std::string> failures;
    std::vector<std::string> flashTankSteps;
};

//! The flash tank's move from point K - 1 to point K: a step?
bool IsFlashTankStep(const std::vector<FlashTankPoint>& Points, std::size_t K)
{
    const auto move = [&Points](std::size_t k) {
        const FlashTankPoint& a = Points[k - 1];
        const FlashTankPoint& b = Points[k];
        const bool solved = a.status == CSOLVER_SUCCESS && a.solved && b.status == CSOLVER_SUCCESS && b.solved;
        return solved ? std::fabs(b.flashTank_Pa - a.flashTank_Pa) : 0.0;
    };
    const double here = move(K);
    const double before = K > 1 ? move(K - 1) : 0.0;
    const double after = K + 1 < Points.size() ? move(K + 1) : 0.0;
    return here > FlashTankStep_Pa && here > StepOverSlope * std::max(before, after);
}

void CheckSeries(const std::vector<FlashTankPoint>& Points, const std::string& Line, SeriesFindings& F)
{
    for (std::size_t k = 1; k < Points.size(); ++k) {
        const FlashTankPoint& a = Points[k - 1];
        const FlashTankPoint& b = Points[k];
        const bool aSolves = a.status == CSOLVER_SUCCESS && a.solved;
        const bool bSolves = b.status == CSOLVER_SUCCESS && b.solved;
        if (k + 1 < Points.size() && aSolves && !bSolves) {
            const FlashTankPoint& c = Points[k + 1];
            if (c.status == CSOLVER_SUCCESS && c.solved)
                F.failures.push_back(Line + "\n  " + Describe(b) + " between " + Describe(a) + " and " + Describe(c));
        }
        if (!aSolves || !bSolves)
            continue;
        const std::string changes = ModeChanges(a, b);
        if (changes.empty() && IsFlashTankStep(Points, k))
            F.flashTankSteps.push_back(Line + "\n  " + Describe(a) + "\n  " + Describe(b));
        if (!a.meets || !b.meets)
            continue;
        ++F.pairs;
        const double step = std::fabs(b.power_W - a.power_W) / std::min(a.power_W, b.power_W);
        if (step > PowerStepShare && changes.empty())
            F.powerSteps.push_back(Line + "\n  " + Describe(a) + "\n  " + Describe(b));
    }
}

std::vector<FlashTankPoint> Series(const SolverClient& S, const example::ExamplePoint& Plant,
                                   const std::vector<double>& Ambients_K)
{
    const AmbientProject project(S, [Plant](double ambC) {
        example::ExamplePoint p = Plant;
        p.Inputs.Tamb = T0 + ambC;
        return p;
    });
    std::vector<FlashTankPoint> points;
    for (const double T_K : Ambients_K)
        points.push_back(Calculate(S, project, T_K));
    return points;
}

void ExpectNone(const std::vector<std::string>& Found, const char* What)
{
    EXPECT_TRUE(Found.empty()) << Found.size() << " " << What << "; first:\n  "
                               << (Found.empty() ? std::string() : Found.front());
}

class FlashTankAtFixedPressure : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

// The reported plant: 97,489 W at 314.2 K with the flash tank at 40.2 bar,
// 80,312 W at 314.25 K at 25.9 bar, both loads met.
TEST_F(FlashTankAtFixedPressure, ReportedPlantFollowsTheAmbient)
{
    const std::string line =
        "4 TeLT=232.55 TeMT=262.05 TeAC=277.95 Tinterm=276.65 DTshLT=4.8 DTshLT_add=5.9 DTshMT=7.3 DTshMT_add=5 "
        "DTshIT=9.9 DTshIT_add=3.5 PMaxReceiver=5770000 PMaxGasCooler=11830000 PgcFixed=8500000 T_tc_min=299.65 "
        "T_sc_max=298.95 T_sc_min=284.75 DTsc=4.2 DT_amb_sc=6.6 DT_amb_tc=3.5 DTltDesupMax=0 TMtHrOut=-1 "
        "EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=7.4 DTshEvi=7.9 TDiscMax=411.25 CU_VarSpeedLt=69.4 "
        "CU_VarSpeedMt=67.9 QeReqMT=34200 QeReqLT=4080 QeReqIT=0 MT=5007,5001,5005 LT=4005,4005 IT= Tamb=314.2";
    std::vector<double> ambients;
    for (int k = -40; k <= 20; ++k)
        ambients.push_back(314.2 + 0.05 * k);
    const std::vector<FlashTankPoint> points = Series(S, example::ParseCaseLine(line), ambients);
    SeriesFindings found;
    CheckSeries(points, line, found);
    ExpectNone(found.flashTankSteps, "flash-tank steps within one mode");
    ExpectNone(found.powerSteps, "power steps above 5 % without a change of mode");
    ExpectNone(found.failures, "failures between neighbours that solve");
    // Whatever the warnings say, the tank never steps.
    for (std::size_t k = 1; k < points.size(); ++k)
        EXPECT_FALSE(IsFlashTankStep(points, k)) << Describe(points[k - 1]) << "\n" << Describe(points[k]);
}

//! Drawn plants of configuration 4 within the window's ranges at the fixed
//! pressure, each from 30 to 45 °C on the 0.1 K grid (where their flash tanks
//! once jumped).
constexpr std::uint32_t FirstPlant = 400000;
constexpr std::uint32_t PlantsPerShard = 6;
constexpr std::uint32_t Shards = 5;
constexpr double SweepFromC = 30.0;
constexpr double SweepToC = 45.0;

class FlashTankPlants : public FlashTankAtFixedPressure, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(FlashTankPlants, PowerStepsOnlyWhereTheModeChanges)
{
    SeriesFindings found;
    std::uint32_t drawn = 0;
    for (std::uint32_t k = FirstPlant + GetParam() * 1000; drawn < PlantsPerShard; ++k) {
        input_record::DrawnPlant plant = input_record::DrawPlant(TAVRIN_QVI_FLASHTANK, k);
        if (!plant.outsideField.empty())
            continue;
        ++drawn;
        plant.point.Inputs.PgcFixed = FixedPressure_Pa;
        std::vector<double> ambients;
        const int steps = static_cast<int>(std::lround((SweepToC - SweepFromC) / NeighbourK));
        for (int j = 0; j <= steps; ++j)
            ambients.push_back(T0 + SweepFromC + j * NeighbourK);
        CheckSeries(Series(S, plant.point, ambients), example::FormatCaseLine(plant.point), found);
    }
    EXPECT_GT(found.pairs, 0);
    ExpectNone(found.powerSteps, "power steps above 5 % without a change of mode");
    ExpectNone(found.failures, "failures between neighbours that solve");
    ExpectNone(found.flashTankSteps, "flash-tank steps within one mode");
}

INSTANTIATE_TEST_SUITE_P(DrawnAtFixedPressure, FlashTankPlants, ::testing::Range<std::uint32_t>(0, Shards),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "shard" + std::to_string(info.param);
                         });

} // namespace
} // namespace glacimo::test
