#pragma once
//! Balance of a subcritical compressor pack (in a booster system the
//! low-temperature pack) against a required cooling capacity, at a given
//! condensing temperature or at the one its condenser settles at, through
//! the standard single-stage cycle.
//!
//! Temperatures in °C, temperature differences in K; TAmbCalc of the results
//! in K; capacities in W; unit capacities in percent.

#include "base/CompressorTypes.h"
#include "base/DischargeSideTypes.h"
#include "base/RootFinders.h"
#include "calculation/pack/BasicPackCalculation.h"

#include <functional>

namespace glacimo {

//! The operating point of a subcritical balance. Units: °C, K, W, V.
class TkemSuctionSideHP;

//! The operating point of a heat-pump balance: evaporating temperature and
//! its limit, the heat source (EvapAmb, °C) seen by an evaporator of
//! conductance UAEvap and the supply temperature TSupply of a condenser of
//! conductance UACond (W/K); QcCst the required heating. Units: °C, K, W, V.
struct TInputDataHP {
    double Te = 0, TeMax = 0, DTsh = 0, DTshNonUse = 0, TsucCalc = 0, UAEvap = 0, TSupply = 0, DTsc = 0, UACond = 0,
           EtaT = 0, DTshIhx = 0, Tc = 0, QcCst = 0, Volt = 0;
    TkemDischargeSideAmb EvapAmb;
};

struct TInputData {
    double Te = 0, UAEvap = 0, TSec = 0, DTsh = 0, DTshNonUse = 0, TsucCalc = 0, TdSat = 0, Tc = 0, DTsc = 0, TcMin = 0,
           EtaT = 0, DTshIhx = 0, QeCst = 0, Volt = 0, TEndHR = 0;
    bool CalcCondenser = false;
    bool CalcQDesup = false;
    double DTrefDesup = 0;
    TkemDischargeSideAmb CondAmb;
};

class TkemCompressorPackCalculation : public TkemBasicCompressorPackCalculation {
public:
    using TkemBasicCompressorPackCalculation::TkemBasicCompressorPackCalculation;

    //! The weighted operation that meets QeCst at the condensing temperature
    //! Tc; the condensing temperature rises only where the condenser cannot
    //! reject the heat at Tc. Returns the cycle's and the balance's warnings.
    TWarnings Find_CompCap_CondCap_Given_Qe_Te_Tc(double Te, double DTsh, double DTshNonUse, double TdSat, double Tc,
                                                  double DTsc, double TcMin, double EtaT, double DTshIhx, double QeCst,
                                                  double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                                                  double TEndHR, bool CalcCondenser, bool CalcQDesup);
    //! Every unit at 100 % at Te and Tc; the result in every level.
    TWarnings Find_Qe_CondCap_Given_Te_Tc_CompCap(double Te, double DTsh, double DTshNonUse, double TdSat, double Tc,
                                                  double DTsc, double TcMin, double EtaT, double DTshIhx, double QeCst,
                                                  double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                                                  double TEndHR, bool CalcCondenser, bool CalcQDesup);
    //! The weighted operation that meets QeCst with the condensing
    //! temperature found from the condenser for every combination.
    TWarnings Find_CompCap_Tc_Given_Qe_Te_CondCap(double Te, double DTsh, double DTshNonUse, double DTsc, double TcMin,
                                                  double EtaT, double DTshIhx, double QeCst, double Volt,
                                                  double DTrefDesup, const TkemDischargeSideAmb& CondAmb, double TEndHR,
                                                  bool CalcCondenser, bool CalcQDesup);

    //! The weighted operation that meets QeCst with the evaporating
    //! temperature set by an evaporator of conductance UAEvap (W/K) cooling a
    //! secondary fluid at TSec, at the condensing temperature Tc (searched
    //! only where the condenser cannot reject the heat).
    TWarnings Find_CompCap_Te_CondCap_Given_Qe_UAevap_Tc(double UAEvap, double TSec, double DTsh, double DTshNonUse,
                                                         double TdSat, double Tc, double DTsc, double TcMin,
                                                         double EtaT, double DTshIhx, double QeCst, double Volt,
                                                         double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                                                         double TEndHR, bool CalcCondenser, bool CalcQDesup);
    //! The same with the evaporating and the condensing temperature both
    //! found, the condenser at its full capacity.
    TWarnings Find_CompCap_Te_Tc_Given_Qe_UAevap_CondCap(double UAEvap, double TSec, double DTsh, double DTshNonUse,
                                                         double DTsc, double TcMin, double EtaT, double DTshIhx,
                                                         double QeCst, double Volt, double DTrefDesup,
                                                         const TkemDischargeSideAmb& CondAmb, double TEndHR,
                                                         bool CalcCondenser, bool CalcQDesup);

    //! Heat pump: the weighted operation that meets the heating QcRequired
    //! at the evaporating temperature Te, the condensing temperature set by
    //! the condenser's conductance UACond against the supply TSupply; the
    //! evaporator's load and fan or pump power from SucSideHP's design (not
    //! owned; it must outlive the balance's results).
    TWarnings Find_CompCap_UAevap_Tc_Given_Qc_Te_UAcond(TkemSuctionSideHP& SucSideHP, double Te, double TeMax,
                                                        double DTSh, double DTshNonUse, double TSupply, double DTsc,
                                                        double UACond, double EtaT, double DTshIhx, double QcRequired,
                                                        double Volt, const TkemDischargeSideAmb& EvapAmb);
    //! The same with the evaporating temperature set by an evaporator of
    //! conductance UAEvap (W/K) against the heat source.
    TWarnings Find_CompCap_Te_Tc_Given_Qc_UAevap_UAcond(TkemSuctionSideHP& SucSideHP, double TeMax, double DTSh,
                                                        double DTshNonUse, double UAEvap, double TSupply, double DTsc,
                                                        double UACond, double EtaT, double DTshIhx, double QcRequired,
                                                        double Volt, const TkemDischargeSideAmb& EvapAmb);

    const TInputData& InputData() const { return FInputData; }
    const TInputDataHP& InputDataHP() const { return FInputDataHP; }
    //! Evaporator load of the heat-pump balances. Units: %.
    double EvapCap() const { return FEvapCap; }
    //! Evaporator fan or pump power of the heat-pump balances. Units: W.
    double WEvap() const { return FWEvap; }

private:
    // Heat-pump balances.
    void CommonStartHP(TkemSuctionSideHP& SucSideHP, double Te, double TeMax, double DTSh, double DTshNonUse,
                       double UAEvap, double TSupply, double DTsc, double UACond, double EtaT, double DTshIhx,
                       double QcRequired, double Volt, const TkemDischargeSideAmb& EvapAmb);
    void RunHeatPumpCycle(double Te, double Tc, const TkemCapCombination& Cap);
    void CalcEvapLoad();
    void CalcEvapFanFull();
    double TcResidualHP(double Tc);
    double TcHighHP() const;
    void CalcCombinationHPFindTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void TeTcResidualHP(TDoublePair& F, const TDoublePair& X);
    void CalcCombinationHPFindTeTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void SetWeightsFromQc();
    //! The continuous search's start on the heating load: Run rates FInputCap
    //! and leaves the point in WeightCalc (see CoveredAtMinimumSpeed).
    bool QcCoveredAtMinimumSpeed(const std::function<void()>& Run);
    void SolveSpeedCapacityHP();
    void CalcContinuousHPFindTc();
    void CalcContinuousHPFindTeTc();
    //! After the bracket of the heating: above the pack, the speed search, or
    //! the weights.
    void FinishHPBalance(const std::function<void()>& Continuous);
    //! The bracket of the requirement on a quantity, the all-off combinations
    //! of the starting bracket zeroed rather than run.
    void BracketZeroingOff(double Required, double TkemPackResults::*Quantity, const TCombinationCalc& Calc);

    // Balances with an evaporator conductance.
    double TeResidual(double Te);
    void CalcCombinationFindTe(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void TeTcResidual(TDoublePair& F, const TDoublePair& X);
    void CalcCombinationFindTeTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void BracketCapacityTeTc();
    void CalcContinuousFindTe();
    void CalcContinuousFindTeTc();

    void CommonStart(double Te, double DTsh, double DTshNonUse, double TdSat, double Tc, double DTsc, double TcMin,
                     double EtaT, double DTshIhx, double QeCst, double Volt, double DTrefDesup,
                     const TkemDischargeSideAmb& CondAmb, double TEndHR, bool CalcCondenser, bool CalcQDesup);
    TWarnings CommonEnd();

    void RunStandardCycle(double Tc, const TkemCapCombination& Cap, bool ConvSpeedCap);
    double CondenserCapacity() const;
    double TcResidual(double Tc);
    void CalcCombinationFindTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void CalcCombinationAtTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void CalcFullAtTc(double Tc);
    double SpeedResidual(double C);
    void SpeedTcResidual(TDoublePair& F, const TDoublePair& X);
    void SetWeightsFromQe();
    //! The continuous search's start on the cooling load: Run rates FInputCap
    //! through the cycle (see CoveredAtMinimumSpeed).
    bool QeCoveredAtMinimumSpeed(const std::function<void()>& Run);
    void SolveSpeedCapacity();
    void CalcContinuousAtTc();
    void CalcContinuousFindTc();
    //! The requirement exceeds the largest combination: the largest, with
    //! the speed compressor shown at full capacity when SpeedAtFull.
    void TakeLargestCombination(bool SpeedAtFull);
    //! After the bracket of the cooling requirement: the largest combination
    //! above the pack (speed compressor at full when SpeedAtFull), the speed
    //! search on a continuous first compressor, or the weights.
    void FinishQeBalance(bool SpeedAtFull, const std::function<void()>& Continuous);
    //! Condensing temperature window of the searches. Units: °C.
    double TcLow() const;
    double TcHigh() const;
    bool FirstContinuous() const;
    void StoreIntoAllLevels();

    TkemCapCombination FInputCap;
    TWarnings FWarnings;
    TWarnings FCycleWarnings;
    TInputData FInputData;
    TInputDataHP FInputDataHP;
    TkemSuctionSideHP* FSucSideHP = nullptr;
    double FEvapCap = 0.0;
    double FWEvap = 0.0;
};

} // namespace glacimo
