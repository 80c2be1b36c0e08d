#include "InputRecordPoint.h"

#include "base/HeatRecovery.h"
#include "base/UnitConversions.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/gascooler_control/OptimumCopCalc.h"
#include "components/gascooler_control/PressureRequest.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace glacimo::test::input_record {

namespace {

//! Share of the critical pressure within which a pressure converted from
//! bar counts as the critical one.
constexpr double CriticalPressureRounding = 1e-9;

const TRefrigerantWrapper& R744()
{
    static const TRefrigerantWrapper r744("R744", false, "", "");
    return r744;
}

} // namespace

std::string Celsius(double T_K)
{
    std::ostringstream s;
    s << std::fixed << std::setprecision(3) << T_K - 273.15 << " °C";
    return s.str();
}

bool Usable(std::int32_t Status)
{
    return Status == CSOLVER_SUCCESS || Status == CSOLVER_ENVELOPE_EXCEEDED;
}

std::string StageLoad::Describe() const
{
    return Text(name, " ", delivered_W, " W for ", asked_W, " W (", 100.0 * (delivered_W / asked_W - 1.0),
                " %), warnings ", example::WarningNames(warnings));
}

bool PointSummary::Stands() const
{
    return status == CSOLVER_SUCCESS && !(power_W > 0.0) && !stages.empty();
}

double CriticalPressure_Pa()
{
    static const double pc = R744().PCK();
    return pc;
}

double DewEnthalpy_Jkg(double P_Pa)
{
    return R744().HDewP(P_Pa, NoGuess, NoGuess);
}

bool SubcoolingBelowTriplePoint(const CSolverCycleInputs& In)
{
    return std::max(In.Tamb + In.DT_amb_sc, In.T_sc_min) - In.DTsc < R744TriplePoint_K;
}

double ReceiverHeld_K(std::int32_t Cycle, const CSolverCycleInputs& In)
{
    if (Cycle != TAVRIN_QVI_ECO)
        return In.Tinterm;
    return In.Tinterm <= In.TeMT ? In.TeMT + ReceiverAboveEvaporators_K : In.Tinterm;
}

namespace {

//! Where the law L runs the gas cooler in the air TAmb_K at full load, as the
//! packs choose its regime: the subcritical rule's outlet (no colder than
//! the least condensing temperature less the subcooling) where it lies below
//! T_sc_max and the law sets a pressure below the critical one for it, else
//! the outlet the law settles at from the transcritical approach above the
//! air (or above T_sc_max in colder air); the outlet no colder than the air,
//! at the pressure the law sets. L takes and gives its own units: the
//! inputs' temperatures in them, Zero_K the temperature of their zero in K,
//! Pa_Unit their pressure unit in Pa.
GasCoolerState SettledState(const TTranscriticalHighPressureControl& L, const CSolverCycleInputs& In, double T_tc_min_K,
                            double Zero_K, double Pa_Unit)
{
    const double TAmb = In.Tamb - Zero_K;
    const double T_sc_max = In.T_sc_max - Zero_K;
    const double T_tc_min = T_tc_min_K - Zero_K;
    double law = std::max(TAmb + In.DT_amb_sc - In.DTsc, In.T_sc_min - Zero_K - In.DTsc);
    const bool subcritical = law < T_sc_max - RegimeTolerance &&
                             L.CalcGasCoolerPressure(law) * Pa_Unit < R744().PCK() - RegimeTolerance * Pa_Unit;
    if (!subcritical) {
        const double start = std::max(T_sc_max, TAmb) + In.DT_amb_tc;
        law = SettledOutletTemperature(L, T_sc_max, T_tc_min, start, TAmb, 1.0);
    }
    return {OutletCooledByAir(law, TAmb) + Zero_K, L.CalcGasCoolerPressure(law) * Pa_Unit};
}

//! The enthalpy of the gas cooler's outlet at State: a dense gas at or above
//! the critical pressure (which a law sets there, perhaps a rounding below
//! it after its bar), below it vapour above its dew temperature or liquid.
//! Units: J/kg.
double OutletEnthalpy_Jkg(const GasCoolerState& State)
{
    const TRefrigerantWrapper& r = R744();
    if (State.pressure_Pa >= r.PCK() * (1.0 - CriticalPressureRounding))
        return r.HTP(State.outlet_K, std::max(State.pressure_Pa, r.PCK()), Liquid, NoGuess);
    const bool vapour = State.outlet_K >= r.TDewP(State.pressure_Pa, NoGuess);
    return r.HTP(State.outlet_K, State.pressure_Pa, vapour ? Vapour : Liquid, NoGuess);
}

} // namespace

GasCoolerState LawGasCoolerState(std::int32_t Cycle, const CSolverCycleInputs& In)
{
    // The exports run heat recovery at a constant pressure that never
    // raises the law's, so a law without it sets the same pressure.
    const TkemHeatRecovery noHeatRecovery;
    const double T_tc_min_K = TransTriggerWithBand(In.T_tc_min, In.T_sc_max);
    if (Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL) {
        TOptimumCopCalc law(&R744());
        law.StoreControlParams(noHeatRecovery, KelvinToCelsius(T_tc_min_K), KelvinToCelsius(In.T_sc_max),
                               KelvinToCelsius(In.T_sc_min), In.DT_amb_sc, In.DTsc, In.DT_amb_tc, 0.0, 0.0,
                               PaToBar(In.PMaxReceiver), PaToBar(In.PMaxGasCooler), DefaultPolyParams);
        return SettledState(law, In, T_tc_min_K, T0C, PaPerBar);
    }
    if (GasCoolerLawOf(In.PgcFixed, TCalculatorFamily::Injection) == TGasCoolerLaw::OptimumCop) {
        TOptimumCopCalcSI law(&R744());
        law.StoreControlParams(noHeatRecovery, T_tc_min_K, In.T_sc_max, In.T_sc_min, In.DT_amb_sc, In.DTsc,
                               In.DT_amb_tc, 0.0, 0.0, In.PMaxReceiver, In.PMaxGasCooler, DefaultPolyParams);
        return SettledState(law, In, T_tc_min_K, 0.0, 1.0);
    }
    TDunmereTavrinOptimumCopCalc law(&R744());
    law.StoreControlParams(noHeatRecovery, T_tc_min_K, In.T_sc_max, In.T_sc_min, In.DT_amb_sc, In.DTsc, In.DT_amb_tc,
                           0.0, 0.0, In.TeMT, In.PMaxGasCooler, InjectionPolyParams);
    return SettledState(law, In, T_tc_min_K, 0.0, 1.0);
}

bool ApproachLeavesNoLiquid(std::int32_t Cycle, const CSolverCycleInputs& In)
{
    const TRefrigerantWrapper& r = R744();
    const double flashTank_Pa = r.PDewT(ReceiverHeld_K(Cycle, In));
    if (!(flashTank_Pa > 0.0))
        return false;
    const double flashTankDew_Jkg = r.HDewP(flashTank_Pa, NoGuess, NoGuess);
    const bool fixed = In.PgcFixed > FixedPressureLeast_Pa;
    const TCalculatorFamily family = Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL
                                         ? TCalculatorFamily::Booster
                                         : TCalculatorFamily::Injection;
    if (Cycle != COND_UNIT_QVI && GasCoolerLawOf(In.PgcFixed, family) != TGasCoolerLaw::FixedPressure) {
        // Where the law runs the gas cooler: the optimum it sets for a hot
        // outlet may lie far below the gas cooler's limit (no more than the
        // critical pressure past about 60 °C), where the gas leaves as
        // vapour though it would leave liquid at the limit; and a limit
        // below the critical pressure may leave the gas uncondensed in air
        // the law would condense it in.
        const GasCoolerState s = LawGasCoolerState(Cycle, In);
        return s.pressure_Pa > 0.0 && OutletEnthalpy_Jkg(s) >= flashTankDew_Jkg;
    }
    // The law keeps its subcritical rule while that rule's outlet (the air
    // plus its approach, less the subcooling) lies at or below T_sc_max;
    // above it, where the transcritical rule's outlet lies in its own
    // regime, the gas cooler runs at the transcritical approach even in air
    // that could condense the gas.
    const bool condensing = In.Tamb + In.DT_amb_sc < r.TCK();
    const bool subcriticalRule = In.Tamb + In.DT_amb_sc - In.DTsc <= In.T_sc_max;
    const bool transcriticalRule = In.Tamb + In.DT_amb_tc >= In.T_tc_min;
    if (!fixed && condensing && (subcriticalRule || !transcriticalRule))
        return false;
    // The condensing units' own control: at the highest pressure they take.
    const double highest_Pa = fixed ? In.PgcFixed : In.PMaxGasCooler;
    if (!(highest_Pa > r.PCK()))
        return false;
    return r.HTP(In.Tamb + In.DT_amb_tc, highest_Pa, Liquid, NoGuess) >= flashTankDew_Jkg;
}

bool FixedPressureBelowCondensing(const CSolverCycleInputs& In)
{
    const TRefrigerantWrapper& r = R744();
    const double condensing_K = In.Tamb + In.DT_amb_sc;
    return In.PgcFixed > FixedPressureLeast_Pa && In.PgcFixed < r.PCK() &&
           (condensing_K >= r.TCK() || In.PgcFixed < r.PDewT(condensing_K));
}

void SummariseWeighted(const example::ExamplePoint& P, const LevelRead& W, PointSummary& Sum)
{
    const CSolverCycleInputs& in = P.Inputs;
    const bool hasIt = HasIt(P.Cycle);
    const ExportedPoints& H = W.r.H;
    const ExportedPoints& m = W.r.m;
    Sum.solved = m[CSOLVER_POINT_SUCTION] > 0.0 && W.mt.WComp > 0.0;
    if (!Sum.solved)
        Sum.failure = "no MT operating point, MT warnings " + example::WarningNames(W.mt.Warnings);
    Sum.subcoolingBelowTriplePoint = SubcoolingBelowTriplePoint(in);
    Sum.approachLeavesNoLiquid = ApproachLeavesNoLiquid(P.Cycle, in);
    Sum.fixedPressureBelowCondensing = FixedPressureBelowCondensing(in);
    const double QeMtPoints = m[12] != 0.0 ? m[12] * (H[13] - H[12]) : 0.0;
    Sum.stages.clear();
    if (in.QeReqLT > 0.0)
        Sum.stages.push_back({"LT", in.QeReqLT, W.lt.Qe, W.lt.Warnings});
    if (in.QeReqMT > 0.0)
        Sum.stages.push_back({"MT", in.QeReqMT, QeMtPoints, W.mt.Warnings});
    if (HasAcLoad(P))
        Sum.stages.push_back({"AC", in.QeReqIT, Usable(W.stIt) ? W.it.Qe : 0.0, W.it.Warnings});
    Sum.warnings = W.lt.Warnings | W.mt.Warnings | (hasIt ? W.it.Warnings : 0);
    Sum.power_W = W.lt.WComp + W.mt.WComp + W.lt.WFan + W.mt.WFan + (hasIt ? W.it.WComp : 0.0);
    const bool gasCoolerFlows = m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0;
    Sum.gasCooler_Pa = gasCoolerFlows ? W.P[CSOLVER_POINT_GAS_COOLER_OUT] : 0.0;
    Sum.gasCoolerOut_K = gasCoolerFlows ? W.T[CSOLVER_POINT_GAS_COOLER_OUT] : 0.0;
}

PointSummary CalculatePoint(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    PointSummary sum;
    sum.T_K = P.Inputs.Tamb;
    sum.status = S.Calculate(Id, P.Inputs);
    if (sum.status != CSOLVER_SUCCESS) {
        sum.failure = "status " + std::to_string(sum.status);
        return sum;
    }
    const LevelRead w = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, HasIt(P.Cycle));
    if (!Usable(w.stLt) || !Usable(w.stMt) || !Usable(w.stIt) || !w.pointsRead) {
        sum.failure = "results not read";
        return sum;
    }
    SummariseWeighted(P, w, sum);
    return sum;
}

} // namespace glacimo::test::input_record
