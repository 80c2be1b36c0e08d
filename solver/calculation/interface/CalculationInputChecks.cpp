#include "calculation/interface/CalculationInputChecks.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/interface/CycleSolverProject.h"
#include "calculation/system/AmbientGiven.h"
#include "components/gascooler_control/PressureRequest.h"
#include "glacimo/Units.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

namespace glacimo {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

//! Largest load a stage may be asked to carry. Units: W. A thousand times
//! the largest load the window takes (about 10 MW), so that loads scaled up
//! for a year's hottest bins pass; a double still resolves a milliwatt next
//! to it, so the balances' small streams are not lost beside the load.
constexpr double MaxLoad_W = 1e10;
//! Largest temperature difference of a superheat, subcooling, approach or
//! desuperheater. Units: K. No plant has one of a few hundred kelvin; up to
//! this the cycles still keep their state points inside the refrigerant's
//! range (the highest temperature of the CO2 model is 1273 K).
constexpr double MaxTemperatureDifference_K = 200.0;
//! Largest economiser pinch. Units: K. An economiser runs with a few kelvin;
//! 50 K is more than lies between a gas-cooler outlet and the injection
//! side's saturation temperature in any plant.
constexpr double MaxEconomiserPinch_K = 50.0;
//! Lowest and highest temperature of the air a plant rejects its heat to
//! and of the temperatures its controls hold on the hot side (gas-cooler
//! outlet, heat-recovery outlet, discharge limit). Units: K. Air liquefies
//! near 80 K; no plant rejects heat to air or recovers it above 200 °C.
constexpr double MinAmbient_K = 73.15;
constexpr double MaxHotSideTemperature_K = 473.15;
//! Largest pressure of a limit or a fixed gas-cooler pressure. Units: Pa.
//! Twice the highest entry of the window's pressure fields (1000 bar); a
//! gas cooler is rated below 200 bar.
constexpr double MaxPressure_Pa = 2e8;
//! Highest compressor frequency a condensing unit may be asked to run at.
//! Units: Hz. Twice the fastest inverter compressor's 250 Hz.
constexpr double MaxCompressorFrequency_Hz = 500.0;
//! The heat recovery is active at an outlet temperature above this. Units: K.
constexpr double HeatRecoveryActiveAbove_K = 100.0;
//! The window shows temperatures to hundredths of a degree: a field at the
//! critical temperature sends it rounded, up to 0.005 K above it in kelvin
//! and in degrees Celsius (2.8 mK in degrees Fahrenheit). Units: K.
constexpr double ShownTemperatureRounding_K = 0.005;

//! The range of a field: values at or below OffAtOrBelow keep the field's
//! meaning of "off", "no limit" or "not given" (they are never calculated
//! with); any other value lies from Min (excluded where MinExcluded) to Max.
struct TInputField {
    const char* Name;
    double CSolverCycleInputs::*Member;
    double Min;
    double Max;
    bool MinExcluded = false;
    double OffAtOrBelow = -Unbounded;
};

//! Absolute temperatures above 0 K; the evaporating and receiver
//! temperatures and the control's condensing temperatures get their upper
//! bounds from the refrigerant (CheckPressureLevels).
constexpr TInputField AbsoluteTemperature(const char* Name, double CSolverCycleInputs::*Member)
{
    return {Name, Member, 0.0, Unbounded, true};
}

constexpr TInputField TemperatureDifference(const char* Name, double CSolverCycleInputs::*Member)
{
    return {Name, Member, 0.0, MaxTemperatureDifference_K};
}

//! The numbers of the record whose range does not depend on the system. A
//! negative load asks for the compressors' full capacity or capacity range
//! (below -0.1 W) or counts as none; it is never calculated with. Tamb and
//! QeReqIT have ranges that depend on the system (CheckInputValues).
constexpr TInputField Fields[] = {
    AbsoluteTemperature("TeLT", &CSolverCycleInputs::TeLT),
    AbsoluteTemperature("TeMT", &CSolverCycleInputs::TeMT),
    AbsoluteTemperature("TeAC", &CSolverCycleInputs::TeAC),
    AbsoluteTemperature("Tinterm", &CSolverCycleInputs::Tinterm),
    {"QeReqLT", &CSolverCycleInputs::QeReqLT, -Unbounded, MaxLoad_W},
    {"QeReqMT", &CSolverCycleInputs::QeReqMT, -Unbounded, MaxLoad_W},
    TemperatureDifference("DTshLT", &CSolverCycleInputs::DTshLT),
    TemperatureDifference("DTshLT_add", &CSolverCycleInputs::DTshLT_add),
    TemperatureDifference("DTshMT", &CSolverCycleInputs::DTshMT),
    TemperatureDifference("DTshMT_add", &CSolverCycleInputs::DTshMT_add),
    TemperatureDifference("DTshIT", &CSolverCycleInputs::DTshIT),
    TemperatureDifference("DTshIT_add", &CSolverCycleInputs::DTshIT_add),
    // At or below 0 the flash tank's pressure has no limit. A limit's
    // relation to the MT evaporating pressure is a pressure level.
    {"PMaxReceiver", &CSolverCycleInputs::PMaxReceiver, 0.0, MaxPressure_Pa, true, 0.0},
    // A limit the control law does not hold to (a fixed pressure; 1 bar or
    // less to the optimum-COP law) is not calculated with; one it holds to
    // must lie above the MT evaporating pressure (a pressure level).
    {"PMaxGasCooler", &CSolverCycleInputs::PMaxGasCooler, -Unbounded, MaxPressure_Pa},
    // At or below its family's threshold the request picks a control law.
    {"PgcFixed", &CSolverCycleInputs::PgcFixed, -Unbounded, MaxPressure_Pa},
    AbsoluteTemperature("T_sc_min", &CSolverCycleInputs::T_sc_min),
    AbsoluteTemperature("T_sc_max", &CSolverCycleInputs::T_sc_max),
    {"T_tc_min", &CSolverCycleInputs::T_tc_min, 0.0, MaxHotSideTemperature_K, true},
    TemperatureDifference("DTsc", &CSolverCycleInputs::DTsc),
    TemperatureDifference("DT_amb_sc", &CSolverCycleInputs::DT_amb_sc),
    TemperatureDifference("DT_amb_tc", &CSolverCycleInputs::DT_amb_tc),
    TemperatureDifference("DTltDesupMax", &CSolverCycleInputs::DTltDesupMax),
    {"TMtHrOut", &CSolverCycleInputs::TMtHrOut, HeatRecoveryActiveAbove_K, MaxHotSideTemperature_K, true,
     HeatRecoveryActiveAbove_K},
    // An exchanger's effectiveness: no exchanger passes more heat than the
    // temperatures of its streams allow, nor any heat the wrong way.
    {"EtaSubcooler", &CSolverCycleInputs::EtaSubcooler, 0.0, 1.0},
    TemperatureDifference("DTshSubcooler", &CSolverCycleInputs::DTshSubcooler),
    {"DTpinchEcon", &CSolverCycleInputs::DTpinchEcon, 0.0, MaxEconomiserPinch_K},
    TemperatureDifference("DTshEvi", &CSolverCycleInputs::DTshEvi),
    // At or below 0 the discharge temperature has no limit.
    {"TDiscMax", &CSolverCycleInputs::TDiscMax, 0.0, MaxHotSideTemperature_K, true, 0.0},
    // At or below 0 the condensing unit finds its compressors' speed itself.
    {"CU_VarSpeedLt", &CSolverCycleInputs::CU_VarSpeedLt, 0.0, MaxCompressorFrequency_Hz, true, 0.0},
    {"CU_VarSpeedMt", &CSolverCycleInputs::CU_VarSpeedMt, 0.0, MaxCompressorFrequency_Hz, true, 0.0},
};

static_assert(sizeof(Fields) / sizeof(Fields[0]) == 30, "every number of the record but Tamb and QeReqIT");

[[noreturn]] void RefuseField(const char* Name, double Value, const std::string& Range)
{
    std::ostringstream text;
    text << "Calculation input " << Name << " = " << Value << " " << Range;
    throw ESolverError(text.str());
}

void CheckField(const TInputField& f, double Value)
{
    if (!std::isfinite(Value))
        RefuseField(f.Name, Value, "is not a finite number");
    if (Value <= f.OffAtOrBelow)
        return;
    const bool aboveMin = f.MinExcluded ? Value > f.Min : Value >= f.Min;
    if (!aboveMin || Value > f.Max) {
        std::ostringstream range;
        range << "lies outside " << (f.MinExcluded ? "(" : "[") << f.Min << ", " << f.Max << "]";
        RefuseField(f.Name, Value, range.str());
    }
}

//! Whether the run rates at the record's ambient: the condensing unit
//! always does; the booster and injection systems take an ambient at or
//! below their threshold as not given, as they compare it.
bool AmbientGiven(double Tamb_K, TCalculatorFamily Family)
{
    switch (Family) {
    case TCalculatorFamily::Booster: return KelvinToCelsius(Tamb_K) > BoosterAmbientGivenAbove_C;
    case TCalculatorFamily::Injection: return Tamb_K > InjectionAmbientGivenAbove_K;
    case TCalculatorFamily::CondensingUnit: break;
    }
    return true;
}

//! Raises EPressureLevelError for a temperature without a saturation pressure.
void CheckSaturationRange(double T_K, double TMin_K, double TCrit_K)
{
    if (!(T_K >= TMin_K && T_K < TCrit_K))
        throw EPressureLevelError();
}

} // namespace

TCalculatorFamily CalculatorFamilyOf(TkemSystemType Type, bool CondensingUnit)
{
    if (CondensingUnit)
        return TCalculatorFamily::CondensingUnit;
    return IsInjectionSystemType(Type) ? TCalculatorFamily::Injection : TCalculatorFamily::Booster;
}

void CheckInputValues(const CSolverCycleInputs& In, TCalculatorFamily Family, bool ParallelShare)
{
    for (const TInputField& f : Fields)
        CheckField(f, In.*f.Member);
    // An ambient that is not given is never calculated with; a given one
    // above the booster's and injection systems' threshold, at or above
    // MinAmbient_K for the condensing unit.
    const TInputField ambient = {"Tamb", &CSolverCycleInputs::Tamb,
                                 Family == TCalculatorFamily::CondensingUnit ? MinAmbient_K : -Unbounded,
                                 MaxHotSideTemperature_K};
    if (!std::isfinite(In.Tamb) || AmbientGiven(In.Tamb, Family))
        CheckField(ambient, In.Tamb);
    if (ParallelShare) {
        // The share of the flash gas the parallel compressors may take; not
        // given, the bypass valve takes all of it.
        if (!std::isfinite(In.QeReqIT) ||
            (In.QeReqIT != CSOLVER_NOT_GIVEN && !(In.QeReqIT >= 0.0 && In.QeReqIT <= 1.0)))
            RefuseField("QeReqIT", In.QeReqIT, "is no parallel compressors' share from 0 to 1");
    } else {
        // The AC load; at or below 0.01 W there is none.
        CheckField({"QeReqIT", &CSolverCycleInputs::QeReqIT, -Unbounded, MaxLoad_W}, In.QeReqIT);
    }
    // The injection systems' own law ramps the pressure linearly from the
    // highest subcritical outlet temperature up to the lowest transcritical
    // one, and divides by their difference: equal, it has no ramp; crossed,
    // a ramp of negative width.
    if (GasCoolerLawOf(In.PgcFixed, Family) == TGasCoolerLaw::InjectionOptimumCop) {
        std::ostringstream text;
        if (In.T_tc_min == In.T_sc_max)
            text << "Calculation inputs T_tc_min and T_sc_max are both " << In.T_tc_min
                 << " K: the injection systems' optimum-COP law ramps the pressure between them";
        else if (In.T_tc_min < In.T_sc_max)
            text << "Calculation input T_tc_min = " << In.T_tc_min << " K lies below T_sc_max = " << In.T_sc_max
                 << " K: the injection systems' optimum-COP law ramps the pressure up from T_sc_max to T_tc_min";
        if (!text.str().empty())
            throw ESolverError(text.str());
    }
}

void CheckPressureLevels(const CSolverCycleInputs& In, const TRefrigerantWrapper& Refrig,
                         const TPressureLevelsUsed& Used, TCalculatorFamily Family)
{
    const double TMin_K = Refrig.TMin();
    const double TCrit_K = Refrig.TCK();
    const double TMax_K = Refrig.TMax();
    for (const double T_K : {In.TeLT, In.TeMT, In.TeAC, In.Tinterm})
        if (T_K > TMax_K)
            throw EPressureLevelError();
    CheckSaturationRange(In.TeMT, TMin_K, TCrit_K);
    if (Used.LT)
        CheckSaturationRange(In.TeLT, TMin_K, TCrit_K);
    if (Used.AC)
        CheckSaturationRange(In.TeAC, TMin_K, TCrit_K);
    if (Used.Receiver)
        CheckSaturationRange(In.Tinterm, TMin_K, TCrit_K);

    // The gas-cooler control condenses at these in subcritical operation.
    for (const auto& [name, T_K] : {std::pair<const char*, double>{"T_sc_min", In.T_sc_min}, {"T_sc_max", In.T_sc_max}})
        if (!(T_K >= TMin_K && T_K < TCrit_K))
            RefuseField(name, T_K, "is no condensing temperature of the refrigerant");
    // The window takes the lowest transcritical outlet temperature up to the
    // critical temperature. No control law is calculated beyond it: near the
    // critical pressure the injection systems' points fail between
    // neighbours that solve, and a booster runs its outlet past the critical
    // temperature on the ramp below the critical pressure. Every
    // configuration refuses it alike, the condensing units too (whose own
    // control does not read it), unless a fixed pressure is asked, which
    // does not read it.
    if (GasCoolerLawOf(In.PgcFixed, Family) != TGasCoolerLaw::FixedPressure &&
        In.T_tc_min > TCrit_K + ShownTemperatureRounding_K) {
        std::ostringstream range;
        range << "lies above the refrigerant's critical temperature, " << TCrit_K << " K";
        RefuseField("T_tc_min", In.T_tc_min, range.str());
    }

    // The high side and the receiver lie above the MT evaporators: a
    // pressure the run holds them to at or below the evaporating pressure
    // leaves the compressors nothing to lift.
    const double pEvapMT_Pa = Refrig.PDewT(In.TeMT);
    const auto CheckAboveEvaporation = [pEvapMT_Pa](double p_Pa) {
        if (!(p_Pa > pEvapMT_Pa))
            throw EPressureLevelError();
    };
    switch (GasCoolerLawOf(In.PgcFixed, Family)) {
    case TGasCoolerLaw::FixedPressure: CheckAboveEvaporation(In.PgcFixed); break;
    case TGasCoolerLaw::OptimumCop:
        if (PaToBar(In.PMaxGasCooler) > OptimumCopNoLimitMax_bar)
            CheckAboveEvaporation(In.PMaxGasCooler);
        break;
    case TGasCoolerLaw::InjectionOptimumCop: CheckAboveEvaporation(In.PMaxGasCooler); break;
    case TGasCoolerLaw::UnitControl: break;
    }
    if (Used.ReceiverLimit && In.PMaxReceiver > 0.0)
        CheckAboveEvaporation(In.PMaxReceiver);
}

} // namespace glacimo
