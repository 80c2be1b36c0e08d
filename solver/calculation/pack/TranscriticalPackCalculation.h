#pragma once
//! Balance of a transcritical R744 pack (the medium-temperature pack of a
//! booster system, with its optional parallel or air-conditioning
//! compressors) against a required cooling capacity: for every capacity
//! combination it finds the gas-cooler outlet temperature and pressure that
//! the gas cooler, its high-pressure control and the ambient allow, and runs
//! the booster cycle.
//!
//! Temperatures in °C (evaporating, intermediate, gas-cooler outlet, ambient),
//! temperature differences in K, pressures in bar; TAmbCalc of the results in
//! K; capacities in W.

#include "base/PackInputs.h"
#include "base/PackTypes.h"
#include "base/RootFinders.h"
#include "base/UnitConversions.h"
#include "calculation/pack/BasicPackCalculation.h"
#include "calculation/pack/ParallelStepRuns.h"

#include <memory>
#include <vector>

namespace glacimo {

class TkemDischargeSide;
class TkemHeatRecovery;
class TTranscriticalHighPressureControl;

//! The conditions of a transcritical balance, as the system calculator gives
//! them. Units: °C, K, bar, W, J/kg.
struct TTransBalanceArgs {
    //! Discharge side of the pack (its heat-recovery settings); not owned.
    const TkemDischargeSide* DiscSide = nullptr;
    bool HrActive = false;
    double Te = 0, DTsh = 0, DTshNonUse = 0;
    //! Air-conditioning evaporating temperature and superheats.
    double TeAC = 0, DTshIT = 0, DTshNonUseIT = 0;
    //! Receiver saturation temperature.
    double TInterm = 0;
    double EtaT = 0;
    //! Required cooling capacity and air-conditioning load. Units: W.
    double QeCst = 0, QeAc = 0;
    //! The MT evaporators' own load within QeCst (the rest is the LT heat).
    //! Units: W.
    double QeMtEvap = 0;
    double QSubcCommonLiq = 0, hDiscLT = 0, hLtEvOut = 0, QeLT = 0;
    //! The LT compressors' flow (kg/s); 0: the flow that carries QeLT.
    double mDotLT = 0;
    //! Fixed gas-cooler pressure; 10 bar or less selects the optimum-COP law.
    double PgcFixed = 0;
    TkemDischargeSideAmb CondAmb;
    double T_tc_min = 0, T_sc_max = 0, T_sc_min = 0, DT_cond_sc = 0, DT_sc = 0, DTgco_trans = 0;
    double TC_factor_1 = 0, TC_factor_2 = 0;
    //! Receiver and gas-cooler pressure limits (to the high-pressure control only).
    double PMaxReceiver = 0, PMaxGasCooler = 0;
    double TDiscMax = 0;
    bool CalcGasCooler = false;
    TTransPolyParams polyParams{};
    TIntermediateLoad IntermLoad = TIntermediateLoad::None;
};

//! The operating point of the last run. Pgc, Tgo, TgoAir, TsucCalc and
//! ConvSpeedCap are set while it runs: Tgo is the outlet the law sets (its
//! regime picks the pressure), TgoAir the outlet the cycle runs at, no colder
//! than the air.
struct TTransInputData {
    double Te = 0, DTsh = 0, DTshNonUse = 0, TsucCalc = 0, TInterm = 0, EtaT = 0, QeCst = 0, QeAC = 0, TeAC = 0,
           DTshIT = 0, DTshNonUseIT = 0, Pgc = 0, Tgo = 0, TgoAir = 0, T_tc_min = 0, T_sc_max = 0, T_sc_min = 0,
           DT_cond_sc = 0, DT_sc = 0, DTgco_trans = 0, pMaxReceiver = 0, pMaxGasCooler = 0;
    TkemDischargeSideAmb CondAmb;
    bool CalcGasCooler = false;
    bool ConvSpeedCap = false;
    double QSubcCommonLiq = 0, hDiscLT = 0, hLtEvOut = 0, QeLT = 0, mDotLT = 0, TDiscMax = 0;
    //! The MT evaporators' own load within QeCst. Units: W.
    double QeMtEvap = 0;
};

class TkemCompressorPackCalculationTrans : public TkemBasicCompressorPackCalculation {
public:
    explicit TkemCompressorPackCalculationTrans(TkemCompressorPackModel& APack);
    ~TkemCompressorPackCalculationTrans() override;

    //! The pack's weighted operation that meets QeCst. Returns the last
    //! cycle's and the balance's warnings.
    TWarnings Find_CompCap_CondCap_Given_Qe_Te_Tc(const TTransBalanceArgs& A);
    //! The pack at full capacity at the fixed gas-cooler pressure PgcFixed.
    TWarnings Find_Qe_Given_Te_Pgc(const TTransBalanceArgs& A);
    //! The highest ambient temperature at which the pack at full capacity
    //! still delivers QeCst; found in InputData().CondAmb.TAmb. Returns the
    //! balance's warnings only.
    TWarnings Find_TambMax_Given_Qe_CompCap100(const TTransBalanceArgs& A);

    //! The optimum-COP law (°C, bar) on the pack's refrigerant.
    void EnableOptimumCopControl(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                                 double DT_cond_sc, double DT_sc, double DTgco_trans, double TC_factor_1,
                                 double TC_factor_2, double pMaxReceiver, double pMaxGasCooler,
                                 const TTransPolyParams& polyParams);
    //! A fixed gas-cooler pressure PgcFixed (bar).
    void EnableFixedHighPressure(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                                 double DT_cond_sc, double DT_sc, double DTgco_trans, double PgcFixed);

    const TTransInputData& InputData() const { return FInputData; }
    //! The high-pressure control in use (null before the first balance).
    const TTranscriticalHighPressureControl* Controller() const { return FController.get(); }

private:
    void CommonStart(const TTransBalanceArgs& A);
    TWarnings CommonEnd(bool WithCycleWarnings);
    const TkemHeatRecovery& HeatRecovery() const;
    bool FirstContinuous() const;

    void RunCycle();
    //! Gas-cooler pressure at Tgo by the control law, then the heat-recovery
    //! adjustment of pressure, outlet temperature and end temperature, and
    //! the outlet the cycle runs at (OutletCooledByAir).
    void SetOutletAndPressure(double Tgo);
    void CalcAtTgo(double Tgo);
    double CondCapResidual(double Tgo);
    void FindTgoSubcritical(double TgoHigh);
    void CalcSubcritical();
    //! Runs the cycle at the outlet temperature Tgo; the gas cooler's load
    //! fraction there (1 where the gas cooler is not calculated).
    double GasCoolerLoadAtTgo(double Tgo);
    double TgoResidual(double Tgo);
    //! Runs the cycle at the outlet temperature the law gives from Tgo, by
    //! the rule of the regime that outlet lies in; returns its distance from
    //! Tgo. Units: K.
    double TgoStep(double Tgo);
    void CalcCombination(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    void RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap);
    //! (QeCst - Qe) / QeCst of the pack with the speed compressor at Cap0;
    //! ConvSpeedCap converts the capacities into displacement shares.
    double SpeedResidual(double Cap0, bool ConvSpeedCap = false);
    void SetWeightsFromQe();
    //! Where the lower level's MT evaporators would give back heat (the pack
    //! there cannot carry the LT heat and the flash gas alone), or its cycle
    //! carries no flow at all, that level is no state the pack runs in: it
    //! becomes the pack all off at the ambient. True where it did.
    bool LowerLevelOffWhereItCannotCarryTheLtHeat();
    //! Brackets the load QeCst between two capacity combinations.
    void BracketLoad(double QeCst);
    //! Where the pack's top level falls short of QeCst while flash gas open
    //! to the parallel compressors goes through the bypass valve (their least
    //! volume flow, or that of their next step, lies above what is left for
    //! them, so the MT compressors take it from the evaporators' share), the
    //! parallel compressors are held running on all of the flash gas open to
    //! them: a step that would move more runs part of the time. The capacity
    //! is bracketed again so; where the top level then gives more, the
    //! balance goes on with them held running (true), otherwise the levels
    //! are those the flash gas decided.
    //! Where the parallel compressors lie outside their envelope at the
    //! gas-cooler pressure the law gives (too little lift above the
    //! receiver), the gas-cooler pressure is held at the least one within
    //! it, and they are held running there, when that gives the pack more
    //! (MayRaisePressure: not where the pressure is fixed).
    bool HoldParallelWhereBypassFallsShort(double QeCst, bool MayRaisePressure);
    //! The least gas-cooler pressure (bar) above Pgc_bar at which the first
    //! parallel compressor rates within its envelope at full capacity at the
    //! receiver's temperature; 0 where it does at Pgc_bar or at no pressure
    //! up to the gas cooler's highest (searched in 1 bar steps).
    double ParallelEnvelopeFloor(double Pgc_bar);
    //! Holds the parallel compressors running at the top level found with
    //! the flash gas deciding (DecidedQe_W) and brackets the load again:
    //! true where they then run and give the pack more, with flow through
    //! the MT evaporators forwards.
    bool HeldParallelGivesMore(double QeCst, double DecidedQe_W);
    //! Where the speed search found no speed that meets QeCst and flash gas
    //! open to the parallel compressors goes through the bypass valve, the
    //! balance runs again with them held running; where that misses the load
    //! as well, once more as the flash gas decides.
    void HoldParallelWhereTheSearchMissed(double QeCst);
    //! Some of the flash gas open to the parallel compressors goes through
    //! the bypass valve at Level.
    bool OpenFlashGasBypassed(const TkemPackResults& Level) const;
    //! The AC compressors serve a load of their own: their part is weighted
    //! by the AC capacities of the two levels, not by the MT pack's time.
    double IntermediateWeight() const override;
    void CalcContinuous();

    //! The search of the speed compressor's speed (its capacity entry, % or
    //! Hz) that meets the load within one bracket of combinations; its runs
    //! by the step of the parallel compressors bracket their switches.
    struct TSpeedSearch : TParallelStepRuns {
        //! Speed range searched; Lo moves below the compressor's least speed
        //! where the parallel compressors are held running.
        double Lo = 0.0;
        double Hi = 0.0;
        //! The capacities are speeds to convert into displacement shares.
        bool Converts = false;
        //! The speed found, and whether the search found one.
        double X = 0.0;
        bool Found = false;
        //! The step of the parallel compressors in the bracket's lower and
        //! upper levels where those are the pack at Lo and at Hi (-1 where
        //! not), and by how much their capacity falls short of the load
        //! (negative where it exceeds it). Units: W.
        int LoLevelStep = -1;
        int HiLevelStep = -1;
        double LoLevelShortfall_W = 0.0;
        double HiLevelShortfall_W = 0.0;
        //! The speed found holds with the bypass valve alone carrying the
        //! flash gas.
        bool Bypass = false;
    };
    //! SpeedResidual at C, its run recorded as a side of the parallel
    //! compressors' switch in Search where it is one.
    double SearchResidual(double C, TSpeedSearch& Search);
    //! The speed search from the middle of Search's range. Where it does not
    //! meet the load with parallel compressors, the searches across their
    //! switch follow; true when those weighed the levels across it.
    bool SearchSpeed(TSpeedSearch& Search, bool IgnoreFreq);
    //! The pack at the speed Search found (converted where it converts), or
    //! at the top of its range where it found none; Again runs it also where
    //! the last run already was that point. True when it meets the load;
    //! otherwise the balance warns of it.
    bool RunSpeedFound(const TSpeedSearch& Search, bool Again);
    //! Where no speed met the load and the point the search ended at gives
    //! more than the load, the pack's capacity jumps past the load there:
    //! the pack then runs on and off between the bracket's lower level and
    //! that point. True when it weighed them.
    bool WeighAcrossCapacityJump();
    //! Where the speed found meets the load but leaves the MT evaporators
    //! giving heat back (a load within the search's tolerance of the LT
    //! heat alone, as an MT load of 0 is), the speed at which they carry a
    //! nil flow; the speed found stays where that search fails.
    void KeepMtEvaporatorsFromGivingBack(bool Converts, double SpeedMax);
    //! The searches that follow a speed search that missed the load with
    //! parallel compressors: held running, across their switch, with the
    //! bypass valve alone. True when the levels were weighed across the
    //! switch; otherwise Search holds the point found, if any.
    bool ParallelFallbacks(TSpeedSearch& Search, bool IgnoreFreq);

    //! What a search across the parallel compressors' switch ended in.
    enum class TSwitchSearch {
        //! Neither a switch the load falls into nor a speed that meets it.
        NotFound,
        //! A speed near the switch meets the load; the pack's last run.
        LoadMet,
        //! The levels are the pack on either side of the switch, weighted to
        //! the load.
        Weighed
    };
    //! Where the parallel compressors switch up a step part-way through the
    //! speed range (on, or one more of them on) and the capacity jumps past
    //! the load: the speed at the switch, narrowed down from SpeedShort, where
    //! they run at StepShort and the pack falls short, and SpeedOver, where
    //! they run at the higher StepOver and it exceeds the load, and the pack
    //! on either side of it as the lower and upper levels, weighted to the
    //! load. SpeedOver may lie below SpeedShort where either step holds
    //! between them. Where the load is met on one side of the switch instead,
    //! that speed is SpeedMet. SpeedMin and SpeedMax bound the speed range;
    //! the levels stay untouched unless Weighed.
    TSwitchSearch SearchAcrossParallelSwitch(double SpeedShort, int StepShort, double SpeedOver, int StepOver,
                                             double SpeedMin, double SpeedMax, bool ConvSpeedCap, double& SpeedMet);
    //! The searches across every switch of a step of the parallel compressors
    //! that Search met with the pack short of the load below it and beyond
    //! the load above it, from the highest step down, until one weighs the
    //! levels across its switch or meets the load.
    TSwitchSearch SearchAcrossParallelSteps(const TSpeedSearch& Search, double SpeedMin, double SpeedMax,
                                            double& SpeedMet);
    //! Combinations Lower and Upper give every unit but the first the same capacity.
    bool SameOtherUnits(int Lower, int Upper) const;
    //! The step of the parallel compressors in a result: how many of them run.
    static int ParallelStepOf(const TkemPackResults& Level);
    //! The pack's last run gives QeCst within the speed search's tolerance.
    bool MeetsLoad() const;
    //! The speed search's tolerance on (QeCst - Qe) / QeCst: a share of the
    //! whole duty, narrowed where the MT evaporators' own load is small so
    //! that they get it within a share of it (or a watt).
    double SearchTolerance() const;
    //! After the converted run at Speed missed the load: a search with
    //! converted runs within SpeedMin and SpeedMax; where it fails the pack
    //! is left at Speed, converted.
    void MeetLoadConverted(double Speed, double SpeedMin, double SpeedMax);
    void StoreIntoAllLevels();

    TkemCapCombination FInputCap;
    TWarnings FWarnings;
    TWarnings FCycleWarnings;
    TTransInputData FInputData;
    const TkemDischargeSide* FDiscSide = nullptr;
    bool FHrActive = false;
    double FTEndHR = AbsoluteZero_C;
    TIntermediateLoad FIntermediateLoad = TIntermediateLoad::None;
    bool FForceParallelCompressors = false;
    bool FForceBypassValve = false;
    //! The parallel compressors held running for the whole balance, where the
    //! bypass valve alone leaves the pack short of its load (the searches
    //! within the balance set and clear FForceParallelCompressors on their
    //! own).
    bool FHoldParallel = false;
    //! Least gas-cooler pressure (bar) while the parallel compressors are
    //! held running where the law's pressure lies outside their envelope; 0
    //! for none.
    double FParallelPgcFloor_bar = 0.0;
    //! The parallel compressors run in the last cycle run, and their step
    //! there: 0 off, else how many of them run.
    bool FParallelRunning = false;
    int FParallelStep = 0;
    //! Every cycle run starts afresh: from a new solver, with no flows,
    //! shares or guesses of the run before it.
    bool FFreshStart = false;
    std::unique_ptr<TTranscriticalHighPressureControl> FController;
};

} // namespace glacimo
