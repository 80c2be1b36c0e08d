//! Single-stage transcritical point at a given gas-cooler pressure and outlet
//! temperature; nothing is iterated.

#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <vector>

namespace glacimo {

namespace sp = state_points::single_stage;

using namespace cycle;

// Follows the subcritical sequence of ratings, pressures, states, recalculation and capacities,
// and shares its helpers. The high side differs: pressure and temperature are independent there,
// so the gas-cooler outlet comes from both instead of from a bubble line. The exchanger follows
// EtaT alone.
TWarnings OrvekCycleCalcStandard::CalcCycleTranscritical(const TkemCapCombination& Cap, double Te, double DTsh,
                                                         double DTshNonUse, double TsucCalc, double Pgc, double Tgo,
                                                         double DpSuc, double DpDisc, double EtaT, double /*DTshIhx*/,
                                                         double Volt, double /*DTrefDesup*/, bool /*ConvSpeedCap*/,
                                                         bool DpSucV, bool DpDiscV)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // In this variant the saturated discharge and condensing results carry the gas-cooler pressure
    // in bar, not a temperature.
    FTdSatCalc = Pgc;
    FTeCalc = Te;
    // A suction temperature above Te takes precedence; otherwise it is built from the superheats.
    FTsucCalc = TsucCalc > Te ? TsucCalc : Te + DTsh + DTshNonUse;
    FTcCalc = Pgc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;

    if (DpSucV || DpDiscV) {
        const double f = PartLoadDropFactor(Cap);
        if (DpSucV)
            DpSuc *= f;
        if (DpDiscV)
            DpDisc *= f;
    }

    // Ratings. A condensing unit reads the pressure slot as its ambient
    // temperature; its gas-cooler state then comes from its own rating.
    FPerf.VDisp = 0.0;
    const double TeC = Te - DpSuc;
    // Suction loss is a temperature difference, discharge loss a pressure: 90 bar with a drop of
    // 1.5 bar is rated at 91.5 bar.
    const double PdC = Pgc + DpDisc;
    double DTshC = FTsucCalc - Te;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    // Remembers which model can supply the gas-cooler state of a condensing unit.
    int firstRated = -1;
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        FCap[u] = Cap[u];
        double tandemCap = 0.0;
        if (comp.CompressorPoly().IsTandemCompressor()) {
            tandemCap = Cap[u + 1];
            FCap[u + 1] = tandemCap;
        }
        if (Cap[u] > 0.001) {
            comp.CompEfficiency(TeC, PdC, DTshC, 0.0, Cap[u], tandemCap, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                // No swept volume: the compressor takes no part in the point.
                FCap[u] = 0.0;
                tandemCap = 0.0;
                if (comp.CompressorPoly().IsTandemCompressor())
                    FCap[u + 1] = 0.0;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                // Entries stay 0 for models that are off or failed, so the recalculation gives
                // them no capacity.
                cycleCap[u] = Cap[u];
                if (firstRated < 0)
                    firstRated = i;
            }
        } else {
            FCap[u] = 0.0;
        }
        FPackCompCap += FCap[u] + tandemCap;
    }
    // Averaged over all compressors of the pack, so failed ones lower the figure.
    FPackCompCap /= FPackModel->NCompressors();

    // Must stand before the condensing-unit block: a positive volume means at least one model was
    // rated, so firstRated is a valid index there. NaN is caught as well.
    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return {};
    }
    if (FPackModel->CondensingUnit()) {
        const TkemCompressorModel& unit = FPackModel->GetCompressor(firstRated);
        // Replaces the provisional inputs before any pressure is derived from them, so that P1 and
        // P2 follow the unit's rating.
        Pgc = PaToBar(unit.PDisc());
        Tgo = KelvinToCelsius(unit.Tgo());
        FTdSatCalc = Pgc;
        FTcCalc = Pgc;
    }

    // Pressures; the discharge-line drop is given in bar.
    const double P7 = R.PDewT(CelsiusToKelvin(Te));
    const double P8 = DpSuc > 0.01 ? R.PDewT(CelsiusToKelvin(Te) - DpSuc) : P7;
    const double P0 = P8;
    const double P2 = BarToPa(Pgc);
    const double P1 = P2 + BarToPa(DpDisc);
    FP[sp::Suction] = P0;
    FP[sp::Discharge] = P1;
    FP[sp::CondenserIn] = P2;
    // No liquid-line loss is modelled here, so points 3 to 5 stay at gas-cooler pressure.
    FP[sp::CondenserOut] = FP[sp::LiquidAfterHx] = FP[sp::LiquidLine] = P2;
    FP[sp::EvapIn] = FP[sp::EvapOut] = P7;
    FP[sp::SuctionLine] = P8;
    FPSuc = P0;
    FPDisc = P1;
    FPLiq = P2;

    // Reads the pressures just set and binds the memo for the calls below.
    EvaporatorOutlet(Te, DTsh, DTshNonUse);
    FT[sp::CondenserOut] = CelsiusToKelvin(Tgo);

    // Suction-gas heat exchanger by its effectiveness.
    const double hMax = FMemo.HTP(R, FT[sp::CondenserOut], P0, Vapour);
    // EtaT 0 leaves the gas as it came, and 1 heats it to the gas-cooler outlet temperature.
    FH[sp::Suction] = (1.0 - EtaT) * FH[sp::SuctionLine] + EtaT * hMax;
    double v0 = 0.0;
    const double s0 = SuctionState(EtaT, v0);

    FH[sp::CondenserOut] = FMemo.HTP(R, FT[sp::CondenserOut], P2, Liquid);
    // The liquid side loses exactly what the suction gas gains: if the gas rises from 430 to 445
    // kJ/kg, 300 kJ/kg falls to 285 kJ/kg.
    FH[sp::LiquidAfterHx] = FH[sp::CondenserOut] + FH[sp::SuctionLine] - FH[sp::Suction];
    double v4 = 0.0;
    // T4 follows from enthalpy and pressure, since above the critical pressure there is no bubble
    // line to read it from.
    R.TVHP(FH[sp::LiquidAfterHx], P2, FT[sp::LiquidAfterHx], v4, Liquid, NoGuess, NoGuess);
    FTliq = KelvinToCelsius(FT[sp::LiquidAfterHx]);

    const double h1s = IsentropicDischarge(s0, P1);
    SumCompressorCycle(v0, FH[sp::Suction], h1s, cycleCap);
    SetEfficienciesAndDischarge(h1s, FPerf.VDisp, P1);

    Capacities();
    // No condenser model runs on this path, so no further power enters the COSP and it equals the
    // COP.
    FCOSP = FCOP;
    ClearResultsIfUndefined();
    return {};
}

} // namespace glacimo
