#pragma once
// Test support: design points of the real solver library of the application
// folder, one per system configuration, with catalogue compressors and the
// program's default inputs. Tests skip while the library lacks its exports.

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/solver/SolverWrapper.h"

#include "glacimo/client/SolverFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::desktop::test_support {

inline constexpr double kC = 273.15; // K at 0 °C
inline constexpr double kBar = 1e5;  // Pa per bar

//! Why the real solver cannot be driven yet; empty when it can.
inline std::string missing_solver_exports()
{
    const client::SolverLibrary library;
    return library.error();
}

//! Catalogue compressors of one stage (product ids of the selection server,
//! 400 V / 3 / 50 Hz), one entry per unit.
struct StageProducts {
    CSolverStage stage;
    std::vector<long> products;
};

//! A design point of one system configuration: the program's default inputs
//! with loads that the chosen compressors can carry.
struct Configuration {
    CSolverCycle cycle;
    double QeLT_W;
    double QeMT_W;
    //! IT load (W), or for the parallel types 1 - the minimum flash-bypass share.
    double QeIT;
    std::vector<StageProducts> stages;
};

inline void PrintTo(const Configuration& c, std::ostream* os)
{
    *os << "configuration " << c.cycle;
}

inline const std::vector<Configuration>& configurations()
{
    static const std::vector<Configuration> list = {
        // CTL-100 (LT), 2 x CTM-180 (MT), CTI-045 (air conditioning).
        {STANDARD_BOOSTER,
         10e3,
         50e3,
         10e3,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2001}}}},
        // CTL-100, 2 x CTM-180, CTI-090 (parallel compression).
        {BOOSTER_PARALLEL,
         10e3,
         50e3,
         0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TE (economiser injection), CTI-090.
        {TAVRIN_QVI_ECO,
         10e3,
         50e3,
         0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {6005, 6005}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TF (flash-tank injection).
        {TAVRIN_QVI_FLASHTANK,
         10e3,
         50e3,
         0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {5005, 5005}}, {CSOLVER_STAGE_IT, {}}}},
        // ULT-030 and UMT-090 condensing units.
        {COND_UNIT_QVI, 2e3, 12e3, 0.0, {{CSOLVER_STAGE_LT, {9001}}, {CSOLVER_STAGE_MT, {7003}}}},
    };
    return list;
}

//! The program's default inputs (metric defaults of the input pages) at the
//! given ambient temperature.
inline CSolverCycleInputs design_inputs(const Configuration& c, double Tamb_K)
{
    CSolverCycleInputs in;
    in.TeLT = kC - 35.0;
    in.TeMT = kC - 5.0;
    in.TeAC = kC + 5.0;
    // Flash tank at 40 bar: its dew temperature, as the main window sets it.
    in.Tinterm = dew_temperature("R744", 40 * kBar);
    in.Tamb = Tamb_K;
    in.QeReqLT = c.QeLT_W;
    in.QeReqMT = c.QeMT_W;
    in.QeReqIT = c.QeIT;
    in.DTshLT = 10.0;
    in.DTshLT_add = 0.0;
    in.DTshMT = 10.0;
    in.DTshMT_add = 0.0;
    in.DTshIT = 10.0;
    in.DTshIT_add = 0.0;
    // Gauge limits less their safety margins, as absolute pressures.
    in.PMaxReceiver = (70.0 - 7.0) * kBar + 101325.0;
    in.PMaxGasCooler = (135.0 - 13.5) * kBar + 101325.0;
    in.PgcFixed = -2.0; // optimum-COP control
    in.T_sc_min = kC + 10.0;
    in.T_sc_max = kC + 26.0;
    in.T_tc_min = kC + 29.0;
    in.DTsc = 3.0;
    in.DT_amb_sc = 6.0;
    in.DT_amb_tc = 2.0;
    in.DTltDesupMax = 0.0;
    in.TMtHrOut = 0.0; // no heat recovery
    in.EtaSubcooler = 0.0;
    in.DTshSubcooler = 0.0;
    in.DTpinchEcon = 3.0;
    in.DTshEvi = 10.0;
    in.TDiscMax = kC + 135.0;
    in.CU_VarSpeedLt = 3000.0 / 60.0;
    in.CU_VarSpeedMt = 3000.0 / 60.0;
    in.CU_FixedSpeedMt = 0;
    return in;
}

inline bool calculated(CSolverStatus status)
{
    return status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! The solver's temperatures of one result level, which the binding does not keep.
inline std::vector<double> solver_temperatures(int32_t id, int level)
{
    const client::SolverLibrary library;
    const auto fn = library.functions().GetStatePoints;
    std::vector<double> T(CSOLVER_MAX_STATE_POINTS, std::nan(""));
    if (fn == nullptr || fn(id, CSOLVER_PROP_TEMPERATURE, level, CSOLVER_MAX_STATE_POINTS, T.data()) != 0) {
        ADD_FAILURE() << "no temperatures";
    }
    return T;
}

} // namespace glacimo::desktop::test_support
