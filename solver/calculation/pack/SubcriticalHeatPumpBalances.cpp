//! Heat-pump balances of a subcritical pack: a required heating capacity
//! met with a condenser described by its conductance against a supply
//! temperature, the evaporator drawing from a heat source.

#include "base/CurrentConstants.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/pack/PackSearch.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "components/heat_pump/SuctionSideHP.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

// Stores the inputs of one balance in FInputDataHP, from which the residual functions read them
// and into which they write their trial Te and Tc. The suction side is kept by address, so it must
// stay alive until the balance has finished.
void TkemCompressorPackCalculation::CommonStartHP(TkemSuctionSideHP& SucSideHP, double Te, double TeMax, double DTSh,
                                                  double DTshNonUse, double UAEvap, double TSupply, double DTsc,
                                                  double UACond, double EtaT, double DTshIhx, double QcRequired,
                                                  double Volt, const TkemDischargeSideAmb& EvapAmb)
{
    FWarnings = {};
    FCycleWarnings = {};
    FCycleCalc->ClearResults();
    FPack->SetCheckEnvelope(false);
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 0.0);
    FSucSideHP = &SucSideHP;
    TInputDataHP& d = FInputDataHP;
    d.Te = Te;
    d.TeMax = TeMax;
    d.DTsh = DTSh;
    d.DTshNonUse = DTshNonUse;
    d.UAEvap = UAEvap;
    d.TSupply = TSupply;
    d.DTsc = DTsc;
    d.UACond = UACond;
    d.EtaT = EtaT;
    d.DTshIhx = DTshIhx;
    // Unknown at this point; each residual enters its trial condensing temperature before a cycle
    // reads it.
    d.Tc = 0.0;
    d.QcCst = QcRequired;
    d.Volt = Volt;
    d.EvapAmb = EvapAmb;
}

// Runs one cycle and leaves its results in FWeightCalc and the evaporator load in FEvapCap and
// FWEvap. The searches below work through this method, so those members describe the last cycle
// that was run.
void TkemCompressorPackCalculation::RunHeatPumpCycle(double Te, double Tc, const TkemCapCombination& Cap)
{
    const TInputDataHP& d = FInputDataHP;
    FPack->SetIgnoreTranscritical(true);
    try {
        CountCycleRun();
        // The condenser is not calculated: the heat source stands in as the
        // ambient record.
        FCycleWarnings = FCycleCalc->CalcStandardCycle(Te, d.DTsh, d.DTshNonUse, d.TsucCalc, Tc, Tc, d.DTsc, 0.0, 0.0,
                                                       0.0, d.EtaT, d.DTshIhx, d.Volt, 0.0, d.EvapAmb, Cap, false,
                                                       false, false, false, false, AbsoluteZero_C, false, 0.0);
    } catch (...) {
        // The flag must be reset on the failing path too, because SecantSettled and
        // Newton2DSettled swallow the exception and the calculation continues.
        FPack->SetIgnoreTranscritical(false);
        throw;
    }
    FPack->SetIgnoreTranscritical(false);
    // The results have to be stored first, since CalcEvapLoad takes the cooling capacity and the
    // evaporating temperature from FWeightCalc.
    FCycleCalc->StoreResults(FWeightCalc);
    CalcEvapLoad();
}

void TkemCompressorPackCalculation::CalcEvapLoad()
{
    const TkemEvaporatorDesign& e = FSucSideHP->EvapDesign();
    const double UA0 = e.Qe_0().SIValue() / e.DT_0().SIValue();
    const double UANom = e.QeNom().SIValue() / e.DTNom().SIValue();
    const double DT = FInputDataHP.EvapAmb.TAmb - FWeightCalc.TeCalc;
    double c = 1.0;
    // With the source at the evaporating temperature the evaporator works at
    // its limit: full load, not a division by zero.
    if (std::fabs(DT) > 1e-12) {
        // The load is the position of the needed conductance between UA0 and the nominal one. With
        // UA0 = 100 W/K, a nominal 500 W/K, Qe = 3000 W and DT = 10 K, 300 W/K are needed and c is
        // 0.5.
        c = (FWeightCalc.Qe / DT - UA0) / (UANom - UA0);
        // Equal conductances at both ends divide by zero; that case also counts as full load.
        if (!std::isfinite(c))
            c = 1.0;
    }
    const double WNom = e.WFanPumpNom().SIValue();
    if (FSucSideHP->SpeedCtrlEvapFanPump()) {
        // A negative c is raised to 0 before the power, because a negative base with a fractional
        // exponent gives no number.
        FEvapCap = std::clamp(std::pow(std::max(c, 0.0), 1.0 / GetCurrentConstant(ccEvapCapSpeedExponent)), 0.0, 1.0);
        // FEvapCap is the relative speed here. At half speed 0.5 to the power 2.8 is about 0.14,
        // so the fan takes some 14 % of its nominal power, plus the drive loss.
        FWEvap = std::pow(FEvapCap, 2.8) * (1.0 + GetCurrentConstant(ccEvapFanDriveLossPct) / 100.0) * WNom;
    } else {
        FEvapCap = std::clamp(c, 0.0, 1.0);
        FWEvap = WNom * FEvapCap;
    }
    // Up to here the load is a fraction, as the power formulas need it; readers of the member get
    // percent.
    FEvapCap *= 100.0;
}

// Replaces the load of the last cycle by full operation. With speed control the drive loss is
// added as in CalcEvapLoad: 500 W at a loss of 4 % gives 520 W.
void TkemCompressorPackCalculation::CalcEvapFanFull()
{
    const double WNom = FSucSideHP->EvapDesign().WFanPumpNom().SIValue();
    FWEvap =
        FSucSideHP->SpeedCtrlEvapFanPump() ? WNom * (1.0 + GetCurrentConstant(ccEvapFanDriveLossPct) / 100.0) : WNom;
    FEvapCap = 100.0;
}

// The residual is the cycle's condenser heat minus what the conductance passes on at Tc. With
// 10000 W, a supply of 35 °C and 1000 W/K, Tc = 43 °C passes on 8000 W and leaves 2000 W, so the
// search has to go higher; at 45 °C it is zero.
double TkemCompressorPackCalculation::TcResidualHP(double Tc)
{
    FInputDataHP.Tc = Tc;
    RunHeatPumpCycle(FInputDataHP.Te, Tc, FInputCap);
    return FCycleCalc->Qc() - (Tc - FInputDataHP.TSupply) * FInputDataHP.UACond;
}

// Staying 2 K below the critical temperature keeps the upper search limit subcritical, whatever
// the configured maximum is.
double TkemCompressorPackCalculation::TcHighHP() const
{
    return KelvinToCelsius(std::min(GetCurrentConstant(ccTcMax), FPack->Refrig().TCK() - 2.0));
}

void TkemCompressorPackCalculation::CalcCombinationHPFindTc(const TkemCapCombinations& Caps, bool CheckCondenser, bool)
{
    FInputCap = Caps.at(0);
    const TInputDataHP& d = FInputDataHP;
    // The start is the condensing temperature at which the condenser passes on exactly the
    // required heat. The lower limit just above the supply temperature keeps the temperature
    // difference positive.
    double X = d.QcCst / d.UACond + d.TSupply;
    const bool found = SecantSettled(
        X, 50, 0.01, [this](double Tc) { return TcResidualHP(Tc); }, d.TSupply + 0.001, TcHighHP());
    if (CheckCondenser && found && FEvapCap > 100.0)
        CalcCombinationHPFindTeTc(Caps, false, false);
}

// Solves both heat exchangers at once: F[0] is the cooling capacity minus what the evaporator
// conductance draws from the source at the trial Te, and F[1] is the condenser balance of
// TcResidualHP.
void TkemCompressorPackCalculation::TeTcResidualHP(TDoublePair& F, const TDoublePair& X)
{
    const TInputDataHP& d = FInputDataHP;
    FInputDataHP.Te = X[0];
    FInputDataHP.Tc = X[1];
    RunHeatPumpCycle(X[0], X[1], FInputCap);
    F[0] = FCycleCalc->Qe() - (d.EvapAmb.TAmb - X[0]) * d.UAEvap;
    F[1] = FCycleCalc->Qc() - (X[1] - d.TSupply) * d.UACond;
}

void TkemCompressorPackCalculation::CalcCombinationHPFindTeTc(const TkemCapCombinations& Caps, bool, bool)
{
    FInputCap = Caps.at(0);
    // Warnings are cleared for each combination, so those of an earlier trial do not survive into
    // the result.
    FWarnings = {};
    TInputDataHP& d = FInputDataHP;
    if (d.EvapAmb.TAmb > d.TeMax + 1.0) {
        // A source warmer than the highest evaporating temperature: Te is held there.
        d.Te = d.TeMax;
        CalcCombinationHPFindTc(Caps, false, false);
        if (FEvapCap <= 100.0) {
            CalcEvapFanFull();
            return;
        }
    }
    // Starts 10 K below the source and at the condensing temperature that fits the required heat.
    TDoublePair X{d.EvapAmb.TAmb - 10.0, d.QcCst / d.UACond + d.TSupply};
    if (!Newton2DSettled(X, 50, 1e-5, [this](TDoublePair& F, const TDoublePair& x) { TeTcResidualHP(F, x); }))
        FWarnings.Include(wTeNotFound);
}

void TkemCompressorPackCalculation::SetWeightsFromQc()
{
    WeightBetweenLevels(FInputDataHP.QcCst, &TkemPackResults::Qc, CelsiusToKelvin(FInputDataHP.EvapAmb.TAmb));
}

// Hands CoveredAtMinimumSpeed the run, the test and the weighting for a heating load. A condenser
// heat equal to the requirement counts as covered. When this returns true, both callers stop
// without a speed search.
bool TkemCompressorPackCalculation::QcCoveredAtMinimumSpeed(const std::function<void()>& Run)
{
    return CoveredAtMinimumSpeed(
        FInputCap,
        [&](TkemPackResults& atMin) {
            Run();
            atMin.Assign(FWeightCalc);
        },
        [this](const TkemPackResults& atMin) { return atMin.Qc >= FInputDataHP.QcCst; },
        [this] { SetWeightsFromQc(); });
}

void TkemCompressorPackCalculation::SolveSpeedCapacityHP()
{
    FWarnings = {};
    const TInputDataHP& d = FInputDataHP;
    // The capacity found in FInputCap on entry is the lower limit of the search, so the caller
    // must set it to the minimum beforehand.
    const double capLo = FInputCap.at(0);
    const double capMax = FPack->GetCompressor(0).MaxCapacity();
    double X = (capLo + capMax) / 2.0;
    SecantSettled(
        X, 50, 0.01,
        [this](double C) {
            FInputCap[0] = C;
            RunHeatPumpCycle(FInputDataHP.Te, FInputDataHP.Tc, FInputCap);
            return FInputDataHP.QcCst - FCycleCalc->Qc();
        },
        capLo, capMax);
    // One speed meets the load, so both levels receive the same operating point and there is
    // nothing to weight between them.
    FMinCalc.Assign(FWeightCalc);
    FMaxCalc.Assign(FWeightCalc);
    if (FEvapCap <= 100.0)
        return;
    // The evaporator cannot take the load: lower Te with the speed.
    const double TeLow = KelvinToCelsius(GetCurrentConstant(ccTeMin));
    const double TeHigh = std::min(d.EvapAmb.TAmb - 0.001, d.Tc - 1.0);
    TDoublePair XX{(TeLow + TeHigh) / 2.0, FInputCap[0]};
    const bool found = Newton2DSettled(XX, 50, 1e-5, [this](TDoublePair& F, const TDoublePair& x) {
        FInputDataHP.Te = x[0];
        FInputCap[0] = x[1];
        RunHeatPumpCycle(x[0], FInputDataHP.Tc, FInputCap);
        F[0] = 100.0 - FEvapCap;
        F[1] = FInputDataHP.QcCst - FCycleCalc->Qc();
    });
    FMinCalc.Assign(FWeightCalc);
    FMaxCalc.Assign(FWeightCalc);
    if (!found)
        FWarnings = {wTeNotFound};
}

// Nests two searches: the outer one varies Tc, and for each trial SolveSpeedCapacityHP finds the
// speed that delivers the required heat. The outer residual then checks whether the condenser can
// pass that heat on at this Tc.
void TkemCompressorPackCalculation::CalcContinuousHPFindTc()
{
    if (QcCoveredAtMinimumSpeed([this] { CalcCombinationHPFindTc({FInputCap}, true, false); }))
        return;
    const double capMin = FirstMinCapacity();
    const TInputDataHP& d = FInputDataHP;
    double X = d.QcCst / d.UACond + d.TSupply;
    const bool found = SecantSettled(
        X, 50, 0.1,
        [this, capMin](double Tc) {
            FInputDataHP.Tc = Tc;
            // The previous trial left its own speed here, which would otherwise become the lower
            // limit of the next inner search and cut off slower speeds.
            FInputCap[0] = capMin;
            SolveSpeedCapacityHP();
            return FCycleCalc->Qc() - (Tc - FInputDataHP.TSupply) * FInputDataHP.UACond;
        },
        d.TSupply + 0.001, TcHighHP());
    if (!found)
        FWarnings.Include(wTcNotFound);
}

// Nests the other way round: the outer search varies the speed, and for each trial the inner
// Newton search balances Te and Tc. Its residual is the required heat minus the heat delivered.
void TkemCompressorPackCalculation::CalcContinuousHPFindTeTc()
{
    if (QcCoveredAtMinimumSpeed([this] { CalcCombinationHPFindTeTc({FInputCap}, true, false); }))
        return;
    const double capMin = FirstMinCapacity();
    const double capMax = FPack->GetCompressor(0).MaxCapacity();
    double X = (capMin + capMax) / 2.0;
    const bool found = SecantSettled(
        X, 50, 0.1,
        [this](double C) {
            FInputCap.at(0) = C;
            CalcCombinationHPFindTeTc({FInputCap}, true, false);
            return FInputDataHP.QcCst - FCycleCalc->Qc();
        },
        capMin, capMax);
    // The residual above does not fill the two levels, so they are copied once the search has
    // ended.
    FMinCalc.Assign(FWeightCalc);
    FMaxCalc.Assign(FWeightCalc);
    if (!found)
        FWarnings.Include(wTcNotFound);
}

void TkemCompressorPackCalculation::FinishHPBalance(const std::function<void()>& Continuous)
{
    FContinuous = false;
    // Needs a finished bracket, since it reads the upper level. For levels of 12 and 20 kW, a
    // requirement of 25 kW gives the warning and the upper result as it is, whereas 16 kW in a
    // pack without a continuous first unit gives a weight of 0.5.
    if (FInputDataHP.QcCst > FMaxCalc.Qc) {
        FWarnings.Include(wCapTooLow);
        FWeightCalc.Assign(FMaxCalc);
        FWeight = FPropWeight = 1.0;
    } else if (FirstContinuous()) {
        Continuous();
        FContinuous = true;
    } else {
        SetWeightsFromQc();
    }
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_UAevap_Tc_Given_Qc_Te_UAcond(
    TkemSuctionSideHP& SucSideHP, double Te, double TeMax, double DTSh, double DTshNonUse, double TSupply, double DTsc,
    double UACond, double EtaT, double DTshIhx, double QcRequired, double Volt, const TkemDischargeSideAmb& EvapAmb)
{
    const TkemEvaporatorDesign& e = SucSideHP.EvapDesign();
    const double UAEvap = e.QeNom().SIValue() / e.DTNom().SIValue();
    CommonStartHP(SucSideHP, Te, TeMax, DTSh, DTshNonUse, UAEvap, TSupply, DTsc, UACond, EtaT, DTshIhx, QcRequired,
                  Volt, EvapAmb);
    BracketCondenserCapacity(QcRequired, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombinationHPFindTc(Caps, Check, Conv);
    });
    FinishHPBalance([this] { CalcContinuousHPFindTc(); });
    return CommonEnd();
}

TWarnings TkemCompressorPackCalculation::Find_CompCap_Te_Tc_Given_Qc_UAevap_UAcond(
    TkemSuctionSideHP& SucSideHP, double TeMax, double DTSh, double DTshNonUse, double UAEvap, double TSupply,
    double DTsc, double UACond, double EtaT, double DTshIhx, double QcRequired, double Volt,
    const TkemDischargeSideAmb& EvapAmb)
{
    // The evaporating temperature is an unknown of this balance; the 0.0 is replaced by TeMax or
    // by the Newton trials before a cycle uses it.
    CommonStartHP(SucSideHP, 0.0, TeMax, DTSh, DTshNonUse, UAEvap, TSupply, DTsc, UACond, EtaT, DTshIhx, QcRequired,
                  Volt, EvapAmb);
    BracketZeroingOff(QcRequired, &TkemPackResults::Qc, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombinationHPFindTeTc(Caps, Check, Conv);
    });
    FinishHPBalance([this] { CalcContinuousHPFindTeTc(); });
    // Must follow the balance, because each cycle run overwrites the evaporator load and fan power
    // with part-load values.
    CalcEvapFanFull();
    return CommonEnd();
}

} // namespace glacimo
