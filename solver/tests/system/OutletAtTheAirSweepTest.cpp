// The high side over drawn plants of every configuration (every field drawn
// as the window sets it, from fixed start values):
//  - the subcooling over its whole range (0 to 150 K) against cold and warm
//    air: at every level the gas cooler's outlet not below the air, the
//    receiver or flash tank between the gas cooler and the MT suction,
//    every point with flow with its temperature; the balances closed and
//    the plant continuous along the ambient; and where the subcooling asks
//    for a subcritical outlet below the air, the plant of the subcooling
//    that takes the outlet just to the air;
//  - heat recovery at ambients down to -30 °C under every law and at fixed
//    pressures: the same at every level and along the ambient, and the
//    plant with heat recovery on draws no less than with it off wherever the
//    gas cooler runs at the same pressure and both meet their loads.
// A slice runs by default; DISABLED_ tests draw many more plants.

#include "HighSideChecks.h"
#include "InputRecordDraws.h"
#include "RecordDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Relative power by which two calculations of one plant count as the same.
constexpr double SamePowerShare = 1e-4;
//! Gas-cooler pressures closer than this count as the same. Units: Pa.
constexpr double SamePressure_Pa = 1.0;
//! The condensing temperature lies this far below the subcritical limit
//! where a subcooling beyond the air is compared with the air's. Units: K.
constexpr double ClearlySubcritical_K = 0.5;

//! The first plant number of these sweeps (apart from the other sweeps').
constexpr std::uint32_t FirstPlant = 7700000;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t DefaultPlants = 1;
#else
constexpr std::uint32_t DefaultPlants = 3;
#endif
constexpr std::uint32_t ManyPlants = 60;

//! Ambients from -30 °C to 45 °C on a 5 K grid, each with a neighbour
//! 0.1 K above. Units: K.
std::vector<double> ColdAndWarmAmbients()
{
    std::vector<double> ambients;
    for (int C = -30; C <= 45; C += 5) {
        ambients.push_back(T0 + C);
        ambients.push_back(T0 + C + 0.1);
    }
    return ambients;
}

//! Ambients from -30 °C to 15 °C on a 2.5 K grid, each with a neighbour
//! 0.1 K above, and 30 and 40 °C. Units: K.
std::vector<double> HeatRecoveryAmbients()
{
    std::vector<double> ambients;
    for (double C = -30.0; C <= 15.0 + 1e-9; C += 2.5) {
        ambients.push_back(T0 + C);
        ambients.push_back(T0 + C + 0.1);
    }
    ambients.push_back(T0 + 30.0);
    ambients.push_back(T0 + 40.0);
    return ambients;
}

//! The subcooling that takes the subcritical outlet exactly to the air.
//! Units: K.
double AirSubcooling_K(const CSolverCycleInputs& In)
{
    return std::max(In.Tamb + In.DT_amb_sc, In.T_sc_min) - In.Tamb;
}

//! What a sweep found: its failures, and how many points it checked.
class SweepFindings {
public:
    void Fail(const std::string& Text)
    {
        if (failures_.size() < 20)
            failures_.push_back(Text);
        ++failed_;
    }
    void Checked() { ++checked_; }
    void ExpectNone() const
    {
        EXPECT_EQ(failed_, 0) << failed_ << " of " << checked_ << " checks fail";
        for (const std::string& f : failures_)
            ADD_FAILURE() << f;
        EXPECT_GT(checked_, 0);
    }

private:
    std::vector<std::string> failures_;
    long failed_ = 0;
    long checked_ = 0;
};

class HighSideSweep {
public:
    explicit HighSideSweep(const SolverClient& S) : S_(S) {}

    //! Calculates P in project Id and checks every level; the weighted
    //! level's power, or nothing where the point was not calculated.
    bool Calculate(std::int32_t Id, const example::ExamplePoint& P, high_side::PlantPower& Power,
                   SweepFindings& Findings) const
    {
        const std::string line = example::FormatCaseLine(P);
        const std::int32_t status = S_.Calculate(Id, P.Inputs);
        if (status != CSOLVER_SUCCESS)
            return false;
        for (const std::string& f : high_side::CheckLevels(S_, Id, P))
            Findings.Fail(f + " <- " + line);
        Findings.Checked();
        Power = high_side::ReadPlantPower(S_, Id, P);
        return true;
    }

    //! The balances and the continuity along Plant's ambients.
    void CheckSeries(const input_record::DrawnPlant& Plant, SweepFindings& Findings) const
    {
        input_record::Tallies tallies;
        input_record::CheckPlant(S_, Plant, tallies);
        for (const std::string& f : high_side::BalanceAndContinuityFailures(tallies))
            Findings.Fail(f);
        Findings.Checked();
    }

private:
    const SolverClient& S_;
};

class SubcoolingSweep : public ::testing::TestWithParam<std::int32_t> {
protected:
    void Run(std::uint32_t Plants)
    {
        const std::int32_t cycle = GetParam();
        const HighSideSweep sweep(S);
        SweepFindings findings;
        int compared = 0;
        std::uint32_t index = FirstPlant;
        for (std::uint32_t k = 0; k < Plants; ++k, ++index) {
            input_record::DrawnPlant plant = high_side::PlantWithinRanges(cycle, index);
            record_draws::Draws d(index);
            // A subcooling the air allows, one beyond it, one far beyond.
            for (const double DTsc :
                 {d.OnGrid(0.0, 10.0, 0.1), d.OnGrid(10.0, 60.0, 0.1), d.OnGrid(60.0, 150.0, 0.1)}) {
                plant.point.Inputs.DTsc = DTsc;
                plant.ambients_K = ColdAndWarmAmbients();
                plant.point.Inputs.Tamb = plant.ambients_K.front();
                sweep.CheckSeries(plant, findings);
                const std::int32_t id = S.Create(plant.point);
                ASSERT_GE(id, 0);
                for (const double T : plant.ambients_K) {
                    example::ExamplePoint p = plant.point;
                    p.Inputs.Tamb = T;
                    high_side::PlantPower power;
                    if (!sweep.Calculate(id, p, power, findings))
                        continue;
                    const double condensing_K = std::max(T + p.Inputs.DT_amb_sc, p.Inputs.T_sc_min);
                    if (!(p.Inputs.DTsc > AirSubcooling_K(p.Inputs)) || p.Cycle == COND_UNIT_QVI ||
                        condensing_K > p.Inputs.T_sc_max - ClearlySubcritical_K)
                        continue;
                    // The outlet stops at the air: the plant of the subcooling
                    // that takes it there exactly.
                    example::ExamplePoint air = p;
                    air.Inputs.DTsc = AirSubcooling_K(p.Inputs);
                    high_side::PlantPower reference;
                    if (!sweep.Calculate(id, air, reference, findings)) {
                        findings.Fail("the air's subcooling not calculated <- " + example::FormatCaseLine(air));
                        continue;
                    }
                    ++compared;
                    findings.Checked();
                    if (std::fabs(power.power_W - reference.power_W) > SamePowerShare * reference.power_W ||
                        std::fabs(power.pGasCooler_Pa - reference.pGasCooler_Pa) > SamePressure_Pa) {
                        std::ostringstream f;
                        f << "subcooling beyond the air: " << power.power_W << " W at " << power.pGasCooler_Pa / 1e5
                          << " bar against " << reference.power_W << " W at " << reference.pGasCooler_Pa / 1e5
                          << " bar with the air's " << air.Inputs.DTsc << " K <- " << example::FormatCaseLine(p);
                        findings.Fail(f.str());
                    }
                }
                EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
            }
        }
        findings.ExpectNone();
        if (cycle != COND_UNIT_QVI)
            EXPECT_GT(compared, 0);
    }

    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(SubcoolingSweep, OutletAndTankWithinTheirBoundsAtEveryLevel)
{
    Run(DefaultPlants);
}

TEST_P(SubcoolingSweep, DISABLED_ManyPlants)
{
    Run(ManyPlants);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, SubcoolingSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

//! A configuration and a gas-cooler law (CSOLVER_PGC_SYSTEM_LAW,
//! CSOLVER_PGC_OPTIMUM_COP, or a fixed pressure in Pa).
struct HeatRecoveryRow {
    std::int32_t cycle;
    double PgcFixed;
};

void PrintTo(const HeatRecoveryRow& Row, std::ostream* Os)
{
    *Os << "configuration " << Row.cycle << ", PgcFixed " << Row.PgcFixed;
}

std::vector<HeatRecoveryRow> HeatRecoveryRows()
{
    std::vector<HeatRecoveryRow> rows;
    for (const std::int32_t cycle : {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK})
        for (const double law :
             {static_cast<double>(CSOLVER_PGC_SYSTEM_LAW), static_cast<double>(CSOLVER_PGC_OPTIMUM_COP), 73.5e5, 90e5})
            rows.push_back({cycle, law});
    return rows;
}

class HeatRecoverySweep : public ::testing::TestWithParam<HeatRecoveryRow> {
protected:
    void Run(std::uint32_t Plants)
    {
        const HeatRecoveryRow& row = GetParam();
        const HighSideSweep sweep(S);
        SweepFindings findings;
        int compared = 0;
        std::uint32_t index = FirstPlant + 500000u;
        for (std::uint32_t k = 0; k < Plants; ++k, ++index) {
            input_record::DrawnPlant plant = high_side::PlantWithinRanges(row.cycle, index);
            record_draws::Draws d(index);
            CSolverCycleInputs& in = plant.point.Inputs;
            in.PgcFixed = row.PgcFixed;
            in.TMtHrOut = d.KelvinOnGrid(20.0, 50.0);
            plant.ambients_K = HeatRecoveryAmbients();
            in.Tamb = plant.ambients_K.front();
            sweep.CheckSeries(plant, findings);
            const std::int32_t on = S.Create(plant.point);
            const std::int32_t off = S.Create(plant.point);
            ASSERT_GE(on, 0);
            ASSERT_GE(off, 0);
            for (const double T : plant.ambients_K) {
                example::ExamplePoint p = plant.point;
                p.Inputs.Tamb = T;
                example::ExamplePoint withoutRecovery = p;
                withoutRecovery.Inputs.TMtHrOut = CSOLVER_NOT_GIVEN;
                high_side::PlantPower powerOn, powerOff;
                if (!sweep.Calculate(on, p, powerOn, findings) ||
                    !sweep.Calculate(off, withoutRecovery, powerOff, findings))
                    continue;
                if (std::fabs(powerOn.pGasCooler_Pa - powerOff.pGasCooler_Pa) > SamePressure_Pa || !powerOn.metLoads ||
                    !powerOff.metLoads)
                    continue;
                ++compared;
                findings.Checked();
                if (powerOn.power_W < powerOff.power_W * (1.0 - SamePowerShare)) {
                    std::ostringstream f;
                    f << "heat recovery on draws less: " << powerOn.power_W << " W against " << powerOff.power_W
                      << " W off at " << powerOn.pGasCooler_Pa / 1e5 << " bar <- " << example::FormatCaseLine(p);
                    findings.Fail(f.str());
                }
            }
            EXPECT_EQ(F.ProjectClose(on), CSOLVER_SUCCESS);
            EXPECT_EQ(F.ProjectClose(off), CSOLVER_SUCCESS);
        }
        findings.ExpectNone();
        EXPECT_GT(compared, 0);
    }

    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(HeatRecoverySweep, NeverCheaperAtTheSamePressureAndBoundsHold)
{
    Run(DefaultPlants);
}

TEST_P(HeatRecoverySweep, DISABLED_ManyPlants)
{
    Run(ManyPlants);
}

INSTANTIATE_TEST_SUITE_P(EveryLaw, HeatRecoverySweep, ::testing::ValuesIn(HeatRecoveryRows()),
                         [](const ::testing::TestParamInfo<HeatRecoveryRow>& Info) {
                             const double law = Info.param.PgcFixed;
                             const std::string name = law == CSOLVER_PGC_SYSTEM_LAW ? "systemLaw"
                                                      : law == CSOLVER_PGC_OPTIMUM_COP
                                                          ? "optimumCop"
                                                          : "fixed" + std::to_string(static_cast<int>(law / 1e5 * 10));
                             return "config" + std::to_string(Info.param.cycle) + "_" + name;
                         });

} // namespace
} // namespace glacimo::test
