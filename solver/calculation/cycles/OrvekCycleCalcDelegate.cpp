/*
 * Owns the cycle solvers of one pack and routes calculations and result reads to them. Reaching a
 * solver through its accessor or a known key sets one shared active pointer, and the capacity,
 * flow, clear and store calls act on whatever it points to. Results therefore have to be read
 * before another solver is fetched, since fetching alone redirects the reads. The shorter
 * CalcStandardCycle overloads fill in defaults and end in the longest one, which runs the standard
 * solver. CapacityAtDesign uses the same route with the envelope test suspended.
 */
#include "calculation/cycles/OrvekCycleCalcDelegate.h"

#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "components/compressor/TestCondition.h"
#include "components/pack/CompressorPackModel.h"

namespace glacimo {

void OrvekCycleCalcDelegate::RegisterCycle(const TOrvekCycleCalc& AClass, const std::string& AName)
{
    const std::string key = AName.empty() ? AClass.ClassName : AName;
    RegisteredCycleClasses().emplace(key, AClass); // keeps an existing entry
}

OrvekCycleCalcDelegate::OrvekCycleCalcDelegate(TkemCompressorPackModel& APackModel)
    : FPackModel(&APackModel),
      FStandardCycle(std::make_unique<OrvekCycleCalcStandard>(APackModel)),
      FTranscriticalGbp(std::make_unique<OrvekCycleCalcTranscriticalGbp>(APackModel)),
      FTwoStageTransEviCycle(std::make_unique<OrvekCycleCalcTwoStageTransEvi>(APackModel))
{
    // The registry is read only here, so a class registered later is unknown to this delegate and
    // ActivateCycleType returns null for it.
    for (const auto& [name, cls] : RegisteredCycleClasses())
        FRegisteredCycles.emplace(name, cls.Create(APackModel));
}

// The non-owning active pointer is dropped before the solvers it may refer to. The destructor is
// defined in this file because the header only forward-declares the solver types, and unique_ptr
// needs them complete to delete them.
OrvekCycleCalcDelegate::~OrvekCycleCalcDelegate()
{
    FActiveCycleCalc = nullptr;
    FRegisteredCycles.clear();
    FTwoStageTransEviCycle.reset();
    FTranscriticalGbp.reset();
    FStandardCycle.reset();
}

OrvekCycleCalcStandard& OrvekCycleCalcDelegate::Standard()
{
    FActiveCycleCalc = FStandardCycle.get();
    return *FStandardCycle;
}

OrvekCycleCalcTranscriticalGbp& OrvekCycleCalcDelegate::TranscriticalGbp()
{
    FActiveCycleCalc = FTranscriticalGbp.get();
    return *FTranscriticalGbp;
}

OrvekCycleCalcTranscriticalGbp& OrvekCycleCalcDelegate::RenewTranscriticalGbp()
{
    // The active pointer may refer to the instance about to be destroyed, so it is cleared first;
    // if the constructor raises, no solver is active and the old one survives. References obtained
    // earlier from TranscriticalGbp() dangle after the replacement.
    FActiveCycleCalc = nullptr;
    FTranscriticalGbp = std::make_unique<OrvekCycleCalcTranscriticalGbp>(*FPackModel);
    return TranscriticalGbp();
}

OrvekCycleCalcTwoStageTransEvi& OrvekCycleCalcDelegate::TwoStageTransEvi()
{
    FActiveCycleCalc = FTwoStageTransEviCycle.get();
    return *FTwoStageTransEviCycle;
}

OrvekCycleCalc* OrvekCycleCalcDelegate::ActivateCycleType(const std::string& Key)
{
    // Looks only among the registered instances; the built-in solvers are reached through their
    // own accessors. The returned pointer stays owned by the delegate.
    const auto it = FRegisteredCycles.find(Key);
    if (it == FRegisteredCycles.end())
        return nullptr;
    FActiveCycleCalc = it->second.get();
    return FActiveCycleCalc;
}

TWarnings OrvekCycleCalcDelegate::CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc,
                                                    double TdSat, double Tc, double DTsc, double DpSuc, double DpDisc,
                                                    double DpLiq, double EtaT, double DTshIhx, double Volt,
                                                    double Dummy, const TkemDischargeSideAmb& CondAmb,
                                                    const TkemCapCombination& Cap, bool CalcQDesup, bool ConvSpeedCap,
                                                    bool DpSucV, bool DpDiscV, bool DpLiqV, double TEndHR,
                                                    bool CalcCondenser, double QcAdd)
{
    // Standard() switches the active pointer before the calculation starts, so later reads go to
    // the standard solver even if the run raises.
    return Standard().CalcCycle(Te, DTsh, DTshNonUse, TsucCalc, TdSat, Tc, DTsc, DpSuc, DpDisc, DpLiq, EtaT, DTshIhx,
                                Volt, Dummy, CondAmb, Cap, CalcQDesup, ConvSpeedCap, DpSucV, DpDiscV, DpLiqV, TEndHR,
                                CalcCondenser, QcAdd);
}

TWarnings OrvekCycleCalcDelegate::CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc,
                                                    double Tc, double DTsc, double TEndHR, double Dummy,
                                                    const TkemCapCombination& Cap)
{
    // Tc is passed as TdSat too, so the discharge side has no temperature difference to the
    // condenser; Tc = 40 gives an ambient of 25.
    return CalcStandardCycle(Te, DTsh, DTshNonUse, TsucCalc, Tc, Tc, DTsc, 0.0, 0.0, 0.0, 0.0, 0.0, 400.0, Dummy,
                             InitDischargeSideAmb(Tc - 15.0), Cap, false, false, false, false, false, TEndHR, false,
                             0.0);
}

TWarnings OrvekCycleCalcDelegate::CalcStandardCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc,
                                                    double Tc, double DTsc, double TEndHR, double Dummy)
{
    // Sized by units rather than models, because a tandem model takes a second entry for its other
    // unit.
    const TkemCapCombination full(static_cast<std::size_t>(FPackModel->NCompressors()), 100.0);
    return CalcStandardCycle(Te, DTsh, DTshNonUse, TsucCalc, Tc, DTsc, TEndHR, Dummy, full);
}

namespace {

//! Sets the pack's envelope test and restores it on leaving, also when the
//! calculation raises.
class TEnvelopeTestOff {
public:
    // The initialiser list saves the current setting before the body switches it off, so nested
    // guards each restore what they found.
    explicit TEnvelopeTestOff(TkemCompressorPackModel& pack) : FPack(pack), FSaved(pack.CheckEnvelope())
    {
        FPack.SetCheckEnvelope(false);
    }
    ~TEnvelopeTestOff() { FPack.SetCheckEnvelope(FSaved); }
    // A copy would restore the setting a second time, at the end of its own life.
    TEnvelopeTestOff(const TEnvelopeTestOff&) = delete;
    TEnvelopeTestOff& operator=(const TEnvelopeTestOff&) = delete;

private:
    TkemCompressorPackModel& FPack;
    bool FSaved;
};

} // namespace

TWarnings OrvekCycleCalcDelegate::CapacityAtDesign(const TkemCapCombination& Cap, double& AQe)
{
    // GetCompressor(0) below needs at least one unit. An empty pack returns before any solver is
    // activated, so the active pointer stays as it was.
    if (FPackModel->NCompressors() == 0) {
        AQe = 0.0;
        return {};
    }
    TTestCondition cond;
    AdaptTestCondition(FPackModel->TestCondition(), FPackModel->DesignCondition(), cond);
    const double Te = cond.Te;
    // A cond.T1 above -273 takes precedence and the superheat becomes its distance from Te: T1 =
    // 20 with Te = -10 gives 30 K. Otherwise cond.DTsh applies.
    const double DTsh = cond.T1 > -273.0 ? cond.T1 - cond.Te : cond.DTsh;
    // The voltage of the first model is used for the whole pack.
    const double Volt = FPackModel->GetCompressor(0).CompressorPoly().Voltage();
    TWarnings result;
    {
        // The inner block ends the guard right after the calculation, so the pack has its own
        // envelope setting back before the capacity is read.
        const TEnvelopeTestOff envelopeOff(*FPackModel);
        result = CalcStandardCycle(Te, DTsh, 0.0, Te + DTsh, cond.Tc, cond.Tc, cond.DTsc, 0.0, 0.0, 0.0, 0.0, 0.0, Volt,
                                   0.0, InitDischargeSideAmb(30.0), Cap, false, false, false, false, false,
                                   AbsoluteZero_C, false, 0.0);
    }
    AQe = FStandardCycle->Qe();
    return result;
}

TWarnings OrvekCycleCalcDelegate::CapacityAtDesign(double& AQe)
{
    const TkemCapCombination full(static_cast<std::size_t>(FPackModel->NCompressors()), 100.0);
    return CapacityAtDesign(full, AQe);
}

double OrvekCycleCalcDelegate::Qe() const
{
    // A solver that was fetched but not yet run answers with the values it already holds, since
    // activation does not clear them.
    return FActiveCycleCalc ? FActiveCycleCalc->Qe() : 0.0;
}
double OrvekCycleCalcDelegate::Qc() const
{
    return FActiveCycleCalc ? FActiveCycleCalc->Qc() : 0.0;
}
double OrvekCycleCalcDelegate::mDotDisc() const
{
    return FActiveCycleCalc ? FActiveCycleCalc->mDotDisc() : 0.0;
}
double OrvekCycleCalcDelegate::mDotInj() const
{
    return FActiveCycleCalc ? FActiveCycleCalc->mDotInj() : 0.0;
}

void OrvekCycleCalcDelegate::ClearResults()
{
    if (FActiveCycleCalc)
        FActiveCycleCalc->ClearResults();
}

void OrvekCycleCalcDelegate::StoreResults(TkemPackResults& PackResults) const
{
    if (FActiveCycleCalc)
        FActiveCycleCalc->StoreResults(PackResults);
}

} // namespace glacimo
