/*
 * Boils one solver calculation down to what the series checks compare: loads asked and delivered,
 * power drawn, and reasons a plant may stand. CalculatePoint runs the solver, reads the weighted
 * level under the same project Id, and passes it to SummariseWeighted. The reason flags come from
 * the inputs and R744 property calls alone, not from the solver's results. Those property calls
 * share one refrigerant object, built at first use.
 */
#include "InputRecordPoint.h"

#include "base/UnitConversions.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace glacimo::test::input_record {

namespace {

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
    // The deviation is signed: 4,500 W delivered for 5,000 W asked prints as -10 %. The division
    // needs a load other than zero.
    return Text(name, " ", delivered_W, " W for ", asked_W, " W (", 100.0 * (delivered_W / asked_W - 1.0),
                " %), warnings ", example::WarningNames(warnings));
}

bool PointSummary::Stands() const
{
    // The negated comparison also takes a NaN power as standing. An empty stage list, as after a
    // failed read, never counts as standing.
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
    // Equality is raised too. With Tinterm 233 K and TeMT 258.45 K the receiver holds 259.45 K.
    return In.Tinterm <= In.TeMT ? In.TeMT + ReceiverAboveEvaporators_K : In.Tinterm;
}

bool ApproachLeavesNoLiquid(std::int32_t Cycle, const CSolverCycleInputs& In)
{
    const TRefrigerantWrapper& r = R744();
    const bool fixed = In.PgcFixed > FixedPressureLeast_Pa;
    // The law keeps its subcritical rule while that rule's outlet (the air
    // plus its approach, less the subcooling) lies at or below T_sc_max;
    // above it, where the transcritical rule's outlet lies in its own
    // regime, the gas cooler runs at the transcritical approach even in air
    // that could condense the gas.
    const bool condensing = In.Tamb + In.DT_amb_sc < r.TCK();
    const bool subcriticalRule = In.Tamb + In.DT_amb_sc - In.DTsc <= In.T_sc_max;
    const bool transcriticalRule = In.Tamb + In.DT_amb_tc >= In.T_tc_min;
    // For example, air at 290 K with DT_amb_sc 8, DTsc 2 and T_sc_max 295 gives a 296 K outlet, so
    // the subcritical rule ends; with DT_amb_tc 3 and T_tc_min 292 the transcritical rule applies
    // and the test goes on.
    if (!fixed && condensing && (subcriticalRule || !transcriticalRule))
        return false;
    const double flashTank_Pa = r.PDewT(ReceiverHeld_K(Cycle, In));
    const double highest_Pa = fixed ? In.PgcFixed : In.PMaxGasCooler;
    if (!(flashTank_Pa > 0.0) || !(highest_Pa > r.PCK()))
        return false;
    // Expansion into the receiver keeps the enthalpy, so an outlet at or above the dew enthalpy
    // there yields no liquid.
    return r.HTP(In.Tamb + In.DT_amb_tc, highest_Pa, Liquid, NoGuess) >= r.HDewP(flashTank_Pa, NoGuess, NoGuess);
}

bool FixedPressureBelowCondensing(const CSolverCycleInputs& In)
{
    const TRefrigerantWrapper& r = R744();
    const double condensing_K = In.Tamb + In.DT_amb_sc;
    // The critical-temperature test comes first, so PDewT is asked only where a dew pressure
    // exists.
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
    // An unsolved point is still filled in below, because Stands needs its stages.
    if (!Sum.solved)
        Sum.failure = "no MT operating point, MT warnings " + example::WarningNames(W.mt.Warnings);
    Sum.subcoolingBelowTriplePoint = SubcoolingBelowTriplePoint(in);
    Sum.approachLeavesNoLiquid = ApproachLeavesNoLiquid(P.Cycle, in);
    Sum.fixedPressureBelowCondensing = FixedPressureBelowCondensing(in);
    // Without flow the enthalpies are left out, so a meaningless value there cannot reach the
    // load.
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
    // The status stays CSOLVER_SUCCESS here and the stages stay empty, which makes MeetsAll true;
    // solved and failure tell such a point apart.
    if (!Usable(w.stLt) || !Usable(w.stMt) || !Usable(w.stIt) || !w.pointsRead) {
        sum.failure = "results not read";
        return sum;
    }
    SummariseWeighted(P, w, sum);
    return sum;
}

} // namespace glacimo::test::input_record
