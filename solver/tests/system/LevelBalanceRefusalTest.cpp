// The solver's own result check on the balances of a result level: a level
// read back from the exports of every configuration's design point (each
// bracket, and the weighted level where it is one a plant runs at) passes
// it, and the same level with one node's balance opened, or a pressure
// raised along the flow, is refused with words that name what fails.

#include "CaseLine.h"
#include "InputRecordChecks.h"

#include "calculation/interface/LevelBalances.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! A level of a calculated project as the result check takes it.
TLevelPoints ReadLevel(const SolverClient& S, std::int32_t Id, std::int32_t Level, bool ItStage)
{
    TLevelPoints L;
    const auto read = [&](std::int32_t Quantity, TStatePoints& Out) {
        std::array<double, CSOLVER_MAX_STATE_POINTS> all{};
        EXPECT_EQ(S.F.GetStatePoints(Id, Quantity, Level, CSOLVER_MAX_STATE_POINTS, all.data()), CSOLVER_SUCCESS);
        std::copy_n(all.begin(), Out.size(), Out.begin());
    };
    read(CSOLVER_PROP_ENTHALPY, L.H);
    read(CSOLVER_PROP_PRESSURE, L.P);
    read(CSOLVER_PROP_MASS_FLOW, L.m);
    const auto shaft = [&](std::int32_t Stage) {
        StageResults r;
        EXPECT_EQ(S.Results(Id, Stage, Level, r), CSOLVER_SUCCESS);
        return r.WComp * (1.0 - r.fQ / 100.0);
    };
    L.ShaftLT_W = shaft(CSOLVER_STAGE_LT);
    L.ShaftMT_W = shaft(CSOLVER_STAGE_MT);
    L.ShaftIT_W = ItStage ? shaft(CSOLVER_STAGE_IT) : 0.0;
    return L;
}

TPointLayout LayoutOf(std::int32_t Cycle)
{
    switch (Cycle) {
    case STANDARD_BOOSTER: return TPointLayout::Booster;
    case BOOSTER_PARALLEL: return TPointLayout::BoosterParallel;
    case COND_UNIT_QVI: return TPointLayout::CondensingUnits;
    default: return TPointLayout::TwoStage;
    }
}

//! One way to spoil a level, and the words its refusal must hold.
struct Spoiler {
    const char* name;
    std::function<void(TLevelPoints&)> spoil;
    const char* said;
};

const std::vector<Spoiler>& Spoilers()
{
    static const std::vector<Spoiler> rows = {
        // The suction of one pass with the flows of another: the MT suction
        // 10 % lower in enthalpy than its streams mix to.
        {"wet MT suction", [](TLevelPoints& L) { L.H[CSOLVER_POINT_SUCTION] *= 0.9; }, "energy"},
        {"MT compressors moving more than they take in", [](TLevelPoints& L) { L.m[CSOLVER_POINT_DISCHARGE] *= 1.05; },
         "mass balance"},
        {"receiver above the gas cooler",
         [](TLevelPoints& L) { L.P[CSOLVER_POINT_RECEIVER_IN] = 1.01 * L.P[CSOLVER_POINT_GAS_COOLER_OUT]; },
         "pressure rises along the flow at the high-pressure valve"},
        {"MT suction above the receiver",
         [](TLevelPoints& L) { L.P[CSOLVER_POINT_SUCTION] = 1.01 * L.P[CSOLVER_POINT_RECEIVER_IN]; },
         "pressure rises along the flow"},
        {"gas cooler rejecting 5 % too little",
         [](TLevelPoints& L) {
             L.H[CSOLVER_POINT_GAS_COOLER_OUT] +=
                 0.05 * (L.H[CSOLVER_POINT_GAS_COOLER_IN] - L.H[CSOLVER_POINT_GAS_COOLER_OUT]);
         },
         "gas cooler"},
    };
    return rows;
}

//! Every level of Id, calculated for configuration Cycle, passes the check,
//! and each spoiler makes it fail by what it spoils; returns how many levels
//! carried flow and were spoiled.
int CheckLevelsOf(const SolverClient& S, std::int32_t Id, std::int32_t Cycle)
{
    int spoiledLevels = 0;
    const bool itStage = Cycle != TAVRIN_QVI_FLASHTANK && Cycle != COND_UNIT_QVI;
    for (const std::int32_t level : {CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM, CSOLVER_LEVEL_WEIGHTED}) {
        SCOPED_TRACE(level);
        // The flash tank's weighted level averages its brackets: they are
        // judged in its place.
        if (level == CSOLVER_LEVEL_WEIGHTED && Cycle == TAVRIN_QVI_FLASHTANK)
            continue;
        const TLevelPoints read = ReadLevel(S, Id, level, itStage);
        EXPECT_EQ(LevelBalanceFault(read, LayoutOf(Cycle)), "");
        if (!(read.m[CSOLVER_POINT_SUCTION] > 0.0))
            continue;
        ++spoiledLevels;
        for (const Spoiler& row : Spoilers()) {
            TLevelPoints spoiled = read;
            row.spoil(spoiled);
            const std::string fault = LevelBalanceFault(spoiled, LayoutOf(Cycle));
            EXPECT_NE(fault.find(row.said), std::string::npos) << row.name << ": \"" << fault << "\"";
        }
    }
    return spoiledLevels;
}

TEST(LevelBalanceRefusal, DesignLevelsOfEveryConfigurationPassAndSpoiledOnesAreRefusedByWhatFails)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    for (const std::int32_t cycle :
         {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI}) {
        int spoiledLevels = 0;
        for (const double Tamb : {263.15, 298.15, 308.15}) {
            SCOPED_TRACE("configuration " + std::to_string(cycle) + " at " + std::to_string(Tamb) + " K");
            example::ExamplePoint point = example::ParseCaseLine(std::to_string(cycle));
            point.Inputs.Tamb = Tamb;
            const std::int32_t id = S.Create(point);
            ASSERT_EQ(S.Calculate(id, point.Inputs), CSOLVER_SUCCESS);
            spoiledLevels += CheckLevelsOf(S, id, cycle);
            S.F.ProjectClose(id);
        }
        EXPECT_GE(spoiledLevels, 3) << "configuration " << cycle;
    }
}

} // namespace
} // namespace glacimo::test
