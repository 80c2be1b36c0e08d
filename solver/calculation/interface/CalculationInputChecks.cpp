#include "calculation/interface/CalculationInputChecks.h"

#include "calculation/SolverInterfaceErrors.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>
#include <string>

namespace glacimo {

namespace {

enum class TFieldKind { Value, AbsoluteTemperature, Ambient };

struct TInputField {
    const char* Name;
    double CSolverCycleInputs::*Member;
    TFieldKind Kind;
};

constexpr TFieldKind V = TFieldKind::Value;
constexpr TFieldKind T = TFieldKind::AbsoluteTemperature;
constexpr TFieldKind A = TFieldKind::Ambient;

//! The 32 numbers of the record. TMtHrOut and TDiscMax mean "no heat
//! recovery" and "no limit" at or below 0 and count as plain values. Tamb is
//! an absolute temperature only where the system rates at a given ambient.
constexpr TInputField Fields[] = {
    {"TeLT", &CSolverCycleInputs::TeLT, T},
    {"TeMT", &CSolverCycleInputs::TeMT, T},
    {"TeAC", &CSolverCycleInputs::TeAC, T},
    {"Tinterm", &CSolverCycleInputs::Tinterm, T},
    {"Tamb", &CSolverCycleInputs::Tamb, A},
    {"QeReqLT", &CSolverCycleInputs::QeReqLT, V},
    {"QeReqMT", &CSolverCycleInputs::QeReqMT, V},
    {"QeReqIT", &CSolverCycleInputs::QeReqIT, V},
    {"DTshLT", &CSolverCycleInputs::DTshLT, V},
    {"DTshLT_add", &CSolverCycleInputs::DTshLT_add, V},
    {"DTshMT", &CSolverCycleInputs::DTshMT, V},
    {"DTshMT_add", &CSolverCycleInputs::DTshMT_add, V},
    {"DTshIT", &CSolverCycleInputs::DTshIT, V},
    {"DTshIT_add", &CSolverCycleInputs::DTshIT_add, V},
    {"PMaxReceiver", &CSolverCycleInputs::PMaxReceiver, V},
    {"PMaxGasCooler", &CSolverCycleInputs::PMaxGasCooler, V},
    {"PgcFixed", &CSolverCycleInputs::PgcFixed, V},
    {"T_sc_min", &CSolverCycleInputs::T_sc_min, T},
    {"T_sc_max", &CSolverCycleInputs::T_sc_max, T},
    {"T_tc_min", &CSolverCycleInputs::T_tc_min, T},
    {"DTsc", &CSolverCycleInputs::DTsc, V},
    {"DT_amb_sc", &CSolverCycleInputs::DT_amb_sc, V},
    {"DT_amb_tc", &CSolverCycleInputs::DT_amb_tc, V},
    {"DTltDesupMax", &CSolverCycleInputs::DTltDesupMax, V},
    {"TMtHrOut", &CSolverCycleInputs::TMtHrOut, V},
    {"EtaSubcooler", &CSolverCycleInputs::EtaSubcooler, V},
    {"DTshSubcooler", &CSolverCycleInputs::DTshSubcooler, V},
    {"DTpinchEcon", &CSolverCycleInputs::DTpinchEcon, V},
    {"DTshEvi", &CSolverCycleInputs::DTshEvi, V},
    {"TDiscMax", &CSolverCycleInputs::TDiscMax, V},
    {"CU_VarSpeedLt", &CSolverCycleInputs::CU_VarSpeedLt, V},
    {"CU_VarSpeedMt", &CSolverCycleInputs::CU_VarSpeedMt, V},
};

static_assert(sizeof(Fields) / sizeof(Fields[0]) == 32, "every number of the input record is checked");

//! Raises EPressureLevelError for a temperature without a saturation pressure.
void CheckSaturationRange(double T_K, double TMin_K, double TCrit_K)
{
    if (!(T_K >= TMin_K && T_K < TCrit_K))
        throw EPressureLevelError();
}

} // namespace

void CheckInputValues(const CSolverCycleInputs& In, bool AmbientRequired)
{
    for (const TInputField& f : Fields) {
        const double value = In.*f.Member;
        if (!std::isfinite(value))
            throw ESolverError(std::string("Calculation input ") + f.Name + " is not a finite number");
        const bool absolute =
            f.Kind == TFieldKind::AbsoluteTemperature || (f.Kind == TFieldKind::Ambient && AmbientRequired);
        if (absolute && value <= 0.0)
            throw ESolverError(std::string("Calculation input ") + f.Name + " is not above 0 K");
    }
}

void CheckPressureLevels(const CSolverCycleInputs& In, const TRefrigerantWrapper& Refrig,
                         const TPressureLevelsUsed& Used)
{
    const double TMin_K = Refrig.TMin();
    const double TCrit_K = Refrig.TCK();
    CheckSaturationRange(In.TeMT, TMin_K, TCrit_K);
    if (Used.LT)
        CheckSaturationRange(In.TeLT, TMin_K, TCrit_K);
    if (Used.AC)
        CheckSaturationRange(In.TeAC, TMin_K, TCrit_K);
    if (Used.Receiver)
        CheckSaturationRange(In.Tinterm, TMin_K, TCrit_K);
}

} // namespace glacimo
