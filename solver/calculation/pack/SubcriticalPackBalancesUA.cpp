//! Subcritical balances whose evaporating temperature follows from an
//! evaporator of given conductance cooling a secondary fluid.

#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/pack/PackSearch.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <numeric>

namespace glacimo {
namespace {

//! Lowest evaporating temperature the evaporator searches consider. Units: °C.
constexpr double TeSearchMin = -40.0;

} // namespace

// Returns the heat the evaporator passes at Te less the heat the cycle takes up, zero at balance.
// With TSec 0, Te -10 and UAEvap 1000 the evaporator passes 10000 W, so a cycle Qe of 8000 W gives
// +2000.
double TkemCompressorPackCalculation::TeResidual(double Te)
{
    // RunStandardCycle takes Te from FInputData, not as an argument, so the trial value is written
    // there and stays after the search.
    FInputData.Te = Te;
    RunStandardCycle(FInputData.Tc, FInputCap, false);
    return (FInputData.TSec - Te) * FInputData.UAEvap - FCycleCalc->Qe();
}

void TkemCompressorPackCalculation::CalcCombinationFindTe(const TkemCapCombinations& Caps, bool CheckCondenser, bool)
{
    FInputCap = Caps.at(0);
    const double TSec = FInputData.TSec;
    double X = TSec - 10.0;
    // The window ends just below TSec, so the evaporator keeps a positive temperature difference.
    // For TSec 5 the search starts at -5 between -40 and 4.999, as TSec - 50 would be colder than
    // TeSearchMin.
    const bool found = SecantSettled(
        X, 50, 0.1, [this](double Te) { return TeResidual(Te); }, std::max(TSec - 50.0, TeSearchMin), TSec - 0.001);
    // Above 100 % the condenser cannot hold Tc, so both temperatures are searched.
    // CalcCombinationFindTeTc calls back here only with CheckCondenser false, which stops the two
    // from calling each other endlessly.
    if (found && !FPack->Booster() && FInputData.CalcCondenser && CheckCondenser && CondenserCapacity() > 100.0)
        CalcCombinationFindTeTc(Caps, false, false);
}

void TkemCompressorPackCalculation::TeTcResidual(TDoublePair& F, const TDoublePair& X)
{
    // Newton steps may leave the physical range, so Te is held at or below TSec and Tc at or above
    // ambient before the cycle runs.
    const double Te = std::min(X[0], FInputData.TSec);
    const double Tc = std::max(X[1], FInputData.CondAmb.TAmb);
    FInputData.Te = Te;
    RunStandardCycle(Tc, FInputCap, false);
    F[0] = (FInputData.TSec - Te) * FInputData.UAEvap - FCycleCalc->Qe();
    F[1] = FPack->Condenser().QcCap100(Tc, FInputData.CondAmb) - FCycleCalc->Qc();
}

void TkemCompressorPackCalculation::CalcCombinationFindTeTc(const TkemCapCombinations& Caps, bool, bool)
{
    FInputCap = Caps.at(0);
    FWarnings = {};
    TInputData& d = FInputData;
    // With TcMin 20 and ambient 10, 19 exceeds 10 and Tc is held at 20; with ambient 19.5 both
    // temperatures are searched. An overloaded condenser at TcMin also falls through to that
    // search.
    if (d.TcMin - 1.0 > d.CondAmb.TAmb) {
        // The lowest condensing temperature holds: only Te to find.
        d.Tc = d.TcMin;
        CalcCombinationFindTe(Caps, false, false);
        if (CondenserCapacity() <= 100.0) {
            FPack->Condenser().FullCapacity();
            return;
        }
    }
    TDoublePair X{d.TSec - 10.0, d.CondAmb.TAmb + 15.0};
    const bool found =
        Newton2DSettled(X, 50, 1e-5, [this](TDoublePair& F, const TDoublePair& x) { TeTcResidual(F, x); });
    if (found)
        return;
    // The search has overwritten Te with its trials, so the fallback runs go back to 10 K below
    // TSec.
    d.Te = d.TSec - 10.0;
    if (CondenserCapacity() > 100.0) {
        CalcFullAtTc(TcHigh());
        FWarnings.Include(wTcNotFound);
    } else {
        TcResidual(d.CondAmb.TAmb + 5.0);
        FPack->Condenser().FullCapacity();
    }
}

void TkemCompressorPackCalculation::BracketZeroingOff(double Required, double TkemPackResults::*Quantity,
                                                      const TCombinationCalc& Calc)
{
    int starts = 0;
    BracketQuantity(Required, Quantity, FPackComb.Count(), [&](int Index, TkemPackResults& Result) {
        const TkemCapCombination& cap = FPackComb.Items(Index).CapComb;
        // The count rises on every call, so only the first two can be zeroed; an all-off
        // combination met later goes through Calc.
        const bool atStart = starts++ < 2;
        if (atStart && std::accumulate(cap.begin(), cap.end(), 0.0) == 0.0) {
            Result.ZeroEnergy(0.0);
            return;
        }
        Calc({cap}, true, false);
        FCycleCalc->StoreResults(Result);
    });
}

void TkemCompressorPackCalculation::BracketCapacityTeTc()
{
    BracketZeroingOff(
        FInputData.QeCst, &TkemPackResults::Qe,
        [this](const TkemCapCombinations& Caps, bool Check, bool Conv) { CalcCombinationFindTeTc(Caps, Check, Conv); });
}

void TkemCompressorPackCalculation::CalcContinuousFindTe()
{
    if (QeCoveredAtMinimumSpeed([this] { CalcCombinationFindTe({FInputCap}, true, false); }))
        return;
    const double capMin = FirstMinCapacity();
    // Te such that the speed that meets the load also matches the evaporator.
    const double TSec = FInputData.TSec;
    double X = TSec - 10.0;
    const bool found = SecantSettled(
        X, 50, 0.1,
        [this, capMin](double Te) {
            FInputData.Te = Te;
            // SolveSpeedCapacity reads entry 0 as its lower bound and leaves the solved speed in
            // it. Without this reset a trial that ended at 70 % would confine the next to 70 % and
            // above.
            FInputCap[0] = capMin;
            SolveSpeedCapacity();
            return FCycleCalc->Qe() - (FInputData.TSec - Te) * FInputData.UAEvap;
        },
        std::max(TSec - 50.0, TeSearchMin), TSec - 0.001);
    if (!found)
        FWarnings.Include(wTeNotFound);
}

// Nests the searches the other way round from CalcContinuousFindTe: the outer secant varies the
// speed, and each trial has CalcCombinationFindTeTc settle both temperatures before Qe is compared
// with QeCst.
void TkemCompressorPackCalculation::CalcContinuousFindTeTc()
{
    if (QeCoveredAtMinimumSpeed([this] { CalcCombinationFindTeTc({FInputCap}, true, false); }))
        return;
    const double capMin = FirstMinCapacity();
    const double capMax = FPack->GetCompressor(0).MaxCapacity();
    double X = (capMin + capMax) / 2.0;
    const bool found = SecantSettled(
        X, 50, 0.1,
        [this](double C) {
            FInputCap.at(0) = C;
            CalcCombinationFindTeTc({FInputCap}, true, false);
            return FInputData.QeCst - FCycleCalc->Qe();
        },
        capMin, capMax);
    StoreIntoAllLevels();
    // Added after the search because CalcCombinationFindTeTc clears FWarnings on each trial.
    if (!found)
        FWarnings.Include(wTeNotFound);
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_Te_CondCap_Given_Qe_UAevap_Tc(
    double UAEvap, double TSec, double DTsh, double DTshNonUse, double TdSat, double Tc, double DTsc, double TcMin,
    double EtaT, double DTshIhx, double QeCst, double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
    double TEndHR, bool CalcCondenser, bool CalcQDesup)
{
    CommonStart(TSec - 10.0, DTsh, DTshNonUse, TdSat, Tc, DTsc, TcMin, EtaT, DTshIhx, QeCst, Volt, DTrefDesup, CondAmb,
                TEndHR, CalcCondenser, CalcQDesup);
    // CommonStart does not set UAEvap and TSec, and the bracket's trials read them, so they must
    // be in place before it.
    FInputData.UAEvap = UAEvap;
    FInputData.TSec = TSec;
    BracketCapacity(QeCst, QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombinationFindTe(Caps, Check, Conv);
    });
    FinishQeBalance(false, [this] { CalcContinuousFindTe(); });
    return CommonEnd();
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_Te_Tc_Given_Qe_UAevap_CondCap(
    double UAEvap, double TSec, double DTsh, double DTshNonUse, double DTsc, double TcMin, double EtaT, double DTshIhx,
    double QeCst, double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb, double TEndHR,
    bool CalcCondenser, bool CalcQDesup)
{
    // TdSat and Tc are passed as zero because this balance takes no condensing temperature from
    // its caller.
    CommonStart(TSec - 10.0, DTsh, DTshNonUse, 0.0, 0.0, DTsc, TcMin, EtaT, DTshIhx, QeCst, Volt, DTrefDesup, CondAmb,
                TEndHR, CalcCondenser, CalcQDesup);
    FInputData.UAEvap = UAEvap;
    FInputData.TSec = TSec;
    BracketCapacityTeTc();
    FinishQeBalance(false, [this] { CalcContinuousFindTeTc(); });
    return CommonEnd();
}

} // namespace glacimo
