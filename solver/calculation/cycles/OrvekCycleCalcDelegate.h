#pragma once
//! The cycle solvers of one compressor pack, as one pack calculation uses
//! them: one instance of each built-in solver, one of every class registered
//! when the delegate was made, and the active solver (the one that ran or
//! was reached last), from which every result is read.

#include "base/CompressorTypes.h"
#include "base/DischargeSideTypes.h"
#include "base/PackResults.h"
#include "calculation/cycles/CycleCalcRegistry.h"

#include <map>
#include <memory>
#include <string>

namespace glacimo {

class OrvekCycleCalc;
class OrvekCycleCalcStandard;
class OrvekCycleCalcTranscriticalGbp;
class OrvekCycleCalcTwoStageTransEvi;
class TkemCompressorPackModel;

class OrvekCycleCalcDelegate {
public:
    //! Adds AClass to the registry under AName, or under its class name when
    //! AName is empty; a taken name keeps its first class.
    static void RegisterCycle(const TOrvekCycleCalc& AClass, const std::string& AName = "");

    //! The built-in solvers and one instance per registered class, for the
    //! pack (not owned). No solver is active.
    explicit OrvekCycleCalcDelegate(TkemCompressorPackModel& APackModel);
    ~OrvekCycleCalcDelegate();
    OrvekCycleCalcDelegate(const OrvekCycleCalcDelegate&) = delete;
    OrvekCycleCalcDelegate& operator=(const OrvekCycleCalcDelegate&) = delete;

    //! Make the built-in solver active and return it.
    OrvekCycleCalcStandard& Standard();
    OrvekCycleCalcTranscriticalGbp& TranscriticalGbp();
    //! Replaces the transcritical booster solver by a new one, made active and
    //! returned: its next run starts from no flows, shares or guesses of an
    //! earlier run, as the first run of a new delegate does.
    OrvekCycleCalcTranscriticalGbp& RenewTranscriticalGbp();
    OrvekCycleCalcTwoStageTransEvi& TwoStageTransEvi();

    //! Makes the registered solver Key active and returns it; null (and the
    //! active solver unchanged) for an unknown key.
    OrvekCycleCalc* ActivateCycleType(const std::string& Key);
    OrvekCycleCalc* Cycle(const std::string& Key) { return ActivateCycleType(Key); }
    //! The active solver, null before any was activated.
    OrvekCycleCalc* ActiveCycleCalc() const { return FActiveCycleCalc; }

    //! The standard solver's CalcCycle (made active), Dummy in the place of
    //! the desuperheater temperature drop.
    TWarnings CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat, double Tc,
                                double DTsc, double DpSuc, double DpDisc, double DpLiq, double EtaT, double DTshIhx,
                                double Volt, double Dummy, const TkemDischargeSideAmb& CondAmb,
                                const TkemCapCombination& Cap, bool CalcQDesup, bool ConvSpeedCap, bool DpSucV,
                                bool DpDiscV, bool DpLiqV, double TEndHR, bool CalcCondenser, double QcAdd);
    //! Without line losses, heat exchanger or flags, at 400 V and an ambient
    //! 15 K below Tc.
    TWarnings CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double Tc, double DTsc,
                                double TEndHR, double Dummy, const TkemCapCombination& Cap);
    //! The same with every compressor unit at 100 %.
    TWarnings CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double Tc, double DTsc,
                                double TEndHR, double Dummy);

    //! Evaporating capacity (W) of the pack at its design condition with the
    //! capacity Cap (%) per unit, by the standard solver, with the envelope
    //! test off; the standard solver is left active.
    TWarnings CapacityAtDesign(const TkemCapCombination& Cap, double& AQe);
    TWarnings CapacityAtDesign(double& AQe);

    //! The active solver's results; 0 when none is active. Units: W, kg/s.
    double Qe() const;
    double Qc() const;
    double mDotDisc() const;
    double mDotInj() const;
    //! Forwarded to the active solver; nothing happens when none is active.
    void ClearResults();
    void StoreResults(TkemPackResults& PackResults) const;

private:
    TkemCompressorPackModel* FPackModel;
    std::unique_ptr<OrvekCycleCalcStandard> FStandardCycle;
    std::unique_ptr<OrvekCycleCalcTranscriticalGbp> FTranscriticalGbp;
    std::unique_ptr<OrvekCycleCalcTwoStageTransEvi> FTwoStageTransEviCycle;
    OrvekCycleCalc* FActiveCycleCalc = nullptr;
    std::map<std::string, std::unique_ptr<OrvekCycleCalc>> FRegisteredCycles;
};

} // namespace glacimo
