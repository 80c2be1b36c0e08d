#pragma once
//! Rating data of one compressor or condensing-unit model, as loaded from the
//! compressor-selection server, and its ratings at an operating point.
//!
//! Despite its name the class evaluates no polynomial: every rating is a run
//! of the selection server, whose figures (power, heat rejection, current,
//! flows, displacement) the class turns into cooling capacity, efficiencies,
//! heat loss, power factor, pressures and outlet temperature with its own R744
//! properties. Units: temperatures in °C unless a name ends in K, pressures
//! in Pa unless a name ends in bar; results SI (W, kg/s, m3/s, Pa, K, A).

#include "base/CompressorTypes.h"
#include "base/DateTimeText.h"
#include "components/compressor/CompressorEnvelope.h"
#include "components/compressor/CompressorRatingTypes.h"
#include "components/compressor/RatingMemo.h"
#include "components/compressor/RatingStateMemo.h"
#include "components/compressor/TestCondition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class DunmereQuarryLibContainer;
class TRefrigerantWrapper;
struct TDunmereCompressorOrCondUnit;

//! The operating point a server refused as outside the envelope: [0] Te in °C,
//! [1] Tc in °C or, transcritical, the gas-cooler pressure in bar.
using TOutsideEnvelopeTeTc = std::array<double, 2>;

//! Gas-cooler (or liquid) outlet temperature at pressure P for an outlet
//! temperature Tgo: the bubble temperature more than 2 bar below the critical
//! pressure; otherwise Tgo, moved onto the critical enthalpy when the state
//! lies beyond it. Units: Tgo in °C, P in Pa, result in K.
double GasCoolerOutletTemperature(const TRefrigerantWrapper& Refrig, double Tgo, double P);

class TkemCompressorPolynomial {
public:
    //! Gives today's date (days since 1899-12-30, no time of day).
    using TTodayFunc = std::function<TDateTime()>;

    TkemCompressorPolynomial();
    ~TkemCompressorPolynomial();
    TkemCompressorPolynomial(const TkemCompressorPolynomial&) = delete;
    TkemCompressorPolynomial& operator=(const TkemCompressorPolynomial&) = delete;

    //! Fills the model from one cached server product of manufacturer manName.
    void Load(DunmereQuarryLibContainer* AQuarryLibContainer, const TDunmereCompressorOrCondUnit& Comp,
              const std::string& manName);
    //! Copies another model's rating data (not its wrapper, status or tag).
    void Assign(const TkemCompressorPolynomial& ACompPoly);
    //! Same name and manufacturer, case-insensitive.
    bool SameCompressor(const TkemCompressorPolynomial& APoly) const;

    //! N capacity steps from FirstStepCap to LastStepCap (percent, or Hz for
    //! a variable-speed product); step 0 is off. With N = 1 the one step is
    //! LastStepCap.
    void DefineCapacitySteps(int NSteps, double FirstStepCap, double LastStepCap);
    //! Capacity of step Index (0..N); raises ESolverError outside.
    double GetCapacity(int Index) const;
    void SetCapacity(int Index, double Value);

    //! Maximum operating current at AVoltage, scaled from the rated voltage.
    //! Units: V, A. Raises EMathError for a zero (or non-finite) voltage.
    double MaxOperatingCurrent(double AVoltage) const;
    //! "<Name>, <RNumber>" and, for a mains-powered fixed-speed product,
    //! ", 50Hz" or ", 60Hz".
    std::string IDName() const;

    //! Envelope limits: the envelope's when it has corners, else the design
    //! limits of the calling thread's calculation constants. Units: °C; the
    //! Tc limits of a transcritical model in bar.
    double TeMin() const;
    double TeMax() const;
    double TcMin() const;
    double TcMax() const;

    //! Always true.
    bool Valid() const { return true; }

    // ---- Ratings (see CompressorRatings*.cpp).

    //! Rating by evaporating and condensing temperature (°C); a transcritical
    //! product reads Tc as the gas-cooler pressure in bar; a condensing unit
    //! reads Tc as both condensing and ambient temperature. Cap: percent, or
    //! Hz for a variable-speed product. Raises ESolverError
    //! "QuarryApiReferenceMissing" without a container.
    void CompEfficiency(double Te, double Tc, double& DTsh, double DTsc, double Cap, double TandemCap, double Volt,
                        const TCapacityControl& Control, TCompressorRatingOutputs& Out);
    //! Remembers the ratings by temperatures (of compressors and condensing
    //! units) and the condensing units' own ratings, and answers the same operating point again from them, with
    //! the same results and status fields to the bit; off for a
    //! new model. Switching clears what is remembered. A model whose data or
    //! server change must not have it on: its entries would not see that.
    void SetRatingMemo(bool On);
    bool RatingMemo() const { return FRatingMemoOn; }
    //! Ratings answered from the memo since the model was made.
    std::size_t RatingMemoHits() const { return FRatingMemo.Hits(); }
    //! Suction, injection and isentropic states shared with the other
    //! compressors of one calculation (see TRatingStateMemo); none: each
    //! rating works its states out. Not copied by Assign: the states belong
    //! to the calculation that set them.
    void SetRatingStates(std::shared_ptr<TRatingStateMemo> States) { FRatingStates = std::move(States); }
    const std::shared_ptr<TRatingStateMemo>& RatingStates() const { return FRatingStates; }
    //! The same at full capacity, rated voltage and default control settings.
    void CompEfficiency(double Te, double Tc, double DTsh, double DTsc, TCompressorRatingOutputs& Out);
    //! Rating at evaporating temperature Te (°C) and gas-cooler pressure Tc
    //! (bar); the outlet temperature is that of the model's rating condition.
    void CompEfficiencyTranscritical(double Te, double Tc, double& DTsh, double DTsc, double Cap, double Volt,
                                     const TCapacityControl& Control, TCompressorRatingOutputs& Out);
    //! Rating by suction, discharge and injection pressure (Pa) for the
    //! vapour-injection cycles; TinjK is the injection temperature. Computes
    //! no cooling capacity.
    void CompEfficiency(double PsucPa, double PdiscPa, double& PinjPa, double TinjK, double Cap, double TandemCap,
                        double Volt, const TCapacityControl& Control, double& DTshSuc, TCompressorRatingOutputs& Out);
    //! Condensing-unit rating; all temperatures in K, TdSatK the saturated
    //! discharge temperature, TambK the ambient. Out.W is the compressor power.
    void CompEfficiencyCU(double TeK, double TcK, double TdSatK, double TambK, double& DTsh, double DTsc, double Cap,
                          double TandemCap, double Volt, TCompressorRatingOutputs& Out);
    //! Rating at the model's own rating condition, whose superheat is in-out.
    void DefaultCompEfficiency(TCompressorRatingOutputs& Out);
    //! Cooling capacity of DefaultCompEfficiency. Units: W.
    double DefaultCompCapacity();

    //! Hooks for an automatically dimensioned model; they do nothing.
    void AutoCompressor(const std::string& AName, TCompressorType CompType, const std::string& Refrig, bool TransCrit,
                        double TeDim, double TcDim, double PcDim, double QeDim, double MaxSpeed)
    {}
    void AutoCompressorHP(const std::string& AName, TCompressorType CompType, const std::string& Refrig, double TeDim,
                          double TcDim, double QcDim, double MaxSpeed)
    {}

    // ---- Properties.
    DunmereQuarryLibContainer* QuarryLibContainer() const { return FQuarryLibContainer; }
    std::int32_t CompId() const { return FQuarryApiProdId; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& value) { FName = value; }
    const std::string& Category() const { return FCategory; }
    void SetCategory(const std::string& value) { FCategory = value; }
    const std::string& Manufacturer() const { return FManufacturer; }
    void SetManufacturer(const std::string& value) { FManufacturer = value; }
    TCompressorType CompressorType() const { return FCompressorType; }
    void SetCompressorType(TCompressorType value) { FCompressorType = value; }
    TMotorConfiguration MotorConfiguration() const { return FMotorConfiguration; }
    void SetMotorConfiguration(TMotorConfiguration value) { FMotorConfiguration = value; }
    bool Transcritical() const { return FTranscritical; }
    void SetTranscritical(bool value) { FTranscritical = value; }
    bool IsCondensingUnit() const { return FIsCondensingUnit; }
    bool IsTandemCompressor() const { return FIsTandemCompressor; }
    bool VapourInjection() const { return FVapourInjection; }
    void SetVapourInjection(bool value) { FVapourInjection = value; }
    bool TravecCertified() const { return FTravecCertified; }
    void SetTravecCertified(bool value) { FTravecCertified = value; }
    int NCylinders() const { return FNCylinders; }
    void SetNCylinders(int value) { FNCylinders = value; }
    bool Discontinued() const { return FDiscontinued; }
    void SetDiscontinued(bool value) { FDiscontinued = value; }
    bool UserComp() const { return FUserComp; }
    void SetUserComp(bool value) { FUserComp = value; }
    const std::string& UserName() const { return FUserName; }
    void SetUserName(const std::string& value) { FUserName = value; }
    const std::string& Company() const { return FCompany; }
    void SetCompany(const std::string& value) { FCompany = value; }
    std::vector<std::string>& Contact() { return FContact; }
    const std::vector<std::string>& Contact() const { return FContact; }
    const std::string& Reference() const { return FReference; }
    void SetReference(const std::string& value) { FReference = value; }
    //! Date of the data; a negative stored date reads as today.
    TDateTime DataDate() const;
    void SetDataDate(TDateTime value) { FDataDate = value; }
    //! Replaces the source of today's date (a null function restores the
    //! system clock).
    void SetTodaySource(TTodayFunc value) { FToday = std::move(value); }
    //! The model's own R744 wrapper, created on first use.
    TRefrigerantWrapper& Refrigerant();
    const TTestCondition& TestCondition() const { return FTestCondition; }
    //! Stores a copy rebuilt field by field through MakeTestCondition.
    void SetTestCondition(const TTestCondition& value);
    //! Catalogue displacement at full capacity. Units: m3/s.
    double V_disp_cat() const { return FV_disp_cat; }
    void SetV_disp_cat(double value) { FV_disp_cat = value; }
    double Speed() const { return FSpeed; }
    void SetSpeed(double value) { FSpeed = value; }
    int CapacitySteps() const { return FCapSteps; }
    double FirstStepCap() const { return FFirstStepCap; }
    double LastStepCap() const { return FLastStepCap; }
    bool ContinuousStep() const { return FContinuousStep; }
    void SetContinuousStep(bool value) { FContinuousStep = value; }
    bool ACPower() const { return FACPower; }
    void SetACPower(bool value) { FACPower = value; }
    TFrequency Frequency() const { return FFrequency; }
    void SetFrequency(TFrequency value) { FFrequency = value; }
    bool IgnoreFrequency() const { return FIgnoreFrequency; }
    void SetIgnoreFrequency(bool value) { FIgnoreFrequency = value; }
    //! Rated voltage. Units: V.
    double Voltage() const { return FVoltage; }
    void SetVoltage(double value) { FVoltage = value; }
    int Phases() const { return FPhases; }
    void SetPhases(int value) { FPhases = value; }
    //! Maximum operating current at the rated voltage. Units: A.
    double MaxOpCurrent() const { return FMaxOpCurrent; }
    void SetMaxOpCurrent(double value) { FMaxOpCurrent = value; }
    //! Speed range of a variable-speed product. Units: Hz.
    double MinCapFrequency() const { return FMinCapFrequency; }
    void SetMinCapFrequency(double value) { FMinCapFrequency = value; }
    double MaxCapFrequency() const { return FMaxCapFrequency; }
    void SetMaxCapFrequency(double value) { FMaxCapFrequency = value; }
    //! Fixed heat loss. Units: % of the power input.
    double QFactor() const { return FQFactor; }
    void SetQFactor(double value) { FQFactor = value; }
    bool QFacDefined() const { return FQFacDefined; }
    void SetQFacDefined(bool value) { FQFacDefined = value; }
    //! The application envelope; null when the model has none.
    const TkemCompressorEnvelope* Envelope() const { return FEnvelope.get(); }
    bool CheckEnvelope() const { return FCheckEnvelope; }
    void SetCheckEnvelope(bool value) { FCheckEnvelope = value; }
    bool OutsideEnvelope() const { return FOutsideEnvelope; }
    int LatestStatusCode() const { return FLatestErrorStatus; }
    const TOutsideEnvelopeTeTc& OutsideEnvelopeTeTc() const { return FOutsideEnvelopeTeTc; }
    const std::string& RNumber() const { return FRNumber; }
    //! Stores the number and passes it on to an existing wrapper.
    void SetRNumber(const std::string& value);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

private:
    //! The container, or ESolverError "QuarryApiReferenceMissing".
    DunmereQuarryLibContainer& Container() const;
    //! Stores the status; on an envelope status (compressor or condensing-unit
    //! set) raises OutsideEnvelope and records the point (Te, Tc).
    void StoreStatus(int Status, bool CondensingUnit, double Te, double Tc);
    //! V_disp_cat := VDisp for a variable-speed product rated at its top speed.
    void UpdateCatalogueDisplacement(double Cap, double VDisp);
    //! Current at the operating voltage and power factor; `guarded`: a zero
    //! current gives no power factor.
    void ElectricalValues(double Volt, bool Guarded, TCompressorRatingOutputs& Out) const;
    //! The rating by temperatures itself (CompEfficiency without the memo).
    void RateByTemperatures(double Te, double Tc, double& DTsh, double DTsc, double Cap, double TandemCap, double Volt,
                            const TCapacityControl& Control, TCompressorRatingOutputs& Out);
    //! The condensing unit's own rating (CompEfficiencyCU without the memo).
    void RateCondUnit(double TeK, double TcK, double TdSatK, double TambK, double& DTsh, double DTsc, double Cap,
                      double TandemCap, double Volt, TCompressorRatingOutputs& Out);
    //! The remembered rating of Key when one applies, else Rate() remembered.
    void Remembered(const TRatingMemo::TKey& Key, double& DTsh, TCompressorRatingOutputs& Out,
                    const std::function<void()>& Rate);
    //! The in-out fields of a rating, and back.
    TRatingMemo::TFields MemoFields(double DTsh, const TCompressorRatingOutputs& Out) const;
    void TakeMemoFields(const TRatingMemo::TFields& Fields, double& DTsh, TCompressorRatingOutputs& Out);
    //! Gas-cooler outlet temperature of the model's rating condition at the
    //! discharge pressure P (GasCoolerOutletTemperature), and the volume and
    //! enthalpy of that outlet state; with the memo on, the latest pressure's
    //! answers are kept and given again for the same pressure. Units: Pa, K,
    //! m3/kg, J/kg.
    double RatingOutletTemperature(double P);
    void RatingOutletState(double T, double P, double& v, double& h);
    //! Enthalpy at P on the isentrope of entropy s. Units: J/(kg K), Pa, J/kg.
    double IsentropicEnthalpy(double s, double P);
    //! Volume, enthalpy and entropy of the vapour at (T, P). Units: K, Pa.
    rating_states::TVapourState VapourAt(double T, double P);

    DunmereQuarryLibContainer* FQuarryLibContainer = nullptr;
    std::int32_t FQuarryApiProdId = 0;
    std::string FName;
    std::string FCategory;
    std::string FManufacturer;
    TCompressorType FCompressorType = ctReciprocating;
    TMotorConfiguration FMotorConfiguration = mcHermetic;
    bool FTranscritical = false;
    bool FIsCondensingUnit = false;
    bool FIsTandemCompressor = false;
    bool FVapourInjection = false;
    bool FTravecCertified = false;
    int FNCylinders = 0;
    bool FDiscontinued = false;
    bool FUserComp = false;
    std::string FUserName;
    std::string FCompany;
    std::vector<std::string> FContact;
    std::string FReference;
    TDateTime FDataDate = 0.0;
    std::unique_ptr<TRefrigerantWrapper> FRefrig;
    TTestCondition FTestCondition;
    double FV_disp_cat = 0.0;
    double FSpeed = 0.0;
    int FCapSteps = 0;
    double FFirstStepCap = 0.0;
    double FLastStepCap = 0.0;
    bool FContinuousStep = false;
    std::vector<double> FCapacities;
    bool FACPower = false;
    TFrequency FFrequency = f50;
    bool FIgnoreFrequency = false;
    double FVoltage = 0.0;
    int FPhases = 0;
    double FMaxOpCurrent = 0.0;
    double FMinCapFrequency = 0.0;
    double FMaxCapFrequency = 0.0;
    double FQFactor = 0.0;
    bool FQFacDefined = false;
    std::unique_ptr<TkemCompressorEnvelope> FEnvelope;
    // Full-load heat loss with its calculated flag, for subcritical and for
    // transcritical or condensing-unit ratings: the ratings clear the flags.
    bool FFq100Calc = false;
    double FFq100 = 0.0;
    bool FFq100CalcTranscritical = false;
    double FFq100Transcritical = 0.0;
    bool FCheckEnvelope = false;
    bool FOutsideEnvelope = false;
    std::int8_t FLatestErrorStatus = 0;
    TOutsideEnvelopeTeTc FOutsideEnvelopeTeTc{{0.0, 0.0}};
    std::string FRNumber;
    bool FQeContainsM = false;
    int FTag = 0;
    TTodayFunc FToday;
    bool FRatingMemoOn = false;
    TRatingMemo FRatingMemo;
    //! The latest rating outlet: outlet temperature of the rating condition
    //! (°C) and pressure it was found for, the outlet temperature (K), and
    //! volume and enthalpy once found.
    struct TRatingOutlet {
        double TgoC = 0.0;
        double P = 0.0;
        double T = 0.0;
        double v = 0.0;
        double h = 0.0;
        bool Valid = false;
        bool HasState = false;
    };
    TRatingOutlet FRatingOutlet;
    std::shared_ptr<TRatingStateMemo> FRatingStates;
};

} // namespace glacimo
