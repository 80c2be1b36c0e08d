/*
 * Balances a subcritical pack by running the standard cycle at trial condensing temperatures and
 * speeds until cooling load and condenser agree. A balance that seeks a capacity runs CommonStart,
 * brackets the requirement between combinations, lets FinishQeBalance pick the largest
 * combination, a speed search or a weighting, and ends with CommonEnd. The steps talk through
 * members: FInputData holds the operating point, FInputCap the capacities on trial and FCycleCalc
 * the last cycle run. Whatever is read or stored therefore belongs to the latest run, so the
 * wanted point must be run last.
 */
#include "calculation/pack/SubcriticalPackCalculation.h"

#include "base/CurrentConstants.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/pack/PackSearch.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Sets the pack's IgnoreTranscritical for one standard-cycle run and clears
//! it again, also when the cycle raises.
class IgnoreTranscriticalScope {
public:
    explicit IgnoreTranscriticalScope(TkemCompressorPackModel& Pack) : FPack(Pack)
    {
        FPack.SetIgnoreTranscritical(true);
    }
    // Clears the flag rather than restoring an earlier value, so two scopes on one pack must not
    // nest.
    ~IgnoreTranscriticalScope() { FPack.SetIgnoreTranscritical(false); }
    // A copy would clear the flag at its own end while the first scope was still in use.
    IgnoreTranscriticalScope(const IgnoreTranscriticalScope&) = delete;
    IgnoreTranscriticalScope& operator=(const IgnoreTranscriticalScope&) = delete;

private:
    TkemCompressorPackModel& FPack;
};

} // namespace

void TkemCompressorPackCalculation::CommonStart(double Te, double DTsh, double DTshNonUse, double TdSat, double Tc,
                                                double DTsc, double TcMin, double EtaT, double DTshIhx, double QeCst,
                                                double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                                                double TEndHR, bool CalcCondenser, bool CalcQDesup)
{
    FWarnings = {};
    FCycleWarnings = {};
    FCycleCalc->ClearResults();
    FPack->SetCheckEnvelope(false);
    // One entry per compressor: CalcFullAtTc fills only the entries that exist, and the speed
    // searches write entry 0.
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 0.0);
    FInputData.Te = Te;
    FInputData.DTsh = DTsh;
    FInputData.DTshNonUse = DTshNonUse;
    FInputData.TdSat = TdSat;
    FInputData.Tc = Tc;
    FInputData.DTsc = DTsc;
    FInputData.TcMin = TcMin;
    FInputData.EtaT = EtaT;
    FInputData.DTshIhx = DTshIhx;
    FInputData.QeCst = QeCst;
    FInputData.Volt = Volt;
    FInputData.DTrefDesup = DTrefDesup;
    FInputData.CondAmb = CondAmb;
    FInputData.TEndHR = TEndHR;
    FInputData.CalcCondenser = CalcCondenser;
    FInputData.CalcQDesup = CalcQDesup;
}

// Joins the warnings of the last cycle with those of the balance. FInputCap is emptied, so a later
// balance has to pass through CommonStart again.
TWarnings TkemCompressorPackCalculation::CommonEnd()
{
    FInputCap.clear();
    return FCycleWarnings + FWarnings;
}

// Tc is an argument so that searches can try values while FInputData.Tc keeps the requested one;
// the rest of the point comes from FInputData.
void TkemCompressorPackCalculation::RunStandardCycle(double Tc, const TkemCapCombination& Cap, bool ConvSpeedCap)
{
    const TInputData& d = FInputData;
    CountCycleRun();
    const IgnoreTranscriticalScope subcritical(*FPack);
    // Assigned, not added, so warnings from earlier trial points do not reach the caller.
    FCycleWarnings = FCycleCalc->CalcStandardCycle(
        d.Te, d.DTsh, d.DTshNonUse, d.TsucCalc, d.TdSat, Tc, d.DTsc, 0.0, 0.0, 0.0, d.EtaT, d.DTshIhx, d.Volt,
        d.DTrefDesup, d.CondAmb, Cap, d.CalcQDesup, ConvSpeedCap, false, false, false, d.TEndHR, d.CalcCondenser, 0.0);
}

double TkemCompressorPackCalculation::CondenserCapacity() const
{
    return FPack->Condenser().Capacity();
}

// Negative while the condenser is overloaded: a load of 120 % gives -20. Some callers ignore the
// result and want only the cycle run at Tc.
double TkemCompressorPackCalculation::TcResidual(double Tc)
{
    RunStandardCycle(Tc, FInputCap, false);
    return 100.0 - CondenserCapacity();
}

// Keeps condensing above ambient, above evaporation and at or above TcMin. Ambient 25, Te -10 and
// TcMin 30 give the largest of 25.1, -9 and 30, so 30.
double TkemCompressorPackCalculation::TcLow() const
{
    return std::max({FInputData.CondAmb.TAmb + 0.1, FInputData.Te + 1.0, FInputData.TcMin});
}

double TkemCompressorPackCalculation::TcHigh() const
{
    // Both limits are in kelvin and are compared before the conversion: 350 K against a TCK of 360
    // less 5 gives 350 K, or 76.85 °C.
    return KelvinToCelsius(std::min(GetCurrentConstant(ccTcMax), FPack->Refrig().TCK() - 5.0));
}

void TkemCompressorPackCalculation::CalcCombinationFindTc(const TkemCapCombinations& Caps, bool, bool)
{
    FInputCap = Caps.at(0);
    FWarnings = {};
    const double lo = TcLow();
    const double hi = TcHigh();
    double X = (lo + hi) / 2.0;
    // The secant starts mid-window, at 50 for a window of 30 to 70, and looks for a condenser load
    // of exactly 100 %.
    const bool found = SecantSettled(
        X, 15, 1e-5, [this](double Tc) { return TcResidual(Tc); }, lo, hi);
    if (found) {
        // A root below the window means the condenser has capacity to spare, so the cycle is run
        // again at the lower limit.
        if (X < lo) {
            TcResidual(lo);
            FPack->Condenser().FullCapacity();
        }
    } else if (CondenserCapacity() > 100.0) {
        // Even the search could not bring the load down to 100 %; the result becomes every unit at
        // 100 % at the upper limit, replacing the combination in FInputCap.
        CalcFullAtTc(hi);
        FWarnings.Include(wTcNotFound);
    } else {
        TcResidual(lo);
        FPack->Condenser().FullCapacity();
    }
}

// Rates the combination at the requested Tc first and gives that up only on an overload. With
// CheckCondenser false the overloaded point stands.
void TkemCompressorPackCalculation::CalcCombinationAtTc(const TkemCapCombinations& Caps, bool CheckCondenser,
                                                        bool ConvSpeedCap)
{
    RunStandardCycle(FInputData.Tc, Caps.at(0), ConvSpeedCap);
    // A pack discharging into another pack's suction has no condenser of its
    // own to settle a condensing temperature.
    if (!FPack->Booster() && FInputData.CalcCondenser && CheckCondenser && CondenserCapacity() > 100.0)
        CalcCombinationFindTc(Caps, true, false);
}

void TkemCompressorPackCalculation::CalcFullAtTc(double Tc)
{
    std::fill(FInputCap.begin(), FInputCap.end(), 100.0);
    RunStandardCycle(Tc, FInputCap, false);
}

// Relative shortfall in cooling: 9500 W against a QeCst of 10000 W gives 0.05. QeCst must not be
// zero. Only the first compressor varies; the others keep their entries.
double TkemCompressorPackCalculation::SpeedResidual(double C)
{
    FInputCap.at(0) = C;
    RunStandardCycle(FInputData.Tc, FInputCap, false);
    return (FInputData.QeCst - FCycleCalc->Qe()) / FInputData.QeCst;
}

// X holds Tc first and the first compressor's capacity second; F holds the condenser's margin in
// percent, then the missing cooling in W.
void TkemCompressorPackCalculation::SpeedTcResidual(TDoublePair& F, const TDoublePair& X)
{
    FInputCap.at(0) = X[1];
    RunStandardCycle(X[0], FInputCap, false);
    F[0] = 100.0 - CondenserCapacity();
    F[1] = FInputData.QeCst - FCycleCalc->Qe();
}

void TkemCompressorPackCalculation::SetWeightsFromQe()
{
    if (WeightBetweenLevels(FInputData.QeCst, &TkemPackResults::Qe, CelsiusToKelvin(FInputData.CondAmb.TAmb)))
        FWarnings.Include(wPackOnOff);
}

// Returns true when the slowest speed already gives enough cooling, and callers then stop. If it
// yields 4000 W, a requirement of 3000 W is covered and weighted, while 6000 W needs a speed
// search.
bool TkemCompressorPackCalculation::QeCoveredAtMinimumSpeed(const std::function<void()>& Run)
{
    return CoveredAtMinimumSpeed(
        FInputCap,
        [&](TkemPackResults& atMin) {
            Run();
            FCycleCalc->StoreResults(atMin);
        },
        [this](const TkemPackResults& atMin) { return atMin.Qe >= FInputData.QeCst; }, [this] { SetWeightsFromQe(); });
}

bool TkemCompressorPackCalculation::FirstContinuous() const
{
    // The count is tested first so that an empty pack never reaches GetCompressor(0). Only the
    // first compressor is looked at.
    return FPack->NCompModels() > 0 && FPack->GetCompressor(0).ContinuousOrSpeed();
}

// A speed-controlled pack runs at one point, so the three levels are made equal. Call it after the
// final cycle run.
void TkemCompressorPackCalculation::StoreIntoAllLevels()
{
    FCycleCalc->StoreResults(FWeightCalc);
    FCycleCalc->StoreResults(FMinCalc);
    FCycleCalc->StoreResults(FMaxCalc);
}

void TkemCompressorPackCalculation::SolveSpeedCapacity()
{
    FWarnings = {};
    const double capMax = FPack->GetCompressor(0).MaxCapacity();
    // Entry 0 is an input here, the lowest speed to try, and is overwritten by the trials.
    const double capLo = FInputCap.at(0);
    double X = (capLo + capMax) / 2.0;
    bool found = SecantSettled(
        X, 50, 0.005, [this](double C) { return SpeedResidual(C); }, capLo, capMax, false);
    if (found) {
        FInputCap[0] = X;
        // The trials ran with ConvSpeedCap false; the settled speed is run once more with it true,
        // and that is the point stored.
        RunStandardCycle(FInputData.Tc, FInputCap, true);
    }
    if (!FPack->Booster() && FInputData.CalcCondenser && CondenserCapacity() > 100.0) {
        // The condenser cannot take the heat at Tc: search the speed and the
        // condensing temperature together.
        FWarnings = {};
        // Unlike TcLow, this limit leaves out TcMin.
        const double lo = std::max(FInputData.CondAmb.TAmb + 0.1, FInputData.Te + 1.0);
        TDoublePair XX{(lo + TcHigh()) / 2.0, X};
        // Overwrites the outcome of the speed search, so a pair found here clears an earlier
        // failure.
        found = Newton2DSettled(XX, 50, 1e-5, [this](TDoublePair& F, const TDoublePair& x) { SpeedTcResidual(F, x); });
        if (found) {
            FInputCap[0] = XX[1];
            RunStandardCycle(XX[0], FInputCap, true);
        }
    }
    StoreIntoAllLevels();
    if (!found)
        FWarnings = {wTcNotFound};
}

void TkemCompressorPackCalculation::CalcContinuousAtTc()
{
    if (!QeCoveredAtMinimumSpeed([this] { CalcCombinationAtTc({FInputCap}, false, true); }))
        SolveSpeedCapacity();
}

// Searches speed and condensing temperature together from the outset, since no Tc is given. Limits
// of 30 and 70 °C and of 30 and 100 % start it at 50 °C and 65 %.
void TkemCompressorPackCalculation::CalcContinuousFindTc()
{
    if (QeCoveredAtMinimumSpeed([this] { CalcCombinationFindTc({FInputCap}, true, false); }))
        return;
    const double capMin = FirstMinCapacity();
    const double capMax = FPack->GetCompressor(0).MaxCapacity();
    // Drops a warning that the minimum-speed run may have left behind.
    FWarnings = {};
    const double lo = TcLow();
    TDoublePair X{(lo + TcHigh()) / 2.0, (capMin + capMax) / 2.0};
    const bool found =
        Newton2DSettled(X, 50, 1e-5, [this](TDoublePair& F, const TDoublePair& x) { SpeedTcResidual(F, x); });
    if (found && X[0] < lo) {
        TcResidual(lo);
        FPack->Condenser().FullCapacity();
    }
    StoreIntoAllLevels();
    if (!found)
        FWarnings = {wTcNotFound};
}

void TkemCompressorPackCalculation::TakeLargestCombination(bool SpeedAtFull)
{
    FWarnings.Include(wCapTooLow);
    if (SpeedAtFull && FirstContinuous()) {
        // Changes only the capacities shown, not the stored Qe, and comes before the copy so that
        // FWeightCalc shows them too.
        FMaxCalc.PackCompCap = 100.0;
        if (!FMaxCalc.CompCap.empty())
            FMaxCalc.CompCap[0] = 100.0;
    }
    FWeightCalc.Assign(FMaxCalc);
    FWeight = FPropWeight = 1.0;
}

// Needs FMaxCalc from the bracket. The test is strict, so a requirement equal to the largest Qe
// still goes to the speed search or the weights.
void TkemCompressorPackCalculation::FinishQeBalance(bool SpeedAtFull, const std::function<void()>& Continuous)
{
    FContinuous = false;
    if (FInputData.QeCst > FMaxCalc.Qe) {
        TakeLargestCombination(SpeedAtFull);
    } else if (FirstContinuous()) {
        Continuous();
        FContinuous = true;
    } else {
        SetWeightsFromQe();
    }
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_CondCap_Given_Qe_Te_Tc(
    double Te, double DTsh, double DTshNonUse, double TdSat, double Tc, double DTsc, double TcMin, double EtaT,
    double DTshIhx, double QeCst, double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb, double TEndHR,
    bool CalcCondenser, bool CalcQDesup)
{
    CommonStart(Te, DTsh, DTshNonUse, TdSat, Tc, DTsc, TcMin, EtaT, DTshIhx, QeCst, Volt, DTrefDesup, CondAmb, TEndHR,
                CalcCondenser, CalcQDesup);
    BracketCapacity(QeCst, QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombinationAtTc(Caps, Check, Conv);
    });
    FinishQeBalance(true, [this] { CalcContinuousAtTc(); });
    return CommonEnd();
}

// Nothing is searched: QeCst is recorded but steers nothing, and a condenser load above 100 % does
// not move Tc.
TWarnings TkemCompressorPackCalculation::Find_Qe_CondCap_Given_Te_Tc_CompCap(
    double Te, double DTsh, double DTshNonUse, double TdSat, double Tc, double DTsc, double TcMin, double EtaT,
    double DTshIhx, double QeCst, double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb, double TEndHR,
    bool CalcCondenser, bool CalcQDesup)
{
    CommonStart(Te, DTsh, DTshNonUse, TdSat, Tc, DTsc, TcMin, EtaT, DTshIhx, QeCst, Volt, DTrefDesup, CondAmb, TEndHR,
                CalcCondenser, CalcQDesup);
    CalcFullAtTc(Tc);
    FCycleCalc->StoreResults(FMinCalc);
    FCycleCalc->StoreResults(FMaxCalc);
    FCycleCalc->StoreResults(FWeightCalc);
    return CommonEnd();
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_Tc_Given_Qe_Te_CondCap(
    double Te, double DTsh, double DTshNonUse, double DTsc, double TcMin, double EtaT, double DTshIhx, double QeCst,
    double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb, double TEndHR, bool CalcCondenser,
    bool CalcQDesup)
{
    // The zero Tc is never run, because the searches of this balance pass their own trial
    // temperatures to RunStandardCycle.
    CommonStart(Te, DTsh, DTshNonUse, 0.0, 0.0, DTsc, TcMin, EtaT, DTshIhx, QeCst, Volt, DTrefDesup, CondAmb, TEndHR,
                CalcCondenser, CalcQDesup);
    BracketCapacity(QeCst, QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombinationFindTc(Caps, Check, Conv);
    });
    FinishQeBalance(false, [this] { CalcContinuousFindTc(); });
    return CommonEnd();
}

} // namespace glacimo
