/*
 * Computes one operating point of a single-stage compressor pack in one pass. CalcCycle hands
 * transcritical, vapour-injection and hot-gas-bypass packs to their own methods and runs the
 * subcritical path itself. There the compressors are rated first at the saturation temperatures,
 * the pressures and states are then filled in flow order, and the compressors are recalculated at
 * the real suction state. The helpers exchange data through FP, FT, FH and FPerf, so they depend
 * on the order in which CalcCycle calls them. A point that cannot be computed ends with cleared
 * results.
 */
#include "calculation/cycles/OrvekCycleCalcStandard.h"

#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {

namespace sp = state_points::single_stage;

using namespace cycle;

OrvekCycleCalcStandard::OrvekCycleCalcStandard(TkemCompressorPackModel& APackModel) : OrvekCycleCalc(APackModel)
{}

void OrvekCycleCalcStandard::StoreResults(TkemPackResults& PackResults) const
{
    StoreResultsDefault(PackResults);
}

// Weights each capacity by its swept volume at 100 %, so a large compressor moves the factor more
// than a small one. With volumes 30 and 10, the first at 100 % and the second off, the ratio is
// 0.75 and the factor about 0.60: a 2 K drop shrinks to about 1.2 K.
double OrvekCycleCalcStandard::PartLoadDropFactor(const TkemCapCombination& Cap) const
{
    double running = 0.0;
    double total = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        const double V100 = FPackModel->GetCompressor(i).V_disp_100();
        running += Cap[static_cast<std::size_t>(i)] / 100.0 * V100;
        total += V100;
    }
    // A pack without swept volume stops at its rating; leave the drops as given.
    if (IsZero(total))
        return 1.0;
    // The lower bound matters because a negative base with a fractional exponent gives NaN.
    return std::pow(std::max(running / total, 0.0), 1.8);
}

namespace {

//! Raises ESolverError when Cap holds fewer entries than the pack has units.
void CheckCapacities(const TkemCompressorPackModel& pack, const TkemCapCombination& Cap, const char* operation)
{
    // Surplus entries are accepted. The rating loops index Cap without a length check of their own
    // and read Cap[u + 1] for a tandem, so the length is tested before they start.
    if (Cap.size() < static_cast<std::size_t>(pack.NCompressors()))
        throw ESolverError(std::string(operation) + ": " + std::to_string(Cap.size()) + " capacities for a pack of " +
                           std::to_string(pack.NCompressors()) + " compressors");
}

} // namespace

void OrvekCycleCalcStandard::SumCompressorCycle(double v0, double h0, double h1s, const std::vector<double>& cycleCap)
{
    // VDisp is not reset here: it holds the swept volume summed during the ratings, which the
    // callers pass on afterwards as the reference for EtaVol.
    FPerf.VSuc = FPerf.mDotComp = FPerf.WComp = FPerf.QComp = FPerf.I = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        // Models with capacity 0 are recalculated too, and the sums take whatever their Perf holds
        // after this call.
        comp.CalcCompCycle(v0, h0, h1s, cycleCap[static_cast<std::size_t>(i)]);
        FPerf.VSuc += comp.Perf().VSuc;
        FPerf.WComp += comp.Perf().WComp;
        FPerf.WFan += comp.Perf().WFan;
        FPerf.mDotComp += comp.Perf().mDotComp;
        FPerf.QComp += comp.Perf().QComp;
        FPerf.I += comp.Perf().I;
    }
}

// TdSat is a reference, so the replacement by Tc reaches the caller and its later ratings and
// pressures. The call has to precede the ratings, which take their superheat from FTsucCalc.
bool OrvekCycleCalcStandard::PointConditions(double Te, double DTsh, double DTshNonUse, double& TdSat, double Tc,
                                             double EtaT, const TkemDischargeSideAmb& CondAmb)
{
    if (!FPackModel->Booster())
        TdSat = Tc;
    FTAmbCalc = CelsiusToKelvin(CondAmb.TAmb);
    FTdSatCalc = TdSat;
    FTeCalc = Te;
    // Provisional value for the ratings: Te -10 °C with 8 K and 5 K gives 3 °C. SuctionState later
    // replaces it with the temperature behind the heat exchanger.
    FTsucCalc = Te + DTsh + DTshNonUse;
    FTcCalc = Tc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;
    // No condensing above the critical point.
    if (CelsiusToKelvin(Tc) > FPackModel->Refrig().TCK()) {
        ClearResults();
        return false;
    }
    return true;
}

// Reads the totals left by SumCompressorCycle and the suction enthalpy, so both must be in place.
void OrvekCycleCalcStandard::SetPackEfficiencies(double h1s, double VDispRef)
{
    // One flag serves all three divisions, and nothing is stored until the last has run, because a
    // late failure must also zero the earlier values.
    bool ok = true;
    const double etaVol = GuardedDiv(FPerf.VSuc, VDispRef, ok);
    // Ideal over actual power: 40 kJ/kg at 0.1 kg/s is 4 kW, which against 5 kW of compressor
    // power gives 0.8.
    const double etaIs = GuardedDiv((h1s - FH[sp::Suction]) * FPerf.mDotComp, FPerf.WComp, ok);
    const double fQ = GuardedDiv(FPerf.QComp, FPerf.WComp, ok) * 100.0;
    FPerf.EtaVol = ok ? etaVol : 0.0;
    FPerf.EtaIs = ok ? etaIs : 0.0;
    FPerf.fQ = ok ? fQ : 0.0;
}

void OrvekCycleCalcStandard::SetEfficienciesAndDischarge(double h1s, double VDispRef, double P1)
{
    SetPackEfficiencies(h1s, VDispRef);

    // The ideal rise divided by EtaIs is the work per kg, of which the shell heat share fQ never
    // reaches the gas. A rise of 40 kJ/kg at EtaIs 0.8 and fQ 10 % gives 50 kJ/kg of work and 45
    // kJ/kg in the gas.
    FH[sp::Discharge] = FH[sp::Suction] + DivOrZero(h1s - FH[sp::Suction], FPerf.EtaIs) * (1.0 - FPerf.fQ / 100.0);
    double v1 = 0.0;
    FPackModel->Refrig().TVHP(FH[sp::Discharge], P1, FT[sp::Discharge], v1, Vapour, NoGuess, NoGuess);
    FTDisc = KelvinToCelsius(FT[sp::Discharge]);
    // The discharge line loses pressure but no heat, so the enthalpy carries over from P1 to P2.
    FH[sp::CondenserIn] = FH[sp::Discharge];
}

// Turns line losses given in K into pressures by shifting the saturation temperature: down on the
// suction side, up on the discharge side. With Te -10 °C and DpSuc 1 K, P8 is the dew pressure at
// -11 °C. Losses up to 0.01 K count as none.
double OrvekCycleCalcStandard::SubcriticalPressures(double Te, double TdSat, double Tc, double DpSuc, double DpDisc,
                                                    double DpLiq)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double P7 = R.PDewT(CelsiusToKelvin(Te));
    const double P8 = DpSuc > 0.01 ? R.PDewT(CelsiusToKelvin(Te) - DpSuc) : P7;
    const double P2 = R.PDewT(CelsiusToKelvin(TdSat));
    const double P1 = DpDisc > 0.01 ? R.PDewT(CelsiusToKelvin(TdSat) + DpDisc) : P2;
    const double Pc = R.PDewT(CelsiusToKelvin(Tc));
    // Tc is a dew temperature. A blend with glide starts to be fully liquid at a lower one, so
    // subcooling is counted from this bubble temperature.
    const double Tbub = R.TBubP(Pc, NoGuess);
    FP[sp::Suction] = FP[sp::SuctionLine] = P8;
    FP[sp::Discharge] = P1;
    FP[sp::CondenserIn] = FP[sp::AfterHeatRecovery] = P2;
    FP[sp::CondenserOut] = FP[sp::LiquidAfterHx] = Pc;
    FP[sp::LiquidLine] = DpLiq > 0.01 ? R.PBubT(Tbub - DpLiq) : Pc;
    FP[sp::EvapIn] = FP[sp::EvapOut] = P7;
    FPSuc = FP[sp::Suction];
    FPDisc = P1;
    FPLiq = Pc;
    return Tbub;
}

// Needs the pressures of points 7 and 8, so SubcriticalPressures or its transcritical counterpart
// must have run.
void OrvekCycleCalcStandard::EvaporatorOutlet(double Te, double DTsh, double DTshNonUse)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FMemo.Bind(R);
    FT[sp::EvapOut] = CelsiusToKelvin(Te) + DTsh;
    FH[sp::EvapOut] = FMemo.HTP(R, FT[sp::EvapOut], FP[sp::EvapOut], Vapour);
    FT[sp::SuctionLine] = FT[sp::EvapOut] + DTshNonUse;
    // Without non-useful superheat H8 equals H7 even where P8 is lower, as for a gas throttled
    // without heat exchange.
    FH[sp::SuctionLine] =
        IsZero(DTshNonUse) ? FH[sp::EvapOut] : FMemo.HTP(R, FT[sp::SuctionLine], FP[sp::SuctionLine], Vapour);
}

// Needs H0 and P0. Overwrites the provisional suction temperature and effectiveness with those of
// the real inlet state.
double OrvekCycleCalcStandard::SuctionState(double EtaT, double& v0)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    R.TVHP(FH[sp::Suction], FP[sp::Suction], FT[sp::Suction], v0, Vapour, NoGuess, NoGuess);
    FEtaTCalc = EtaT;
    FTsucCalc = KelvinToCelsius(FT[sp::Suction]);
    return R.STV(FT[sp::Suction], v0, Vapour);
}

// Relies on T3, H0 and H8 being set. If the gas takes up 20 kJ/kg, the liquid loses 20 kJ/kg at a
// share of 1, but only 5 kJ/kg at a share of 0.25.
void OrvekCycleCalcStandard::SubcooledLiquid(double Tbub, double DpLiq, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FMemo.Bind(R);
    // Subcooled liquid is read from the bubble line at its own temperature; the higher actual
    // pressure is neglected.
    FH[sp::CondenserOut] = FMemo.HBubT(R, FT[sp::CondenserOut]);
    // The liquid gives up what the suction gas takes, spread over all the
    // liquid that passes the exchanger.
    FH[sp::LiquidAfterHx] = FH[sp::CondenserOut] - FExchangerLiquidShare * (FH[sp::Suction] - FH[sp::SuctionLine]);
    // Neither the liquid line nor the expansion exchanges heat, so points 4, 5 and 6 share one
    // enthalpy.
    FH[sp::LiquidLine] = FH[sp::EvapIn] = FH[sp::LiquidAfterHx];
    FT[sp::LiquidAfterHx] = FMemo.TBubH(R, FH[sp::LiquidAfterHx]);
    FTliq = KelvinToCelsius(FT[sp::LiquidAfterHx]);
    // Flash gas when the liquid line drops below the liquid's own bubble pressure.
    if (DpLiq > 0.01) {
        const double P4sat = R.PBubT(FT[sp::LiquidAfterHx]);
        if (P4sat > FP[sp::LiquidLine]) {
            result.Include(wFlashGas);
            // The largest drop the line can take without flashing, in K. With bubble temperature
            // 40 °C and liquid at 34 °C it is 6 K, so a drop of 8 K raises the warning.
            FDpLiqMax = Tbub - R.TBubP(P4sat, NoGuess);
        }
    }
}

double OrvekCycleCalcStandard::IsentropicDischarge(double s0, double P1)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FMemo.Bind(R);
    return FMemo.HIsentropic(R, s0, P1);
}

void OrvekCycleCalcStandard::Capacities()
{
    // H4 serves as the evaporator inlet enthalpy because expansion leaves it unchanged.
    FQe = (FH[sp::EvapOut] - FH[sp::LiquidAfterHx]) * FPerf.mDotComp;
    FQeStar = (FH[sp::Suction] - FH[sp::LiquidAfterHx]) * FPerf.mDotComp;
    // Derived again from fQ, so that an fQ zeroed by a failed division also removes the shell heat
    // from the balance.
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = FPerf.WComp + FQeStar - FPerf.QComp;
    // CalcCycle fills this after the call when asked to, so the order of the two matters.
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
    if (std::isnan(FCOP))
        FCOP = FCOPStar = 0.0;
}

double OrvekCycleCalcStandard::RecoveredEnthalpy(double T9, double P2)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FMemo.Bind(R);
    const double Td = FMemo.TDew(R, P2);
    // At the dew temperature, T and P do not fix how much has condensed. This case counts the gas
    // as fully condensed, so the latent heat is included, and it must come before the comparisons
    // that follow.
    if (SameValue(T9, Td))
        return FMemo.HBub(R, P2);
    if (T9 > Td)
        return FMemo.HTP(R, T9, P2, Vapour);
    return FMemo.HBubT(R, T9);
}

// Must run after heat recovery has been taken off FQc, since that remainder is the load handed to
// the condenser.
bool OrvekCycleCalcStandard::FinishWithCondenser(bool CalcCondenser, double Tc, double QcAdd,
                                                 const TkemDischargeSideAmb& CondAmb)
{
    if (ClearResultsIfUndefined())
        return false;
    if (CalcCondenser)
        FPackModel->Condenser().CalcCondenser(Tc, FQc + QcAdd, CondAmb, true);
    FCOSP = DivOrZero(FQe, FPackModel->Condenser().WCond() + FPerf.WComp);
    return true;
}

TWarnings OrvekCycleCalcStandard::CalcCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat,
                                            double Tc, double DTsc, double DpSuc, double DpDisc, double DpLiq,
                                            double EtaT, double DTshIhx, double Volt, double DTrefDesup,
                                            const TkemDischargeSideAmb& CondAmb, const TkemCapCombination& Cap,
                                            bool CalcQDesup, bool ConvSpeedCap, bool DpSucV, bool DpDiscV, bool DpLiqV,
                                            double TEndHR, bool CalcCondenser, double QcAdd)
{
    FPackModel->UpdateRefrigerant();
    FitCapacityArrays("OrvekCycleCalcStandard::CalcCycle");
    CheckCapacities(*FPackModel, Cap, "OrvekCycleCalcStandard::CalcCycle");
    // Clearing before the dispatch lets the variants below start from cleared results as well.
    ClearResults();

    if (FPackModel->Transcritical() && !FPackModel->IgnoreTranscritical()) {
        // The caller passes a transcritical rating condition: Tc holds the
        // gas-cooler pressure in bar and DTsc the outlet temperature in °C.
        // A condensing unit reads that slot as its ambient instead and
        // reports its own gas-cooler state from its rating.
        const double X = FPackModel->CondensingUnit() ? CondAmb.Tdry : Tc;
        // Provisional for a condensing unit: CalcCycleTranscritical replaces both pressure and
        // outlet temperature after the rating.
        const double Tgo = FPackModel->CondensingUnit() ? X - DTsc : DTsc;
        return CalcCycleTranscritical(Cap, Te, DTsh, DTshNonUse, TsucCalc, X, Tgo, DpSuc, DpDisc, EtaT, DTshIhx, Volt,
                                      DTrefDesup, ConvSpeedCap, DpSucV, DpDiscV);
    }
    // Tested before hot-gas bypass, so a pack with both features takes the injection path.
    if (FPackModel->VapourInjection())
        return CalcCycleEvi(Te, DTsh, DTshNonUse, TsucCalc, TdSat, Tc, DTsc, DpSuc, DpDisc, DpLiq, EtaT, DTshIhx, Volt,
                            DTrefDesup, CondAmb, Cap, TEndHR, CalcCondenser, QcAdd);
    if (FPackModel->HotgasByPass())
        return CalcCycleHotGasByPass(Te, DTsh, DTshNonUse, TsucCalc, TdSat, Tc, DTsc, DTrefDesup, CondAmb, Cap,
                                     CalcCondenser, QcAdd);

    const TRefrigerantWrapper& R = FPackModel->Refrig();
    TWarnings result;
    if (!PointConditions(Te, DTsh, DTshNonUse, TdSat, Tc, EtaT, CondAmb))
        return result;

    // Scaling comes before the ratings so that they and the pressures see the same losses.
    if (DpSucV || DpDiscV || DpLiqV) {
        const double f = PartLoadDropFactor(Cap);
        if (DpSucV)
            DpSuc *= f;
        if (DpDiscV)
            DpDisc *= f;
        if (DpLiqV)
            DpLiq *= f;
    }

    // Ratings at the saturation temperatures after the line losses.
    FPerf.VDisp = 0.0;
    double sumVmax = 0.0;
    const double TeC = Te - DpSuc;
    // A transcritical pack gets here only when its transcritical mode is ignored. Its rating then
    // still receives a pressure in bar, here the dew pressure at the raised discharge temperature.
    const double TcC = FPackModel->Transcritical() ? PaToBar(R.PDewT(CelsiusToKelvin(TdSat + DpDisc))) : TdSat + DpDisc;
    double DTshC = FTsucCalc - Te;
    const int nModels = FPackModel->NCompModels();
    // Capacity handed to the cycle recalculation: 0 for a compressor that is
    // off or whose rating gave no swept volume.
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        // The second capacity of a tandem sits in the entry right after that of its model.
        const double tandemCap = tandem ? Cap[u + 1] : 0.0;
        FCap[u] = Cap[u];
        if (tandem)
            FCap[u + 1] = tandemCap;
        double Vmax = 0.0;
        bool failed = false;
        if (ConvSpeedCap) {
            // The full-capacity rating goes first because the next one overwrites Perf. It also
            // runs for a compressor that is off, so sumVmax covers idle ones too.
            comp.CompEfficiency(TeC, TcC, DTshC, 0.0, comp.MaxCapacity(), tandemCap, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope())
                    result.Include(wOutOfEnvelope);
                failed = true;
            } else {
                Vmax = comp.Perf().VDisp;
                sumVmax += Vmax;
            }
        }
        if (!failed && Cap[u] > 0.001) {
            comp.CompEfficiency(TeC, TcC, DTshC, 0.0, Cap[u], tandemCap, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope())
                    result.Include(wOutOfEnvelope);
                failed = true;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                cycleCap[u] = Cap[u];
                if (ConvSpeedCap) {
                    // Capacity as a share of the full swept volume: 30 out of 60 gives 50 %.
                    FCap[u] = comp.Perf().VDisp / Vmax * 100.0;
                    FPackCompCap += comp.Perf().VDisp;
                } else {
                    FPackCompCap += FCap[u] + tandemCap;
                }
            }
        }
        // A compressor that is off or could not be rated reports no capacity.
        if (failed || Cap[u] <= 0.001) {
            FCap[u] = 0.0;
            if (tandem)
                FCap[u + 1] = 0.0;
        }
    }
    // FPackCompCap holds swept volume in this mode and percent otherwise. Two compressors of 60
    // each, one delivering 30 and one off, give 30 / 120 = 25 %. In the other mode 100 % and 50 %
    // average to 75 %.
    if (ConvSpeedCap && !IsZero(sumVmax))
        FPackCompCap = FPackCompCap / sumVmax * 100.0;
    else
        FPackCompCap = FPackCompCap / FPackModel->NCompressors();

    // The negated comparison also catches NaN. Warnings collected so far are still returned.
    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return result;
    }

    const double Tbub = SubcriticalPressures(Te, TdSat, Tc, DpSuc, DpDisc, DpLiq);
    // Also binds the property memo, which the exchanger lines below use directly.
    EvaporatorOutlet(Te, DTsh, DTshNonUse);
    FT[sp::CondenserOut] = Tbub - DTsc;

    // Suction-gas heat exchanger: the suction gas can at most reach the
    // liquid temperature; a required superheat gain sets the effectiveness.
    // A gain that would carry the gas to the liquid's temperature or beyond
    // heats it to that temperature (all the exchanger can give) rather than
    // not at all; a liquid no warmer than the gas gives it nothing.
    const double hMax = FMemo.HTP(R, FT[sp::CondenserOut], FP[sp::Suction], Vapour);
    const double T0req = FT[sp::SuctionLine] + DTshIhx;
    if (!IsZero(DTshIhx) && T0req < FT[sp::CondenserOut]) {
        FH[sp::Suction] = FMemo.HTP(R, T0req, FP[sp::Suction], Vapour);
        // Heat taken up over the most the gas could take up, both as enthalpy differences, so EtaT
        // reports what the required gain amounts to.
        EtaT = (FH[sp::Suction] - FH[sp::SuctionLine]) / (hMax - FH[sp::SuctionLine]);
    } else if (DTshIhx > 0.0 && !IsZero(DTshIhx)) {
        const bool liquidWarmer = FT[sp::CondenserOut] > FT[sp::SuctionLine];
        FH[sp::Suction] = liquidWarmer ? hMax : FH[sp::SuctionLine];
        EtaT = liquidWarmer ? 1.0 : 0.0;
    } else if (FT[sp::CondenserOut] > FT[sp::SuctionLine]) {
        // No gain is required, so the caller's EtaT applies: between 400 and 430 kJ/kg, 0.5 gives
        // 415 kJ/kg.
        FH[sp::Suction] = (1.0 - EtaT) * FH[sp::SuctionLine] + EtaT * hMax;
    } else {
        FH[sp::Suction] = FH[sp::SuctionLine];
        EtaT = 0.0;
    }
    double v0 = 0.0;
    const double s0 = SuctionState(EtaT, v0);
    SubcooledLiquid(Tbub, DpLiq, result);

    const double h1s = IsentropicDischarge(s0, FP[sp::Discharge]);
    SumCompressorCycle(v0, FH[sp::Suction], h1s, cycleCap);
    // Nothing is injected or bypassed on this path, so one flow holds at all ten state points.
    for (int n = 0; n <= 9; ++n)
        FmDot[static_cast<std::size_t>(n)] = FPerf.mDotComp;
    SetEfficienciesAndDischarge(h1s, FPerf.VDisp, FP[sp::Discharge]);

    Capacities();
    FQLiqSubc = (FH[sp::Suction] - FH[sp::SuctionLine]) * FPerf.mDotComp;
    const double P2 = FP[sp::CondenserIn];
    if (CalcQDesup)
        FQDesup = (FH[sp::CondenserIn] - R.HDewP(P2, NoGuess, NoGuess)) * FPerf.mDotComp;

    // Heat recovery from the discharge gas.
    FQHeatRecovery = 0.0;
    if (!CalcQDesup && DTrefDesup > 0.1) {
        const double Td = R.TDewP(P2, NoGuess);
        // Desuperheating stops at the dew point: gas at 80 °C cooled by 30 K ends at 60 °C if that
        // is the dew temperature.
        FT[sp::AfterHeatRecovery] = FT[sp::Discharge] - DTrefDesup > Td ? FT[sp::Discharge] - DTrefDesup : Td;
        FH[sp::AfterHeatRecovery] = R.HTP(FT[sp::AfterHeatRecovery], P2, Vapour, NoGuess);
        // The cap at FQc keeps the condenser load from turning negative in the subtraction below.
        FQHeatRecovery = std::min((FH[sp::CondenserIn] - FH[sp::AfterHeatRecovery]) * FPerf.mDotComp, FQc);
    } else if (TEndHR > -270.0) {
        FT[sp::AfterHeatRecovery] = CelsiusToKelvin(TEndHR);
        // Unlike the desuperheater branch, this one may go below the dew temperature and so
        // recover latent heat.
        FH[sp::AfterHeatRecovery] = RecoveredEnthalpy(FT[sp::AfterHeatRecovery], P2);
        FQHeatRecovery = std::min((FH[sp::CondenserIn] - FH[sp::AfterHeatRecovery]) * FPerf.mDotComp, FQc);
    } else {
        FH[sp::AfterHeatRecovery] = FH[sp::CondenserIn];
    }
    FQc -= FQHeatRecovery;

    // The return value is not needed: a failed point is already cleared, and the warnings are
    // returned either way.
    FinishWithCondenser(CalcCondenser, Tc, QcAdd, CondAmb);
    return result;
}

} // namespace glacimo
