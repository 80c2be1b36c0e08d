/*
 * Fills a compressor or condensing-unit model from a server product record or from another model,
 * then answers questions about its capacity steps, current, operating limits and data date. Load
 * and Assign both pass through SetRNumber, SetTestCondition and DefineCapacitySteps, so the
 * refrigerant wrapper, the remembered ratings and the step table follow the new data. The limit
 * getters share one pattern: the envelope if it has corners, otherwise the calculation constants
 * converted to the caller's units. The refrigerant wrapper and today's date are obtained only when
 * asked for.
 */
#include "components/compressor/CompressorPolynomial.h"

#include "base/CurrentConstants.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "components/selection/DunmereProductRecords.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"
#include "refrigerants/wrapper/WrapperText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace glacimo {

namespace {

//! Today's local date as days since 1899-12-30, without the time of day.
TDateTime SystemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 arrives as 124, 2, 5 and is
    // written 2024-03-05.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    TDateTime today = 0.0;
    TextToDateTime(text, today);
    return today;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TRefrigerantWrapper, and the unique_ptr member needs the complete type to delete it.
TkemCompressorPolynomial::TkemCompressorPolynomial() = default;
TkemCompressorPolynomial::~TkemCompressorPolynomial() = default;

void TkemCompressorPolynomial::Load(DunmereQuarryLibContainer* AQuarryLibContainer,
                                    const TDunmereCompressorOrCondUnit& Comp, const std::string& manName)
{
    // Remembered ratings belong to the data they were rated with.
    FRatingMemo.Clear();
    FRatingOutlet = TRatingOutlet{};
    // Kept as a plain pointer that the model does not own, so the container must outlive its use
    // here.
    FQuarryLibContainer = AQuarryLibContainer;
    FQuarryApiProdId = Comp.ProdId;
    FName = Comp.Name;
    FCategory = Comp.FamName;
    FManufacturer = manName;
    FTranscritical = Comp.IsTranscritical;
    FIsCondensingUnit = Comp.IsCondensingUnit;
    FIsTandemCompressor = Comp.IsTandemCompressor;
    FVapourInjection = Comp.IsEvi;
    FContinuousStep = Comp.IsVariableLoad || Comp.IsVariableSpeed;
    FIgnoreFrequency = Comp.IsVariableSpeed;
    // Variable load is tested first, so a product flagged for both gets percent steps of 50, 75
    // and 100. Only the speed branch stores steps in Hz: 30 to 90 Hz gives 30, 60 and 90.
    if (Comp.IsVariableLoad) {
        DefineCapacitySteps(3, 50.0, 100.0);
    } else if (Comp.IsVariableSpeed) {
        DefineCapacitySteps(3, Comp.MinSpeedHz, Comp.MaxSpeedHz);
        FMinCapFrequency = Comp.MinSpeedHz;
        FMaxCapFrequency = Comp.MaxSpeedHz;
    } else {
        DefineCapacitySteps(1, 100.0, 100.0);
    }
    SetRNumber("R744");
    FMaxOpCurrent = Comp.MaxOpCurrent;
    FV_disp_cat = Comp.MaxTheoreticalDisplacement;
    FVoltage = Comp.PowerSupply.nominalVoltage;
    FPhases = Comp.PowerSupply.Phases;
    FFrequency = Comp.PowerSupply.Frequency;
    FACPower = true;
    // Needs FTranscritical from above, which decides the default rating condition.
    SetTestCondition(FTranscritical ? DefaultTestConditionTranscritical() : DefaultTestConditionBoosterLT());
    if (FIsCondensingUnit) {
        FQFacDefined = false;
    } else {
        // Percent of the power input: 1000 W gives 50 W of heat loss. For a condensing unit only
        // the flag is cleared and the old factor stays, so read QFacDefined before QFactor.
        FQFactor = 5.0;
        FQFacDefined = true;
    }
}

// The target keeps its own memo switch and its own source of today's date.
void TkemCompressorPolynomial::Assign(const TkemCompressorPolynomial& ACompPoly)
{
    // Without this exit, copying a model onto itself would drop its shared states and turn a
    // "today" date into a fixed one.
    if (&ACompPoly == this) {
        return;
    }
    const TkemCompressorPolynomial& s = ACompPoly;
    FRatingMemo.Clear();
    FRatingOutlet = TRatingOutlet{};
    FRatingStates.reset();
    FQuarryLibContainer = s.FQuarryLibContainer;
    FQuarryApiProdId = s.FQuarryApiProdId;
    FName = s.FName;
    FCategory = s.FCategory;
    FManufacturer = s.FManufacturer;
    FCompressorType = s.FCompressorType;
    FMotorConfiguration = s.FMotorConfiguration;
    FTranscritical = s.FTranscritical;
    FIsCondensingUnit = s.FIsCondensingUnit;
    FIsTandemCompressor = s.FIsTandemCompressor;
    FVapourInjection = s.FVapourInjection;
    FTravecCertified = s.FTravecCertified;
    FNCylinders = s.FNCylinders;
    FDiscontinued = s.FDiscontinued;
    FUserComp = s.FUserComp;
    FUserName = s.FUserName;
    FCompany = s.FCompany;
    FContact = s.FContact;
    FReference = s.FReference;
    // Reads through DataDate() and not the field, so a negative date is resolved with the source's
    // clock and the copy then holds that day for good.
    FDataDate = s.DataDate();
    SetRNumber(s.FRNumber);
    SetTestCondition(s.FTestCondition);
    FV_disp_cat = s.FV_disp_cat;
    FSpeed = s.FSpeed;
    // Rebuilds the table from its count and end values; single steps altered through SetCapacity
    // are not carried over.
    DefineCapacitySteps(s.FCapSteps, s.FFirstStepCap, s.FLastStepCap);
    FContinuousStep = s.FContinuousStep;
    FACPower = s.FACPower;
    FFrequency = s.FFrequency;
    FIgnoreFrequency = s.FIgnoreFrequency;
    FVoltage = s.FVoltage;
    FPhases = s.FPhases;
    FMaxOpCurrent = s.FMaxOpCurrent;
    FMinCapFrequency = s.FMinCapFrequency;
    FMaxCapFrequency = s.FMaxCapFrequency;
    FQFactor = s.FQFactor;
    FQFacDefined = s.FQFacDefined;
    // The envelope is copied in depth, so the two models never share one. A source without an
    // envelope also removes the target's.
    if (s.FEnvelope) {
        if (!FEnvelope) {
            FEnvelope = std::make_unique<TkemCompressorEnvelope>();
        }
        FEnvelope->Assign(*s.FEnvelope);
    } else {
        FEnvelope.reset();
    }
    FCheckEnvelope = s.FCheckEnvelope;
}

// Refrigerant, frequency and product id are not compared, so 50 Hz and 60 Hz variants under one
// name count as the same.
bool TkemCompressorPolynomial::SameCompressor(const TkemCompressorPolynomial& APoly) const
{
    return SameTextIgnoringCase(FName, APoly.FName) && SameTextIgnoringCase(FManufacturer, APoly.FManufacturer);
}

void TkemCompressorPolynomial::DefineCapacitySteps(int NSteps, double FirstStepCap, double LastStepCap)
{
    // A negative count becomes 0, which leaves just the off step.
    FCapSteps = std::max(NSteps, 0);
    if (FCapSteps == 1) {
        FirstStepCap = LastStepCap;
    }
    FFirstStepCap = FirstStepCap;
    FLastStepCap = LastStepCap;
    // One entry more than the step count, so that the index equals the step number and entry 0
    // stays at 0.
    FCapacities.assign(static_cast<std::size_t>(FCapSteps) + 1, 0.0);
    for (int i = 1; i <= FCapSteps; ++i) {
        // The single step is handled apart because the spacing divides by FCapSteps - 1. With
        // three steps from 50 to 100, step 2 is 50 + 1 * 50 / 2 = 75.
        FCapacities[i] =
            FCapSteps == 1 ? LastStepCap : FirstStepCap + (i - 1) * (LastStepCap - FirstStepCap) / (FCapSteps - 1);
    }
}

double TkemCompressorPolynomial::GetCapacity(int Index) const
{
    // Before any steps are defined the table is empty, so even step 0 raises.
    if (Index < 0 || static_cast<std::size_t>(Index) >= FCapacities.size()) {
        throw ESolverError("TkemCompressorPolynomial::GetCapacity: step " + std::to_string(Index) + " outside 0.." +
                           std::to_string(FCapacities.size() - 1));
    }
    return FCapacities[Index];
}

void TkemCompressorPolynomial::SetCapacity(int Index, double Value)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= FCapacities.size()) {
        throw ESolverError("TkemCompressorPolynomial::SetCapacity: step " + std::to_string(Index) + " outside 0.." +
                           std::to_string(FCapacities.size() - 1));
    }
    // Changes the table entry alone; FirstStepCap() and LastStepCap() keep the values given to
    // DefineCapacitySteps.
    FCapacities[Index] = Value;
}

double TkemCompressorPolynomial::MaxOperatingCurrent(double AVoltage) const
{
    // The current scales inversely with the voltage; at 0 V there is no
    // operating current to give, so the caller hears of it instead of inf.
    if (AVoltage == 0.0 || !std::isfinite(AVoltage)) {
        std::ostringstream text;
        text << "TkemCompressorPolynomial::MaxOperatingCurrent: voltage " << AVoltage << " V";
        throw EMathError(text.str());
    }
    // Holds voltage times current constant: 10 A at a rated 400 V becomes 20 A at 200 V.
    return FMaxOpCurrent * FVoltage / AVoltage;
}

std::string TkemCompressorPolynomial::IDName() const
{
    std::string id = FName + ", " + FRNumber;
    if (!FIgnoreFrequency && FACPower) {
        id += ", " + FrequencyText(FFrequency);
    }
    return id;
}

double TkemCompressorPolynomial::TeMin() const
{
    if (FEnvelope && FEnvelope->NumPoints() > 0)
        return FEnvelope->TeMin();
    return KelvinToCelsius(GetCurrentConstant(ccTeMin));
}

double TkemCompressorPolynomial::TeMax() const
{
    if (FEnvelope && FEnvelope->NumPoints() > 0)
        return FEnvelope->TeMax();
    return KelvinToCelsius(GetCurrentConstant(ccTeMax));
}

double TkemCompressorPolynomial::TcMin() const
{
    if (FEnvelope && FEnvelope->NumPoints() > 0)
        return FEnvelope->TcMin();
    // The constants are in Pa and K, hence the conversion to bar or °C. Envelope limits are
    // returned unconverted, so its corners must already be in these units.
    return FTranscritical ? PaToBar(GetCurrentConstant(ccPgcMin)) : KelvinToCelsius(GetCurrentConstant(ccTcMin));
}

double TkemCompressorPolynomial::TcMax() const
{
    if (FEnvelope && FEnvelope->NumPoints() > 0)
        return FEnvelope->TcMax();
    return FTranscritical ? PaToBar(GetCurrentConstant(ccPgcMax)) : KelvinToCelsius(GetCurrentConstant(ccTcMax));
}

TDateTime TkemCompressorPolynomial::DataDate() const
{
    // Zero counts as a real stored date, 1899-12-30; only negative values mean today, worked out
    // anew on each call.
    if (FDataDate >= 0.0) {
        return FDataDate;
    }
    return FToday ? FToday() : SystemToday();
}

TRefrigerantWrapper& TkemCompressorPolynomial::Refrigerant()
{
    if (!FRefrig) {
        FRefrig = std::make_unique<TRefrigerantWrapper>(FRNumber, false, "", "");
    }
    return *FRefrig;
}

void TkemCompressorPolynomial::SetTestCondition(const TTestCondition& value)
{
    // Earlier ratings and the kept outlet state may rest on the old condition, so both go before
    // the new one is stored.
    FRatingMemo.Clear();
    FRatingOutlet = TRatingOutlet{};
    FTestCondition = MakeTestCondition(value.Name, value.TestConditionType, value.TestApplication, value.Te, value.DTsh,
                                       value.T1, value.Tc, value.DTsc, value.Transcritical);
}

void TkemCompressorPolynomial::SetRNumber(const std::string& value)
{
    FRatingMemo.Clear();
    FRatingOutlet = TRatingOutlet{};
    FRNumber = value;
    // With no wrapper yet there is nothing to update: Refrigerant() will build it from FRNumber.
    if (FRefrig) {
        FRefrig->SetRNumber(value);
    }
}

} // namespace glacimo
