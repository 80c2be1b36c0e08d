// Operating points on an edge of the compressors' envelopes, calculated
// through the exports in every configuration: a point on an edge is inside,
// whichever stage's compressors it reaches and whichever way the
// configuration hands it to the selection server (by temperature, by
// pressure, or by a temperature turned into a saturation pressure and back).
// The AC stage at 10 °C, the edge of every IT compressor's envelope, serves
// its load wherever it does at 9.99 °C.

#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnCapTooLow = 1 << 0;
constexpr std::int32_t WarnOutOfEnvelope = 1 << 5;
constexpr std::int32_t WarnParallelOutOfEnvelope = 1 << 14;
//! Share of the AC load within which the AC stage serves it.
constexpr double AcLoadTolerance = 0.01;
//! The AC load of the points, W.
constexpr double AcLoad_W = 10e3;

//! The IT compressors of the catalogue: every size at fixed and at variable
//! speed.
std::vector<std::int32_t> ItCompressors()
{
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 2001; id <= 2016; ++id)
        ids.push_back(id);
    return ids;
}

//! Ambients of the AC points, °C: where the gas cooler's pressure lies on
//! the IT envelope's lower edge at 10 °C and above it.
std::vector<double> AcAmbients()
{
#if defined(__SANITIZE_ADDRESS__)
    return {25.0};
#else
    return {10.0, 25.0, 40.0};
#endif
}

//! What the AC stage gives at the weighted level.
struct AcOutcome {
    std::int32_t status = -1;
    double Qe_W = 0.0;
    std::int32_t warnings = 0;
    bool served() const
    {
        return status == CSOLVER_SUCCESS && std::fabs(Qe_W - AcLoad_W) <= AcLoadTolerance * AcLoad_W &&
               (warnings & (WarnCapTooLow | WarnOutOfEnvelope)) == 0;
    }
};

class AcAtTheItEnvelopeEdge : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    AcOutcome AcStage(std::int32_t Cycle, double AmbC, double TeAcC) const
    {
        example::ExamplePoint p = example::DesignPoint(Cycle, T0 + AmbC);
        p.Stages.push_back({CSOLVER_STAGE_IT, {GetParam()}});
        p.Inputs.QeReqIT = AcLoad_W;
        p.Inputs.TeAC = T0 + TeAcC;
        const std::int32_t id = S.Create(p);
        AcOutcome out;
        EXPECT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        StageResults it;
        out.status = S.Results(id, CSOLVER_STAGE_IT, CSOLVER_LEVEL_WEIGHTED, it);
        out.Qe_W = it.Qe;
        out.warnings = it.Warnings;
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return out;
    }
};

TEST_P(AcAtTheItEnvelopeEdge, ServesTheLoadWhereverItDoesJustInside)
{
    int served = 0;
    for (const std::int32_t cycle : {STANDARD_BOOSTER, TAVRIN_QVI_ECO}) {
        for (const double ambC : AcAmbients()) {
            SCOPED_TRACE("configuration " + std::to_string(cycle) + ", " + std::to_string(ambC) + " °C ambient");
            const AcOutcome inside = AcStage(cycle, ambC, 9.99);
            const AcOutcome edge = AcStage(cycle, ambC, 10.0);
            if (!inside.served())
                continue;
            ++served;
            EXPECT_TRUE(edge.served()) << "at 10.00 °C: status " << edge.status << ", " << edge.Qe_W << " W, "
                                       << example::WarningNames(edge.warnings) << "; at 9.99 °C: " << inside.Qe_W
                                       << " W";
        }
    }
    // The rows compare something: the compressor serves the load somewhere.
    EXPECT_GT(served, 0);
}

std::string ProductName(const ::testing::TestParamInfo<std::int32_t>& Info)
{
    return "product" + std::to_string(Info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryItCompressor, AcAtTheItEnvelopeEdge, ::testing::ValuesIn(ItCompressors()), ProductName);

//! One operating point on an edge of one stage's envelope: what it sets on a
//! configuration's design point, the configurations it applies to, and the
//! stages whose compressors then run on the edge.
struct EdgeRow {
    const char* name;
    std::function<void(example::ExamplePoint&)> set;
    std::vector<std::int32_t> cycles;
    std::vector<std::int32_t> stages;
};

void PrintTo(const EdgeRow& r, std::ostream* os)
{
    *os << r.name;
}

//! Adds an AC load served by one mid-sized IT compressor.
void WithAcLoad(example::ExamplePoint& p, double TeAcC)
{
    p.Stages.push_back({CSOLVER_STAGE_IT, {2005}});
    p.Inputs.QeReqIT = AcLoad_W;
    p.Inputs.TeAC = T0 + TeAcC;
}

const std::vector<std::int32_t> AllCycles{STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                          COND_UNIT_QVI};
const std::vector<std::int32_t> Packs{STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK};
const std::vector<std::int32_t> AcStages{STANDARD_BOOSTER, TAVRIN_QVI_ECO};

// The catalogue's envelopes: MT compressors Te -20 to 5 °C and 40 (up to
// -5 °C) to 120 bar; MT condensing units Te -20 to 0 °C; IT compressors Te
// -10 to 10 °C and 45 (at -10 °C) rising to 55 (at 10 °C) to 120 bar; LT
// compressors and units Te -50 to -20 °C and condensing -20 (up to -25 °C) to
// 5 °C; MT condensing units are rated up to 43 °C ambient. The LT stage
// condenses at the MT evaporating temperature.
std::vector<EdgeRow> EdgeRows()
{
    const auto mtAt = [](double TeC) {
        return [TeC](example::ExamplePoint& p) {
            p.Inputs.TeMT = T0 + TeC;
            p.Inputs.Tinterm = std::max(p.Inputs.Tinterm, p.Inputs.TeMT + 3.0);
        };
    };
    return {
        {"MtAndLtCondensingAtTheirUpperEdges", mtAt(5.0), Packs, {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}},
        {"UnitsAtTheirUpperEvaporatingEdge", mtAt(0.0), {COND_UNIT_QVI}, {CSOLVER_STAGE_MT}},
        {"MtAndLtCondensingAtTheirLowerEdges", mtAt(-20.0), AllCycles, {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}},
        {"LtAtItsLowerEvaporatingEdge",
         [](example::ExamplePoint& p) { p.Inputs.TeLT = T0 - 50.0; },
         AllCycles,
         {CSOLVER_STAGE_LT}},
        {"LtAtItsUpperEvaporatingEdge",
         [](example::ExamplePoint& p) { p.Inputs.TeLT = T0 - 20.0; },
         AllCycles,
         {CSOLVER_STAGE_LT}},
        {"AcAtItsUpperEvaporatingEdge",
         [](example::ExamplePoint& p) { WithAcLoad(p, 10.0); },
         AcStages,
         {CSOLVER_STAGE_IT}},
        {"AcAtItsLowerEvaporatingEdge",
         [](example::ExamplePoint& p) { WithAcLoad(p, -10.0); },
         AcStages,
         {CSOLVER_STAGE_IT}},
        {"DischargeAtTheUpperPressureEdge",
         [](example::ExamplePoint& p) { p.Inputs.PgcFixed = 120e5; },
         Packs,
         {CSOLVER_STAGE_MT}},
        {"AcDischargeAtTheUpperPressureEdge",
         [](example::ExamplePoint& p) {
             WithAcLoad(p, 5.0);
             p.Inputs.PgcFixed = 120e5;
         },
         AcStages,
         {CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}},
        {"UnitsAtTheirHighestAmbient",
         [](example::ExamplePoint& p) { p.Inputs.Tamb = T0 + 43.0; },
         {COND_UNIT_QVI},
         {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}},
        {"MtDischargeAtItsLowerPressureEdge",
         [](example::ExamplePoint& p) {
             p.Inputs.PgcFixed = 40e5;
             p.Inputs.Tamb = T0 - 10.0;
         },
         Packs,
         {CSOLVER_STAGE_MT}},
        {"AcDischargeAtItsLowerPressureEdge",
         [](example::ExamplePoint& p) {
             WithAcLoad(p, 10.0);
             p.Inputs.PgcFixed = 55e5;
             p.Inputs.Tamb = T0 + 10.0;
         },
         AcStages,
         {CSOLVER_STAGE_IT}},
    };
}

class EnvelopeEdge : public ::testing::TestWithParam<EdgeRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(EnvelopeEdge, IsInsideInEveryConfigurationAndStage)
{
    const EdgeRow& row = GetParam();
    for (const std::int32_t cycle : row.cycles) {
        SCOPED_TRACE("configuration " + std::to_string(cycle));
        example::ExamplePoint p = example::DesignPoint(cycle, T0 + 25.0);
        row.set(p);
        const std::int32_t id = S.Create(p);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        for (const std::int32_t stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
                SCOPED_TRACE("stage " + std::to_string(stage) + ", level " + std::to_string(level));
                StageResults r;
                const std::int32_t status = S.Results(id, stage, level, r);
                if (status == CSOLVER_INVALID_STAGE)
                    continue;
                EXPECT_EQ(status, CSOLVER_SUCCESS) << example::WarningNames(r.Warnings);
                EXPECT_EQ(r.Warnings & (WarnOutOfEnvelope | WarnParallelOutOfEnvelope), 0)
                    << example::WarningNames(r.Warnings);
                const bool onTheEdge = std::find(row.stages.begin(), row.stages.end(), stage) != row.stages.end();
                if (onTheEdge && level == CSOLVER_LEVEL_WEIGHTED) {
                    // The stage runs there: its compressors were rated on the edge.
                    EXPECT_GT(r.Qe, 0.0);
                    EXPECT_GT(r.WComp, 0.0);
                }
            }
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

std::string EdgeRowName(const ::testing::TestParamInfo<EdgeRow>& Info)
{
    return Info.param.name;
}

INSTANTIATE_TEST_SUITE_P(CompressorEnvelopes, EnvelopeEdge, ::testing::ValuesIn(EdgeRows()), EdgeRowName);

} // namespace
} // namespace glacimo::test
