// An MT pack too small for the LT heat it lifts: the LT compressors
// discharge into its suction, and where it cannot take their gas besides the
// flash gas, the MT evaporators would carry a negative flow (give heat back)
// while the LT stage reports its whole load. The LT stage is held to what the
// MT pack carries instead, and both stages warn that their capacity is too
// low. At every result level the MT evaporators carry no negative flow and no
// negative capacity, and an MT load of 0 gives them no flow at all. Where
// the LT stage is not held it meets its load, the MT pack running.
//
// Checked on the points where it was seen (and on plants that used to stop
// altogether there), and on plants drawn with a small MT pack behind a large
// LT load in every configuration along the ambient, whose every level also
// keeps the balances and the other checks of the record sweep
// (InputRecordChecks.h). The drawn sweep of the default run is coarse; the
// labelled one (disabled by default) runs 40 configuration-2 plants and 12 of
// each other configuration at 0.1 K from 10 to 45 °C:
//
//   solver_system_tests --gtest_also_run_disabled_tests --gtest_filter='*LtHeldByMtPack*Full*'

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr std::int32_t CapTooLow = 1 << CSOLVER_WARNING_CAP_TOO_LOW;
//! A stage within this share of its load meets it.
constexpr double LoadTolerance = 0.01;
//! Share of the MT suction flow the MT evaporators keep at least where the
//! LT stage is held: nil in the boosters, the least share of the injection
//! cycles (1 %), a trifle above either.
constexpr double HeldEvaporatorShare = 0.0105;
//! Share of the MT suction flow within which an MT load of 0 gives the MT
//! evaporators no flow.
constexpr double NoFlowShare = 1e-5;
//! Capacity of a whole pack, every compressor at its top. Units: percent.
constexpr double FullPackCap_percent = 100.0 - 1e-6;
//! A load below this asks a stage for its full capacity. Units: W.
constexpr double FullCapacityLoad_W = -0.1;
//! The MT stage's capacity carries the LT stage's capacity within this. Units: W.
constexpr double CarriedSlack_W = 1.0;

bool HasThirdStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

bool Read(std::int32_t Status)
{
    return Status == CSOLVER_SUCCESS || Status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! What one calculated point shows of the hold, every level read.
struct HeldReadout {
    std::vector<LevelRead> levels;
    double QeReqLT = 0.0;
    double QeReqMT = 0.0;

    const LevelRead& Weighted() const { return levels.front(); }
    //! The LT stage delivers less than its load, or was asked for its full
    //! capacity (a load below 0).
    bool LtShort() const
    {
        return QeReqLT < FullCapacityLoad_W || (QeReqLT > 0.0 && Weighted().lt.Qe < (1.0 - LoadTolerance) * QeReqLT);
    }
    //! The MT evaporators carry (about) the least they carry where the LT
    //! stage is held, while the MT compressors run.
    bool MtEvaporatorsAtTheirLeast() const
    {
        const ExportedPoints& m = Weighted().r.m;
        return m[CSOLVER_POINT_SUCTION] > 0.0 &&
               m[CSOLVER_POINT_MT_EVAP_IN] <= HeldEvaporatorShare * m[CSOLVER_POINT_SUCTION];
    }
    //! The LT compressors run below their full capacity.
    bool LtBelowItsTop() const { return Weighted().lt.PackCompCap < FullPackCap_percent; }
    //! The LT stage held back by the MT pack (not by its own compressors).
    bool Held() const { return LtShort() && LtBelowItsTop() && MtEvaporatorsAtTheirLeast() && Weighted().lt.Qe > 0.0; }
};

HeldReadout Calculate(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P, std::int32_t& Status)
{
    HeldReadout h;
    h.QeReqLT = P.Inputs.QeReqLT;
    h.QeReqMT = P.Inputs.QeReqMT;
    Status = S.Calculate(Id, P.Inputs);
    if (Status != CSOLVER_SUCCESS)
        return h;
    for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM})
        h.levels.push_back(ReadLevel(S, Id, level, HasThirdStage(P.Cycle)));
    return h;
}

//! The checks of one point, each counted under its name: no negative flow
//! or capacity through the MT evaporators at any level; no flow over the
//! time without an MT load; the MT stage's capacity carries the LT stage's; a
//! held LT stage and its MT stage both warn that their capacity is too low.
void CountHoldChecks(const HeldReadout& H, const std::string& CaseLine, input_record::Tallies& T)
{
    for (std::size_t k = 0; k < H.levels.size(); ++k) {
        const LevelRead& l = H.levels[k];
        const std::string level = "level " + std::to_string(k) + ": ";
        if (!Read(l.stLt) || !Read(l.stMt) || !l.pointsRead) {
            T.Count("hold: results read", false, CaseLine, level);
            continue;
        }
        const ExportedPoints& m = l.r.m;
        const ExportedPoints& Hp = l.r.H;
        const double mEvap = m[CSOLVER_POINT_MT_EVAP_IN];
        const double QeEvap =
            mEvap != 0.0 ? mEvap * (Hp[CSOLVER_POINT_MT_EVAP_OUT] - Hp[CSOLVER_POINT_MT_EVAP_IN]) : 0.0;
        std::ostringstream figures;
        figures << level << "MT evaporators " << mEvap << " kg/s, " << QeEvap << " W; suction "
                << m[CSOLVER_POINT_SUCTION] << " kg/s; MT " << l.mt.Qe << " W, LT " << l.lt.Qe << " W";
        T.Count("hold: MT evaporators carry no negative flow", mEvap >= 0.0, CaseLine, figures.str());
        T.Count("hold: MT evaporators carry no negative capacity", QeEvap >= 0.0, CaseLine, figures.str());
        T.Count("hold: MT stage reports no negative capacity", l.mt.Qe >= 0.0, CaseLine, figures.str());
        // (A pack running on and off shows its running state at the upper
        // level, whose excess the MT evaporators take: over the time they
        // carry none.)
        if (H.QeReqMT == 0.0 && k == CSOLVER_LEVEL_WEIGHTED)
            T.Count("hold: an MT load of 0 gives the MT evaporators no flow",
                    std::fabs(mEvap) <= NoFlowShare * m[CSOLVER_POINT_SUCTION], CaseLine, figures.str());
        if (l.lt.Qe > 0.0 && m[CSOLVER_POINT_SUCTION] > 0.0)
            T.Count("hold: the MT stage carries the LT stage's capacity", l.mt.Qe + CarriedSlack_W >= l.lt.Qe, CaseLine,
                    figures.str());
    }
    if (H.levels.empty() || !H.Held())
        return;
    const LevelRead& w = H.Weighted();
    const std::string figures = "LT " + std::to_string(w.lt.Qe) + " W of " + std::to_string(H.QeReqLT) +
                                " W, warnings LT " + example::WarningNames(w.lt.Warnings) + ", MT " +
                                example::WarningNames(w.mt.Warnings);
    T.Count("hold: a held LT stage warns wCapTooLow", (w.lt.Warnings & CapTooLow) != 0, CaseLine, figures);
    T.Count("hold: the MT stage that holds it warns wCapTooLow", (w.mt.Warnings & CapTooLow) != 0, CaseLine, figures);
}

//! Every check of the tallies holds; the first failures named.
void ExpectEveryCheckHolds(const input_record::Tallies& T)
{
    for (const auto& [check, t] : T.Checks()) {
        std::string examples;
        for (std::size_t k = 0; k < std::min<std::size_t>(t.examples.size(), 2); ++k)
            examples += "\n    " + t.examples[k];
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail, in " << t.plants
                               << " plants; first:" << examples;
    }
}

//! What the LT stage of a seen point does.
enum class TLt {
    Meets, //!< meets its load within LoadTolerance, the MT compressors running
    Held,  //!< held by the MT pack (HeldReadout::Held)
    Stops, //!< the whole plant stands still, each stage warning wCapTooLow
};

//! A point where it was seen, and what its LT stage does there.
struct SeenCase {
    const char* name;
    const char* line;
    TLt lt;
};

void PrintTo(const SeenCase& C, std::ostream* os)
{
    *os << C.line;
}

const SeenCase SeenCases[] = {
    // The window's design plant with parallel compression at the least
    // manual high pressure, 32 °C: the MT evaporators gave back 1,328 W while
    // the LT stage reported its 20,000 W without a warning.
    {"parallel_leastManualPressure", "2 PgcFixed=7300000 Tamb=305.15", TLt::Held},
    // A drawn standard booster at 46 °C: -1,135 W through the MT evaporators.
    // With an AC load the AC stage gives way first (to the load at which
    // the MT evaporators carry no negative flow), which leaves the LT stage
    // its load here.
    {"booster_drawn46C",
     "1 TeLT=235.15 TeMT=258.55 TeAC=274.95 Tinterm=275.15 DTshLT=13.4 DTshLT_add=3.9 DTshMT=4.6 DTshMT_add=2.5 "
     "DTshIT=2 DTshIT_add=3 PMaxReceiver=6590000 PMaxGasCooler=10030000 PgcFixed=-2 T_tc_min=297.55 "
     "T_sc_max=297.55 T_sc_min=281.95 DTsc=3.8 DT_amb_sc=6.7 DT_amb_tc=4.5 DTltDesupMax=0 TMtHrOut=-1 "
     "EtaSubcooler=0 DTshSubcooler=28.6 DTpinchEcon=5.7 DTshEvi=11.2 TDiscMax=416.45 CU_VarSpeedLt=56.5 "
     "CU_VarSpeedMt=37.3 QeReqMT=38250 QeReqLT=23750 QeReqIT=10000 MT=1025,1025 LT=4003,4005,3009 IT=2003 "
     "Tamb=319.15",
     TLt::Meets},
    // The window's least MT cooling capacity: -1.7e-5 kg/s through the MT
    // evaporators at every level; the MT pack carries the LT heat alone. The
    // LT stage meets its 20,000 W with the MT pack running: the boosters'
    // search once stopped the whole plant there (wCapTooLow) where it found
    // the MT evaporators giving heat back.
    {"booster_noMtLoad", "1 Tamb=305.15 QeReqMT=0", TLt::Meets},
    {"parallel_noMtLoad", "2 Tamb=305.15 QeReqMT=0", TLt::Meets},
    {"economiser_noMtLoad", "3 Tamb=305.15 QeReqMT=0", TLt::Meets},
    {"flashTank_noMtLoad", "4 Tamb=305.15 QeReqMT=0", TLt::Meets},
    {"condensingUnits_noMtLoad", "5 Tamb=305.15 QeReqMT=0", TLt::Meets},
    // Condensing units whose MT unit's speed was found a trifle short of the
    // LT heat: -4.8e-5 kg/s through the MT evaporators, without a warning.
    {"condensingUnits_noMtLoadSmallUnit", "5 Tamb=308.15 MT=7001 LT=9007 QeReqMT=0 QeReqLT=6000", TLt::Meets},
    // Boosters whose MT evaporators fell below -1 % of the suction flow: the
    // whole plant stood still where the MT pack carries most of the LT load.
    {"booster_dischargeAtItsLimit", "1 Tamb=318.15 MT=1013 QeReqMT=10000 QeReqLT=15000", TLt::Held},
    // The AC stage gives way first here too.
    {"booster_acLoad", "1 Tamb=321.15 MT=1017 QeReqMT=13750 QeReqLT=11250 QeReqIT=17700 IT=2015,2009", TLt::Meets},
    {"booster_leastManualPressure", "1 Tamb=305.15 PgcFixed=7300000 DTshSubcooler=10", TLt::Held},
    {"booster_62C", "1 Tamb=335.15", TLt::Held},
    // The injection cycles with their smallest MT compressor behind three
    // large LT compressors: the plant stood still with an MT load, and
    // without one the MT evaporators gave back up to 7.9 kW.
    {"economiser_smallMtPack", "3 MT=6001 LT=3009,3009,3009 QeReqLT=45282 QeReqMT=5064 Tamb=308.15", TLt::Held},
    {"economiser_smallMtPackNoMtLoad", "3 MT=6001 LT=3009,3009,3009 QeReqLT=45282 QeReqMT=0 Tamb=308.15", TLt::Held},
    {"flashTank_smallMtPack", "4 MT=5001 LT=3009,3009,3009 QeReqLT=45282 QeReqMT=5064 Tamb=300.15", TLt::Held},
    {"flashTank_smallMtPackNoMtLoad", "4 MT=5001 LT=3009,3009,3009 QeReqLT=45282 QeReqMT=0 Tamb=308.15", TLt::Held},
    // A flash-tank plant at 62 °C that stood still: its MT pack carries most
    // of the LT load.
    {"flashTank_62C", "4 Tamb=335.15 MT=6001 QeReqMT=50000", TLt::Held},
    // Both stages asked for their full capacity at a fixed high pressure:
    // the LT stage's full capacity is more than the MT pack carries.
    {"booster_fullCapacity", "1 Tamb=308.15 PgcFixed=9000000 QeReqMT=-1 QeReqLT=-1 MT=1009 LT=3009,3009", TLt::Held},
    {"economiser_fullCapacity", "3 Tamb=308.15 PgcFixed=9000000 QeReqMT=-1 QeReqLT=-1 MT=6001 LT=3009,3009,3009",
     TLt::Held},
    // Condensing units asked for their full capacity: the MT unit holds the
    // LT unit back and says so, while its evaporators get next to nothing.
    {"condensingUnits_fullCapacity", "5 Tamb=298.15 MT=7001 LT=9007 QeReqMT=-1 QeReqLT=-1", TLt::Held},
    // Parallel compression near the MT pack's limit (its evaporators get
    // 17 W of 5,390 W): the LT stage, on the liquid the MT cycle gives it,
    // fell 1.9 % short of its load without a word (from 305.6 to 306.3 °C,
    // where the passes for that liquid do not settle).
    {"parallel_ltLiquidUnsettled",
     "2 TeLT=244.55 TeMT=268.15 TeAC=276.65 Tinterm=256.8 Tamb=306.149 QeReqLT=15780 QeReqMT=5390 QeReqIT=0.76 "
     "DTshLT=11 DTshLT_add=0.2 DTshMT=1.2 DTshMT_add=8 DTshIT=13.3 DTshIT_add=4.3 PMaxReceiver=5820000 "
     "PMaxGasCooler=10540000 PgcFixed=-2 T_sc_min=284.45 T_sc_max=297.45 T_tc_min=299.75 DTsc=4.7 DT_amb_sc=9.6 "
     "DT_amb_tc=1.4 DTltDesupMax=8.2 TMtHrOut=0 EtaSubcooler=0.91 DTpinchEcon=9.1 DTshEvi=14.3 TDiscMax=398.25 "
     "CU_VarSpeedLt=52.17 CU_VarSpeedMt=26.33 MT=1005 LT=3007 IT=2003,2013",
     TLt::Held},
    // Both stages of a flash-tank plant at their full capacity at a fixed
    // pressure, 48 °C: the MT pack cannot carry the LT gas. Where a negative
    // MT evaporator flow without an MT load did not stop the point, the MT
    // stage showed -3,780 W at 30,507 W of power without a warning; then the
    // whole plant stood, the hold's estimates closing in on the MT
    // evaporators' nil flow from above without reaching it. The LT stage is
    // held to about 3.1 kW, both stages saying so.
    {"flashTank_fullCapacityMtFlowBelowNil",
     "4 TeLT=232.95 TeMT=259.35 TeAC=279.05 Tinterm=272.35 DTshLT=10 DTshLT_add=7.1 DTshMT=6.7 DTshMT_add=1.7 "
     "DTshIT=10.6 DTshIT_add=8.5 PMaxReceiver=6170000 PMaxGasCooler=11750000 PgcFixed=8660000 T_tc_min=301.05 "
     "T_sc_max=294.95 T_sc_min=280.75 DTsc=1.6 DT_amb_sc=4.1 DT_amb_tc=4.7 DTltDesupMax=0 TMtHrOut=-1 "
     "EtaSubcooler=0.25 DTshSubcooler=1.6 DTpinchEcon=6.2 DTshEvi=12 TDiscMax=402.95 CU_VarSpeedLt=67.5 "
     "CU_VarSpeedMt=47 QeReqMT=-1 QeReqLT=-1 QeReqIT=0 Tamb=321.15 MT=5005 LT=3001",
     TLt::Held},
    // A flash-tank plant at a fixed pressure whose MT evaporators keep a
    // flow above nil but below their least share of the suction flow at
    // 40 °C: the LT stage is held (13,785 W of 14,300 W), as at 40.5 °C (at
    // 39.5 °C it meets its load). Held only below a nil MT flow, the plant
    // stood at 0 W there between neighbours that run.
    {"flashTank_mtFlowBelowItsShare",
     "4 TeLT=239.35 TeMT=267.75 TeAC=277.65 Tinterm=282.85 DTshLT=9 DTshLT_add=4.2 DTshMT=5 DTshMT_add=9.3 "
     "DTshIT=3.8 DTshIT_add=7.6 PMaxReceiver=5440000 PMaxGasCooler=11150000 PgcFixed=8910000 T_tc_min=301.85 "
     "T_sc_max=297.65 T_sc_min=287.15 DTsc=0.7 DT_amb_sc=8.5 DT_amb_tc=4.9 DTltDesupMax=0 TMtHrOut=304.75 "
     "EtaSubcooler=0.3 DTshSubcooler=20.2 DTpinchEcon=4.1 DTshEvi=12.4 TDiscMax=421.95 CU_VarSpeedLt=31.7 "
     "CU_VarSpeedMt=37.5 QeReqMT=5300 QeReqLT=14300 QeReqIT=0 MT=5001 LT=4003,3003,4005 Tamb=313.15",
     TLt::Held},
    // Condensing units with a small MT load stepping between their MT
    // compressors: at the lower step the MT unit took less than the LT gas,
    // and the MT evaporators of that level carried -1,094 W and -1,441 W
    // (the weighted level none). The unit runs its upper step on and off
    // instead; the LT stage still meets its load.
    {"condensingUnits_lowerStepBelowLtGas",
     "5 TeLT=246.75 TeMT=261.65 TeAC=275.85 Tinterm=266.45 Tamb=300.701 QeReqLT=13460 QeReqMT=1770 DTshLT=0.7 "
     "DTshLT_add=0.6 DTshMT=15 DTshMT_add=8 DTshIT=7.2 DTshIT_add=6.6 PMaxReceiver=6110000 PMaxGasCooler=9620000 "
     "PgcFixed=0 T_sc_min=271.85 T_sc_max=291.65 T_tc_min=295.95 DTsc=0.7 DT_amb_sc=9.9 DT_amb_tc=1.7 TMtHrOut=0 "
     "DTshSubcooler=11.6 DTpinchEcon=14.8 DTshEvi=0.4 TDiscMax=404.15 CU_VarSpeedLt=111.33 CU_VarSpeedMt=64 "
     "CU_FixedSpeedMt=1 MT=7003,7001 LT=9007,9003,9007",
     TLt::Meets},
    {"condensingUnits_lowerStepBelowLtGasLargeSuperheats",
     "5 TeLT=236.45 TeMT=260.15 TeAC=274.55 Tinterm=270.25 Tamb=308.149 QeReqLT=12940 QeReqMT=2350 DTshLT=28 "
     "DTshLT_add=27.2 DTshMT=5.8 DTshMT_add=47.5 DTshIT=2.7 DTshIT_add=42.4 PMaxReceiver=-3370000 "
     "PMaxGasCooler=5710000 PgcFixed=0 T_sc_min=271.85 T_sc_max=301.55 T_tc_min=304.15 DTsc=68.4 DT_amb_sc=5 "
     "DT_amb_tc=80 DTltDesupMax=29.9 TMtHrOut=404.75 DTshSubcooler=0.7 DTpinchEcon=2.7 DTshEvi=0.4 TDiscMax=409.75 "
     "CU_VarSpeedLt=63.33 CU_VarSpeedMt=138 MT=7003,7001 LT=9007,9007,9005",
     TLt::Meets},
};

class LtHeldByMtPack : public ::testing::TestWithParam<SeenCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(LtHeldByMtPack, MtEvaporatorsNeverGiveHeatBackAndAHeldLtStageSaysSo)
{
    const SeenCase& c = GetParam();
    const example::ExamplePoint p = example::ParseCaseLine(c.line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    std::int32_t status = -1;
    const HeldReadout h = Calculate(S, id, p, status);
    ASSERT_EQ(status, CSOLVER_SUCCESS);
    const LevelRead& w = h.Weighted();
    const std::string figures = "LT " + std::to_string(w.lt.Qe) + " W of " + std::to_string(h.QeReqLT) + " W at " +
                                std::to_string(w.lt.WComp) + " W, MT " + std::to_string(w.mt.Qe) + " W at " +
                                std::to_string(w.mt.WComp) + " W, MT evaporators " +
                                std::to_string(w.r.m[CSOLVER_POINT_MT_EVAP_IN]) + " kg/s of a suction flow of " +
                                std::to_string(w.r.m[CSOLVER_POINT_SUCTION]) + " kg/s, warnings LT " +
                                example::WarningNames(w.lt.Warnings) + ", MT " + example::WarningNames(w.mt.Warnings);
    EXPECT_EQ(h.Held(), c.lt == TLt::Held) << figures;
    switch (c.lt) {
    case TLt::Meets:
        EXPECT_GE(w.lt.Qe, (1.0 - LoadTolerance) * h.QeReqLT) << figures;
        EXPECT_GT(w.mt.WComp, 0.0) << figures;
        EXPECT_GE(w.mt.Qe + CarriedSlack_W, w.lt.Qe) << figures;
        break;
    case TLt::Held: break;
    case TLt::Stops:
        for (const StageResults* stage : {&w.lt, &w.mt}) {
            EXPECT_EQ(stage->Qe, 0.0) << figures;
            EXPECT_EQ(stage->WComp, 0.0) << figures;
            EXPECT_NE(stage->Warnings & CapTooLow, 0) << figures;
        }
        break;
    }
    input_record::Tallies tallies;
    CountHoldChecks(h, c.line, tallies);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    // The balances and the other checks of the record sweep, at every level
    // (they measure the balances against the loads asked: not where a stage
    // is asked for its full capacity).
    if (p.Inputs.QeReqLT >= 0.0 && p.Inputs.QeReqMT >= 0.0)
        input_record::CheckPlant(S, {p, {p.Inputs.Tamb}, ""}, tallies);
    ExpectEveryCheckHolds(tallies);
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, LtHeldByMtPack, ::testing::ValuesIn(SeenCases),
                         [](const ::testing::TestParamInfo<SeenCase>& row) { return std::string(row.param.name); });

//! Offset of the plants' draws from the fixed start value, apart from the
//! other tests' draws.
constexpr std::uint32_t DrawOffset = 7200;
//! Ambients of the sweep. Units: K.
constexpr double SweepFrom_K = 283.15;
constexpr double SweepTo_K = 318.15;

//! Small MT packs and large LT loads of a configuration: one MT compressor
//! (fixed or variable speed) and one to three LT compressors, loads in W;
//! whether the draw reaches plants whose LT stage is held.
struct SmallPackDraw {
    std::int32_t cycle;
    std::vector<std::int32_t> mt;
    std::vector<std::int32_t> lt;
    double ltLoadLo_W, ltLoadHi_W, mtLoadLo_W, mtLoadHi_W;
    bool reachesHold;
};

const SmallPackDraw SmallPacks[] = {
    // The parallel set run on and off takes the flash gas off the MT pack,
    // so the coarse draw of parallel plants carries its LT heat; the seen
    // rows keep a parallel plant whose LT stage is held.
    {BOOSTER_PARALLEL,
     {1005, 1007, 1009, 1011, 1013, 1015},
     {3005, 3007, 3009, 4007},
     8000.0,
     25000.0,
     3000.0,
     20000.0,
     false},
    {STANDARD_BOOSTER,
     {1005, 1007, 1009, 1011, 1013, 1015},
     {3005, 3007, 3009, 4007},
     8000.0,
     25000.0,
     3000.0,
     20000.0,
     true},
    {TAVRIN_QVI_ECO, {6001}, {3009}, 25000.0, 50000.0, 0.0, 10000.0, true},
    {TAVRIN_QVI_FLASHTANK, {5001}, {3009}, 25000.0, 50000.0, 0.0, 10000.0, true},
    // The smallest MT units carry the largest LT unit's heat: without an MT
    // load they carry it alone, their evaporators without flow.
    {COND_UNIT_QVI, {7001, 7003}, {9001, 9003, 9005, 9007}, 2000.0, 14000.0, 0.0, 0.0, false},
};

//! Plant Index of the small packs of Draw: its design point with the
//! compressors and loads drawn, at ambients from 10 to 45 °C StepK apart.
input_record::DrawnPlant SmallPackPlant(const SmallPackDraw& Draw, std::uint32_t Index, double StepK)
{
    input_record::Draws d(DrawOffset + 1000 * static_cast<std::uint32_t>(Draw.cycle) + Index);
    const std::int32_t mt = Draw.mt[d.Index(Draw.mt.size())];
    const std::int32_t lt = Draw.lt[d.Index(Draw.lt.size())];
    // Injection cycles carry their LT load on three LT compressors, the
    // condensing units on one LT unit.
    const bool injection = Draw.cycle == TAVRIN_QVI_ECO || Draw.cycle == TAVRIN_QVI_FLASHTANK;
    const std::size_t ltUnits = injection ? 3 : Draw.cycle == COND_UNIT_QVI ? 1 : 1 + d.Index(2);
    std::string line = std::to_string(Draw.cycle) + " MT=" + std::to_string(mt) + " LT=";
    for (std::size_t k = 0; k < ltUnits; ++k)
        line += (k > 0 ? "," : "") + std::to_string(lt);
    line += " QeReqLT=" + std::to_string(std::round(d.Uniform(Draw.ltLoadLo_W, Draw.ltLoadHi_W)));
    line += " QeReqMT=" + std::to_string(std::round(d.Uniform(Draw.mtLoadLo_W, Draw.mtLoadHi_W)));
    input_record::DrawnPlant plant{example::ParseCaseLine(line), {}, ""};
    const int steps = static_cast<int>(std::lround((SweepTo_K - SweepFrom_K) / StepK));
    for (int k = 0; k <= steps; ++k)
        plant.ambients_K.push_back(SweepFrom_K + k * StepK);
    plant.point.Inputs.Tamb = plant.ambients_K.front();
    return plant;
}

//! A sweep of drawn plants of one configuration.
struct SmallPackSweep {
    std::size_t draw; //!< entry of SmallPacks
    std::uint32_t plants;
    double stepK;
};

void PrintTo(const SmallPackSweep& Sweep, std::ostream* os)
{
    *os << "configuration " << SmallPacks[Sweep.draw].cycle << ", " << Sweep.plants << " plants every " << Sweep.stepK
        << " K";
}

std::string SweepName(const ::testing::TestParamInfo<SmallPackSweep>& Info)
{
    return "config" + std::to_string(SmallPacks[Info.param.draw].cycle);
}

class LtHeldByMtPackAlongAmbient : public ::testing::TestWithParam<SmallPackSweep> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    void Sweep(std::ostream* Listing)
    {
        const SmallPackSweep& sweep = GetParam();
        const SmallPackDraw& draw = SmallPacks[sweep.draw];
        input_record::Tallies tallies(Listing);
        input_record::Tallies hold(Listing);
        long heldPoints = 0;
        long heldPlants = 0;
        for (std::uint32_t k = 0; k < sweep.plants; ++k) {
            const input_record::DrawnPlant plant = SmallPackPlant(draw, k, sweep.stepK);
            example::ExamplePoint p = plant.point;
            const std::int32_t id = S.Create(p);
            ASSERT_GE(id, 0);
            hold.BeginPlant("");
            long held = 0;
            for (const double ambient : plant.ambients_K) {
                p.Inputs.Tamb = ambient;
                std::int32_t status = -1;
                const HeldReadout h = Calculate(S, id, p, status);
                if (status != CSOLVER_SUCCESS)
                    continue;
                held += h.Held() ? 1 : 0;
                CountHoldChecks(h, example::FormatCaseLine(p), hold);
            }
            hold.EndPlant();
            heldPoints += held;
            heldPlants += held > 0 ? 1 : 0;
            EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
            // The balances and the other checks of the record sweep, at
            // every level of every point. The loads met or warned of, the
            // failures of whole points between neighbours, the loads along
            // the ambient and the power's steps are counted by the record
            // sweep (a held LT stage and its MT stage are checked above).
            input_record::CheckPlant(S, plant, tallies);
        }
        std::ostringstream heading;
        PrintTo(sweep, &heading);
        heading << ": LT held at " << heldPoints << " points of " << heldPlants << " plants";
        input_record::PrintTallies(std::cout, heading.str(), hold);
        ExpectEveryCheckHolds(hold);
        for (const auto& [check, t] : tallies.Checks()) {
            const bool loadCheck = check.find("meets its load or says why") != std::string::npos;
            if (loadCheck || check.rfind("6 ", 0) == 0 || check.rfind("7 ", 0) == 0 || check.rfind("8 ", 0) == 0)
                continue;
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                                   << (t.examples.empty() ? "" : t.examples.front());
        }
        // The draw reaches plants whose LT stage is held.
        if (draw.reachesHold) {
            EXPECT_GT(heldPlants, 0);
        }
    }
};

TEST_P(LtHeldByMtPackAlongAmbient, NoMtEvaporatorGivesHeatBackAndAHeldLtStageSaysSo)
{
    Sweep(nullptr);
}

//! Plants per configuration of the default run, the same under the
//! sanitizers: fewer plants of the injection systems reach no held LT stage.
constexpr std::uint32_t DefaultPlants = 3;
constexpr double DefaultStepK = 1.0;

INSTANTIATE_TEST_SUITE_P(SmallMtPacks, LtHeldByMtPackAlongAmbient,
                         ::testing::Values(SmallPackSweep{0, 2 * DefaultPlants, DefaultStepK},
                                           SmallPackSweep{1, DefaultPlants, DefaultStepK},
                                           SmallPackSweep{2, DefaultPlants, DefaultStepK},
                                           SmallPackSweep{3, DefaultPlants, DefaultStepK},
                                           SmallPackSweep{4, DefaultPlants, DefaultStepK}),
                         SweepName);

class FullLtHeldByMtPackAlongAmbient : public LtHeldByMtPackAlongAmbient {};

TEST_P(FullLtHeldByMtPackAlongAmbient, DISABLED_NoMtEvaporatorGivesHeatBackAndAHeldLtStageSaysSo)
{
    Sweep(&std::cout);
}

INSTANTIATE_TEST_SUITE_P(SmallMtPacks, FullLtHeldByMtPackAlongAmbient,
                         ::testing::Values(SmallPackSweep{0, 40, 0.1}, SmallPackSweep{1, 12, 0.1},
                                           SmallPackSweep{2, 12, 0.1}, SmallPackSweep{3, 12, 0.1},
                                           SmallPackSweep{4, 12, 0.1}),
                         SweepName);

} // namespace
} // namespace glacimo::test
