// A small MT load beside a large LT load, and an AC stage on a small MT
// pack. The MT pack lifts the LT gas (and, with an AC stage, the flash gas
// of the AC liquid) and feeds its own evaporators from what is left:
//  - a small MT load that the pack meets is calculated like any other: the
//    plant runs, the MT evaporators get their load within 1 % of it (or 1 W,
//    whichever is larger) or the MT stage says why, in every configuration;
//    only MT evaporators starved by the LT heat, where holding the LT stage
//    does not free them, leave the plant standing;
//  - where the MT pack cannot carry the AC stage's flash gas beside its own
//    load, the AC stage gives way first: it is held to what the MT pack
//    carries with its evaporators served, and says its capacity is too low.
// Checked on the points where it was seen, every balance of every level
// closed (InputRecordChecks.h), and on drawn plants of every configuration
// with the MT load 0 to 5 % of the LT load at several ambients: no plant
// stands at 0 W where the same plant with another of those MT loads runs.

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr std::int32_t CapTooLow = 1 << CSOLVER_WARNING_CAP_TOO_LOW;
//! The warnings by which the MT stage says why its evaporators miss their
//! load.
constexpr std::int32_t MtSaysWhy = CapTooLow | (1 << CSOLVER_WARNING_TC_NOT_FOUND) |
                                   (1 << CSOLVER_WARNING_TE_NOT_FOUND) | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) |
                                   (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH) | (1 << CSOLVER_WARNING_RESULTS_ACCURACY);
//! A load is met within this share of it, or within LoadSlack_W where that
//! is larger.
constexpr double LoadShare = 0.01;
constexpr double LoadSlack_W = 1.0;

bool HasThirdStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! What a load of Load_W (W) may be missed by. Units: W.
double Slack(double Load_W)
{
    return std::max(LoadShare * Load_W, LoadSlack_W);
}

//! Heat the MT evaporators take at the state points of a level. Units: W.
double MtEvaporators(const LevelRead& L)
{
    const ExportedPoints& m = L.r.m;
    const ExportedPoints& H = L.r.H;
    const double mEvap = m[CSOLVER_POINT_MT_EVAP_IN];
    return mEvap != 0.0 ? mEvap * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]) : 0.0;
}

//! The whole plant draws no power: every stage stands.
bool Stands(const LevelRead& L)
{
    return !(L.lt.WComp > 0.0) && !(L.mt.WComp > 0.0) && !(L.it.WComp > 0.0);
}

//! The weighted level of a point, or nothing read (status not 0).
struct PointRead {
    std::int32_t status = -1;
    LevelRead w;
};

PointRead Calculate(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    PointRead r;
    r.status = S.Calculate(Id, P.Inputs);
    if (r.status == CSOLVER_SUCCESS)
        r.w = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, HasThirdStage(P.Cycle));
    return r;
}

//! The exports, and a point calculated once in a project of its own.
class ExportsFixture {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    PointRead CalculatedOnce(const example::ExamplePoint& P)
    {
        const std::int32_t id = S.Create(P);
        if (id < 0)
            return {};
        const PointRead r = Calculate(S, id, P);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return r;
    }
};

std::string Figures(const PointRead& R, const example::ExamplePoint& P)
{
    std::ostringstream out;
    out << "LT " << R.w.lt.Qe << " W of " << P.Inputs.QeReqLT << " W [" << example::WarningNames(R.w.lt.Warnings)
        << "], MT evaporators " << MtEvaporators(R.w) << " W of " << P.Inputs.QeReqMT << " W, MT " << R.w.mt.WComp
        << " W of power [" << example::WarningNames(R.w.mt.Warnings) << "]";
    if (HasThirdStage(P.Cycle))
        out << ", AC " << R.w.it.Qe << " W of " << P.Inputs.QeReqIT << " W [" << example::WarningNames(R.w.it.Warnings)
            << "]";
    return out.str();
}

//! Every check of the record sweep's tallies holds; the first failures named.
void ExpectEveryCheckHolds(const input_record::Tallies& T)
{
    for (const auto& [check, t] : T.Checks())
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                               << (t.examples.empty() ? "" : t.examples.front());
}

//! A point where it was seen.
struct SeenCase {
    const char* name;
    const char* line;
};

void PrintTo(const SeenCase& C, std::ostream* os)
{
    *os << C.line;
}

std::string RowName(const ::testing::TestParamInfo<SeenCase>& Row)
{
    return Row.param.name;
}

// Small MT loads the design plants meet. The injection systems and the
// condensing units stood still at every stage (the MT evaporators' flow
// under 1 % of the suction flow taken for starved evaporators); the boosters
// missed the load by the pack's tolerance on its whole duty (189 W of 200 W,
// 8 W of 20 W, 88 W of 100 W) without a word.
const SeenCase SmallMtLoads[] = {
    {"booster_200W", "1 QeReqMT=200 Tamb=298.15"},
    {"booster_20W", "1 QeReqMT=20 Tamb=298.15"},
    {"parallel_100W", "2 QeReqMT=100 Tamb=298.15"},
    {"economiser_100W", "3 QeReqMT=100 Tamb=298.15"},
    {"flashTank_100W", "4 QeReqMT=100 Tamb=298.15"},
    {"condensingUnits_10W", "5 QeReqMT=10 Tamb=298.15"},
    {"economiser_100WBesideAc", "3 QeReqLT=10000 QeReqMT=100 IT=2013,2013 QeReqIT=60000 Tamb=303.15"},
};

class SmallMtLoad : public ExportsFixture, public ::testing::TestWithParam<SeenCase> {};

TEST_P(SmallMtLoad, EveryStageRunsAndTheMtEvaporatorsGetTheirLoad)
{
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const PointRead r = CalculatedOnce(p);
    ASSERT_EQ(r.status, CSOLVER_SUCCESS);
    const std::string figures = Figures(r, p);
    EXPECT_NEAR(r.w.lt.Qe, p.Inputs.QeReqLT, Slack(p.Inputs.QeReqLT)) << figures;
    EXPECT_GT(r.w.mt.WComp, 0.0) << figures;
    EXPECT_NEAR(MtEvaporators(r.w), p.Inputs.QeReqMT, Slack(p.Inputs.QeReqMT)) << figures;
    EXPECT_EQ(r.w.mt.Warnings & CapTooLow, 0) << figures;
    if (p.Inputs.QeReqIT > 0.0) {
        EXPECT_NEAR(r.w.it.Qe, p.Inputs.QeReqIT, Slack(p.Inputs.QeReqIT)) << figures;
    }
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, {p.Inputs.Tamb}, "", ""}, tallies);
    ExpectEveryCheckHolds(tallies);
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, SmallMtLoad, ::testing::ValuesIn(SmallMtLoads), RowName);

//! How the AC stage fares beside an MT pack that may not carry its flash gas.
enum class AcStage {
    Met,        //!< it meets its load
    Held,       //!< it is held to what the MT pack carries with its evaporators served
    HeldMtShort //!< held to where the MT evaporators, short without it too, run forwards
};

//! An AC stage on an MT pack that may not carry its flash gas.
struct AcCase {
    const char* name;
    const char* line;
    AcStage ac;
};

void PrintTo(const AcCase& C, std::ostream* os)
{
    *os << C.line;
}

// A booster with one small MT compressor and a 40 kW AC stage: at 15 °C
// every load is met; at 22.5 °C the AC stage took its 40 kW unwarned while
// the MT evaporators got 0 W, and from 24.5 °C every stage stood at 0 W. The
// design booster at 40 °C gave the AC stage its 120 kW unwarned with the MT
// evaporators at 49 % of their load.
// A plant whose MT pack falls short of the MT load even without the AC stage
// is short whatever the AC stage does: the MT stage says so, and the AC
// stage keeps its load but where the MT evaporators would run backwards,
// where it gives way before the LT stage is held.
const AcCase AcOnSmallMtPack[] = {
    {"smallMtPack_15C", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000 Tamb=288.15",
     AcStage::Met},
    {"smallMtPack_22C", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000 Tamb=295.65",
     AcStage::Held},
    {"smallMtPack_24C", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000 Tamb=297.65",
     AcStage::Held},
    {"smallMtPack_25C", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000 Tamb=298.15",
     AcStage::Held},
    {"smallMtPack_30C", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000 Tamb=303.15",
     AcStage::Held},
    {"design_40C", "1 IT=2013,2013,2013 QeReqIT=120000 Tamb=313.15", AcStage::Held},
    {"mtShortAlone_48C", "1 Tamb=321.15 MT=1017 QeReqMT=13750 QeReqLT=11250 QeReqIT=17700 IT=2015,2009",
     AcStage::HeldMtShort},
};

class AcStageOnSmallMtPack : public ExportsFixture, public ::testing::TestWithParam<AcCase> {};

TEST_P(AcStageOnSmallMtPack, TheAcStageGivesWayAndSaysSo)
{
    const AcCase& c = GetParam();
    const example::ExamplePoint p = example::ParseCaseLine(c.line);
    const PointRead r = CalculatedOnce(p);
    ASSERT_EQ(r.status, CSOLVER_SUCCESS);
    const std::string figures = Figures(r, p);
    // The plant runs; where the MT pack carries the MT load without the AC
    // stage, its MT evaporators and LT stage are served.
    EXPECT_GT(r.w.mt.WComp, 0.0) << figures;
    EXPECT_NEAR(r.w.lt.Qe, p.Inputs.QeReqLT, Slack(p.Inputs.QeReqLT)) << figures;
    if (c.ac == AcStage::HeldMtShort) {
        EXPECT_NE(r.w.mt.Warnings & CapTooLow, 0) << figures;
        EXPECT_GE(r.w.r.m[CSOLVER_POINT_MT_EVAP_IN], 0.0) << figures;
    } else {
        EXPECT_NEAR(MtEvaporators(r.w), p.Inputs.QeReqMT, Slack(p.Inputs.QeReqMT)) << figures;
    }
    // The AC stage meets its load, or is held to what the MT pack carries
    // (still running) and says so.
    switch (c.ac) {
    case AcStage::Met: EXPECT_NEAR(r.w.it.Qe, p.Inputs.QeReqIT, Slack(p.Inputs.QeReqIT)) << figures; break;
    case AcStage::Held:
    case AcStage::HeldMtShort:
        EXPECT_LT(r.w.it.Qe, p.Inputs.QeReqIT - Slack(p.Inputs.QeReqIT)) << figures;
        EXPECT_GT(r.w.it.Qe, 0.0) << figures;
        EXPECT_GT(r.w.it.WComp, 0.0) << figures;
        EXPECT_NE(r.w.it.Warnings & CapTooLow, 0) << figures;
        break;
    }
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, {p.Inputs.Tamb}, "", ""}, tallies);
    ExpectEveryCheckHolds(tallies);
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, AcStageOnSmallMtPack, ::testing::ValuesIn(AcOnSmallMtPack),
                         [](const ::testing::TestParamInfo<AcCase>& row) { return std::string(row.param.name); });

//! Offset of the sweep's draws from the fixed start value, apart from the
//! other tests' draws.
constexpr std::uint32_t DrawOffset = 7700;
//! The MT loads of each plant, as shares of its LT load.
constexpr double MtLoadShares[] = {0.0, 0.002, 0.005, 0.01, 0.02, 0.05};
//! Ambients of the sweep. Units: K.
constexpr double SweepAmbients_K[] = {273.15, 288.15, 298.15, 313.15};
//! Plants drawn per configuration.
constexpr std::uint32_t PlantsPerConfiguration = 3;

class SmallMtLoadSweep : public ExportsFixture, public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SmallMtLoadSweep, MtEvaporatorsServedOrWarnedAndNoPlantStandsWhereAnotherMtLoadRuns)
{
    const std::int32_t cycle = GetParam();
    input_record::Tallies checks;
    input_record::Tallies balances;
    std::uint32_t drawn = 0;
    for (std::uint32_t k = 0; drawn < PlantsPerConfiguration; ++k) {
        // A plant of the realistic bands within the window's ranges, its LT
        // load drawn large and its MT load set as a share of it.
        input_record::DrawnPlant plant = input_record::DrawPlant(cycle, DrawOffset + k);
        if (!plant.outsideField.empty() || !plant.exportsField.empty())
            continue;
        input_record::Draws d(DrawOffset + 100 * static_cast<std::uint32_t>(cycle) + k);
        example::ExamplePoint p = plant.point;
        p.Inputs.QeReqLT = std::round(d.Uniform(0.5, 1.0) * std::max(p.Inputs.QeReqLT, 2000.0));
        p.Inputs.QeReqIT = HasThirdStage(cycle) && d.Chance(0.5) ? p.Inputs.QeReqIT : 0.0;
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        // A plant whose drawn point does not solve (its compressor set
        // refused, a tandem condensing unit before another) is no plant of
        // the sweep.
        if (S.Calculate(id, p.Inputs) != CSOLVER_SUCCESS) {
            EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
            continue;
        }
        ++drawn;
        checks.BeginPlant("");
        for (const double ambient : SweepAmbients_K) {
            p.Inputs.Tamb = ambient;
            // Whether the plant runs at each MT load, and the case line of
            // one that stands.
            bool anyRuns = false;
            std::string standing;
            for (const double share : MtLoadShares) {
                p.Inputs.QeReqMT = std::round(share * p.Inputs.QeReqLT);
                const PointRead r = Calculate(S, id, p);
                const std::string line = example::FormatCaseLine(p);
                if (r.status != CSOLVER_SUCCESS) {
                    checks.Count("the point solves", false, line, "status " + std::to_string(r.status));
                    continue;
                }
                const bool stands = Stands(r.w);
                anyRuns = anyRuns || !stands;
                if (stands && standing.empty())
                    standing = line + " (" + Figures(r, p) + ")";
                const double QeEvap = MtEvaporators(r.w);
                const bool served = std::fabs(QeEvap - p.Inputs.QeReqMT) <= Slack(p.Inputs.QeReqMT);
                checks.Count("MT evaporators get their load within 1 % (1 W) or the MT stage says why",
                             served || (r.w.mt.Warnings & MtSaysWhy) != 0, line, Figures(r, p));
                checks.Count("MT evaporators carry no flow below nil", r.w.r.m[CSOLVER_POINT_MT_EVAP_IN] >= 0.0, line,
                             Figures(r, p));
            }
            const bool noneStands = standing.empty() || !anyRuns;
            checks.Count("no plant stands where the same plant with another MT load runs", noneStands,
                         standing + " (draw " + std::to_string(DrawOffset + k) + ")", "");
        }
        checks.EndPlant();
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        // Every balance of every level closed, at the smallest MT loads.
        for (const double share : {MtLoadShares[1], MtLoadShares[3]}) {
            input_record::DrawnPlant balanced = plant;
            balanced.point = p;
            balanced.point.Inputs.QeReqMT = std::round(share * p.Inputs.QeReqLT);
            balanced.ambients_K.assign(std::begin(SweepAmbients_K), std::end(SweepAmbients_K));
            balanced.point.Inputs.Tamb = balanced.ambients_K.front();
            input_record::CheckPlant(S, balanced, balances);
        }
    }
    ExpectEveryCheckHolds(checks);
    for (const auto& [check, t] : balances.Checks()) {
        // The balances, the flows and powers of every level: the loads met
        // or warned of are checked above with the MT evaporators' own
        // tolerance, the checks along the ambient need a finer series.
        const bool levelCheck = check.rfind("1 ", 0) == 0 || check.rfind("3 ", 0) == 0 || check.rfind("4 ", 0) == 0 ||
                                check.rfind("5 ", 0) == 0;
        if (!levelCheck)
            continue;
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                               << (t.examples.empty() ? "" : t.examples.front());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, SmallMtLoadSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& row) {
                             return "config" + std::to_string(row.param);
                         });

} // namespace
} // namespace glacimo::test
