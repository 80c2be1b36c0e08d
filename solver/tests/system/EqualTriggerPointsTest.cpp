// Equal (or nearly equal) trigger points of the gas-cooler law: the highest
// outlet of subcritical operation and the lowest of transcritical operation
// the same. The window takes them and stored projects hold them. Between the
// ambient where the condensing rule reaches the point and the one where the
// transcritical rule does, no outlet lay between the two regimes, and the
// pressure stepped from the condensing one to the transcritical floor with
// no compressor, warning or path changing: a booster's power fell 8 %, an
// economiser plant's 24 %, within 0.1 K. Along the ambient, through that
// band, the power of such plants runs on without a step wherever their mode
// stays (a change of more than 5 % between neighbours 0.1 K apart is
// followed down to 1 mK): on the points reported (with every check of the
// record sweep) and on drawn plants of configurations 1 to 4 under every
// law, equal, within the laws' tolerance of 0.01 K and a little apart.

#include "CaseLine.h"
#include "HighSideChecks.h"
#include "InputRecordDraws.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Largest relative change of the plant's power between neighbours 0.1 K
//! apart whose mode is the same.
constexpr double PowerStepMax = 0.05;
//! Step of the ambients along the band. Units: K.
constexpr double AmbientStep_K = 0.1;
//! Ambients this far beyond each end of the band are calculated too. Units: K.
constexpr double BeyondTheBand_K = 1.0;

//! What a plant runs at one ambient: its power, and its mode (every stage's
//! warnings and running compressors).
struct PointMode {
    std::int32_t status = -1;
    double power_W = 0.0;
    std::vector<std::int32_t> warnings;
    std::vector<int> running;
    bool SameMode(const PointMode& O) const { return warnings == O.warnings && running == O.running; }
};

PointMode ReadMode(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    PointMode m;
    std::vector<std::int32_t> stages = {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT};
    if (HasIt(P.Cycle))
        stages.push_back(CSOLVER_STAGE_IT);
    for (const std::int32_t stage : stages) {
        StageResults r;
        if (S.Results(Id, stage, CSOLVER_LEVEL_WEIGHTED, r) != CSOLVER_SUCCESS)
            continue;
        m.power_W += r.WComp;
        m.warnings.push_back(r.Warnings);
        int running = 0;
        for (int k = 0; k < r.CompressorsWritten(); ++k)
            running += r.CompCap[k] > 0.0 ? 1 : 0;
        m.running.push_back(running);
    }
    return m;
}

//! The ambients through which the law hands over from the condensing rule
//! (whose outlet reaches T_sc_max at T_sc_max - DT_amb_sc + DTsc) to the
//! transcritical one (whose outlet reaches T_tc_min at T_tc_min -
//! DT_amb_tc), and beyond each end. Units: K.
std::vector<double> BandAmbients(const CSolverCycleInputs& In)
{
    const double from = std::min(In.T_sc_max - In.DT_amb_sc + In.DTsc, In.T_tc_min - In.DT_amb_tc);
    const double to = std::max(In.T_sc_max - In.DT_amb_sc + In.DTsc, In.T_tc_min - In.DT_amb_tc);
    std::vector<double> ambients;
    for (double T = from - BeyondTheBand_K; T <= to + BeyondTheBand_K + 1e-9; T += AmbientStep_K)
        ambients.push_back(std::round(T * 100.0) / 100.0);
    return ambients;
}

//! The plant of project Id at the ambient T: its mode and power.
PointMode ModeAt(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& Plant, double T)
{
    example::ExamplePoint p = Plant;
    p.Inputs.Tamb = T;
    const std::int32_t status = S.Calculate(Id, p.Inputs);
    PointMode m = status == CSOLVER_SUCCESS ? ReadMode(S, Id, p) : PointMode{};
    m.status = status;
    return m;
}

//! Whether the power steps between the ambients Lo and Hi, where both
//! points run in the same mode, Power apart by more than PowerStepMax: the
//! interval is halved towards the larger change down to JumpWidth_K; a
//! change left there above JumpShare is a step (a steep ramp is not), and a
//! mode changing within it is none.
bool JumpsBetween(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& Plant, double Lo, double Hi,
                  PointMode ModeLo, PointMode ModeHi)
{
    constexpr double JumpWidth_K = 1e-3;
    constexpr double JumpShare = 0.01;
    while (Hi - Lo > JumpWidth_K) {
        const double mid = 0.5 * (Lo + Hi);
        const PointMode m = ModeAt(S, Id, Plant, mid);
        if (m.status != CSOLVER_SUCCESS || !m.SameMode(ModeLo) || !m.SameMode(ModeHi))
            return false;
        if (std::fabs(m.power_W - ModeLo.power_W) >= std::fabs(ModeHi.power_W - m.power_W)) {
            Hi = mid;
            ModeHi = m;
        } else {
            Lo = mid;
            ModeLo = m;
        }
    }
    return std::fabs(ModeHi.power_W - ModeLo.power_W) > JumpShare * ModeLo.power_W;
}

//! The steps of the plant's power along Ambients, each "from T to T:
//! figures", where neighbours in the same mode both calculated move the
//! power by more than PowerStepMax and the change stays a step however
//! close they come (JumpsBetween).
std::vector<std::string> PowerSteps(const SolverClient& S, const example::ExamplePoint& Plant,
                                    const std::vector<double>& Ambients, int& Compared)
{
    std::vector<std::string> steps;
    const std::int32_t id = S.Create(Plant);
    EXPECT_GE(id, 0);
    if (id < 0)
        return steps;
    PointMode before;
    double TBefore = 0.0;
    for (const double T : Ambients) {
        const PointMode now = ModeAt(S, id, Plant, T);
        if (now.status == CSOLVER_SUCCESS && before.status == CSOLVER_SUCCESS && now.SameMode(before) &&
            before.power_W > 0.0) {
            ++Compared;
            const double step = (now.power_W - before.power_W) / before.power_W;
            if (std::fabs(step) > PowerStepMax) {
                if (JumpsBetween(S, id, Plant, TBefore, T, before, now)) {
                    example::ExamplePoint p = Plant;
                    p.Inputs.Tamb = T;
                    std::ostringstream s;
                    s << "power " << before.power_W << " W at " << TBefore << " K, " << now.power_W << " W at " << T
                      << " K (" << 100.0 * step << " %) <- " << example::FormatCaseLine(p);
                    steps.push_back(s.str());
                }
                // The series goes on from this ambient's own calculation.
                ModeAt(S, id, Plant, T);
            }
        }
        before = now;
        TBefore = T;
    }
    EXPECT_EQ(S.F.ProjectClose(id), CSOLVER_SUCCESS);
    return steps;
}

struct EqualPointsRow {
    const char* name;
    const char* line;
};

void PrintTo(const EqualPointsRow& Row, std::ostream* Os)
{
    *Os << Row.line;
}

// clang-format off
const EqualPointsRow EqualPointsRows[] = {
    {"booster_at18C",
     "1 TeLT=241.15 TeMT=269.65 TeAC=277.45 Tinterm=272.75 DTshLT=5.8 DTshLT_add=3.8 DTshMT=7.8 DTshMT_add=9.8 "
     "DTshIT=6.2 DTshIT_add=5.2 PMaxReceiver=6840000 PMaxGasCooler=10830000 PgcFixed=-2 T_tc_min=296.05 "
     "T_sc_max=296.05 T_sc_min=282.95 DTsc=3.1 DT_amb_sc=7.6 DT_amb_tc=2.7 DTltDesupMax=0 TMtHrOut=312.05 "
     "EtaSubcooler=0.31 DTshSubcooler=0 DTpinchEcon=1 DTshEvi=5.3 TDiscMax=402.65 CU_VarSpeedLt=42.3 "
     "CU_VarSpeedMt=47.6 QeReqMT=42000 QeReqLT=330 QeReqIT=0 MT=1023,1005,1013 LT=3001 Tamb=291.55"},
    {"economiser_at15C",
     "3 TeLT=236.05 TeMT=266.15 TeAC=276.55 Tinterm=272.75 DTshLT=9.3 DTshLT_add=0.2 DTshMT=2 DTshMT_add=3.5 "
     "DTshIT=1.6 DTshIT_add=8.3 PMaxReceiver=5330000 PMaxGasCooler=11450000 PgcFixed=-2 T_tc_min=296.35 "
     "T_sc_max=296.35 T_sc_min=278.95 DTsc=1.1 DT_amb_sc=9.4 DT_amb_tc=2.3 DTltDesupMax=0 TMtHrOut=-1 "
     "EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=0 DTshEvi=0 TDiscMax=411.75 CU_VarSpeedLt=50.4 "
     "CU_VarSpeedMt=51.5 QeReqMT=24000 QeReqLT=13350 QeReqIT=38600 MT=6001 LT=4005,3007,4007 "
     "IT=2015,2013,2001 Tamb=288.05"},
};
// clang-format on

class EqualTriggerPoints : public ::testing::TestWithParam<EqualPointsRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(EqualTriggerPoints, PowerRunsOnThroughTheHandOver)
{
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const std::vector<double> ambients = BandAmbients(p.Inputs);
    int compared = 0;
    for (const std::string& step : PowerSteps(S, p, ambients, compared))
        ADD_FAILURE() << step;
    EXPECT_GT(compared, static_cast<int>(ambients.size()) / 2);
    // Every check of the record sweep along the band.
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, ambients, "", ""}, tallies);
    for (const std::string& f : high_side::BalanceAndContinuityFailures(tallies))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(ReportedPlants, EqualTriggerPoints, ::testing::ValuesIn(EqualPointsRows),
                         [](const ::testing::TestParamInfo<EqualPointsRow>& Info) {
                             return std::string(Info.param.name);
                         });

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t DefaultPlants = 1;
#else
constexpr std::uint32_t DefaultPlants = 2;
#endif
constexpr std::uint32_t ManyPlants = 40;
//! The first plant number of this sweep (apart from the other sweeps').
constexpr std::uint32_t FirstPlant = 7900000;
//! Critical temperature of R744, and how far below it the sweep's plants
//! condense at their highest subcritical outlet. Units: K.
constexpr double CriticalTemperature_K = 304.13;
constexpr double CriticalMargin_K = 1.0;
//! The fixed gas-cooler pressure of the sweep, which reads neither point. Units: Pa.
constexpr double FixedPressure_Pa = 90e5;

class EqualTriggerPointsSweep : public ::testing::TestWithParam<std::int32_t> {
protected:
    void Run(std::uint32_t Plants)
    {
        const std::int32_t cycle = GetParam();
        std::vector<std::string> steps;
        int compared = 0;
        std::uint32_t index = FirstPlant;
        for (std::uint32_t k = 0; k < Plants; ++k, ++index) {
            const input_record::DrawnPlant plant = high_side::PlantWithinRanges(cycle, index);
            for (const double law : {static_cast<double>(CSOLVER_PGC_SYSTEM_LAW),
                                     static_cast<double>(CSOLVER_PGC_OPTIMUM_COP), FixedPressure_Pa}) {
                // Equal, within the laws' tolerance, and a little apart.
                for (const double apart_K : {0.0, 0.005, 0.02, 0.3}) {
                    example::ExamplePoint p = plant.point;
                    CSolverCycleInputs& in = p.Inputs;
                    in.PgcFixed = law;
                    // A law with a ramp between its rules: the transcritical
                    // approach well below the condensing one less the
                    // subcooling (else the two rules overlap, and the law
                    // switches from the one to the other), and a condensing
                    // pressure at T_sc_max below the critical one.
                    in.DTsc = std::min(in.DTsc, 0.5 * in.DT_amb_sc);
                    in.DT_amb_tc = std::min(in.DT_amb_tc, 0.5 * (in.DT_amb_sc - in.DTsc));
                    in.T_sc_max = std::min(in.T_sc_max, CriticalTemperature_K - CriticalMargin_K - in.DTsc);
                    in.T_sc_min = std::min(in.T_sc_min, in.T_sc_max);
                    in.T_tc_min = in.T_sc_max + apart_K;
                    // The injection systems' own law refuses equal points.
                    const bool refused = apart_K == 0.0 && law == CSOLVER_PGC_SYSTEM_LAW &&
                                         (cycle == TAVRIN_QVI_ECO || cycle == TAVRIN_QVI_FLASHTANK);
                    if (refused) {
                        const std::int32_t id = S.Create(p);
                        ASSERT_GE(id, 0);
                        EXPECT_EQ(S.Calculate(id, p.Inputs), CSOLVER_UNEXPECTED_ERROR);
                        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
                        continue;
                    }
                    for (std::string& s : PowerSteps(S, p, BandAmbients(in), compared))
                        steps.push_back(std::move(s));
                }
            }
        }
        EXPECT_GT(compared, 0);
        EXPECT_TRUE(steps.empty()) << steps.size() << " steps";
        for (std::size_t k = 0; k < std::min<std::size_t>(steps.size(), 20); ++k)
            ADD_FAILURE() << steps[k];
    }

    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(EqualTriggerPointsSweep, PowerRunsOnThroughTheHandOver)
{
    Run(DefaultPlants);
}

TEST_P(EqualTriggerPointsSweep, DISABLED_ManyPlants)
{
    Run(ManyPlants);
}

INSTANTIATE_TEST_SUITE_P(Configurations1To4, EqualTriggerPointsSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test
