//! Full-load point of a single-stage pack from saturated states.

#include "calculation/cycles/CycleNumerics.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <vector>

namespace glacimo {

namespace sp = state_points::single_stage;

using namespace cycle;

// Rates every compressor model at 100 % directly with Te and Tc, then builds the state points
// without line losses or heat exchange, so suction line, compressor inlet and evaporator outlet
// share one enthalpy.
void OrvekCycleCalcStandard::CalcCycle100Simple(double Te, double DTsh, double Tc, double DTsc)
{
    FitCapacityArrays("OrvekCycleCalcStandard::CalcCycle100Simple");
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FTeCalc = Te;
    FTcCalc = Tc;
    FPackCompCap = 0.0;
    FPerf.VDisp = 0.0;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        FCap[u] = 100.0;
        comp.CompEfficiency(Te, Tc, 100.0, 100.0, 400.0);
        // A model whose rating fails keeps the 0 in cycleCap and adds neither displacement nor
        // pack capacity, while the others still count.
        if (FailedRating(comp.Perf().VDisp)) {
            FCap[u] = 0.0;
            continue;
        }
        cycleCap[u] = 100.0;
        FPerf.VDisp += comp.Perf().VDisp;
        FPackCompCap += 100.0;
    }
    // The sum is spread over all units, failed ones included: four single units with one failure
    // give 300 / 4 = 75 %.
    FPackCompCap = DivOrZero(FPackCompCap, FPackModel->NCompressors());

    const double P7 = R.PDewT(CelsiusToKelvin(Te));
    const double P2 = R.PDewT(CelsiusToKelvin(Tc));
    const double Tbub = R.TBubP(P2, NoGuess);
    FP[sp::Suction] = FP[sp::EvapIn] = FP[sp::EvapOut] = FP[sp::SuctionLine] = P7;
    FP[sp::Discharge] = FP[sp::CondenserIn] = FP[sp::CondenserOut] = FP[sp::LiquidAfterHx] = FP[sp::LiquidLine] = P2;
    FPSuc = P7;
    FPDisc = P2;
    FPLiq = P2;

    FT[sp::EvapOut] = CelsiusToKelvin(Te) + DTsh;
    FH[sp::EvapOut] = R.HTP(FT[sp::EvapOut], P7, Vapour, NoGuess);
    FT[sp::SuctionLine] = FT[sp::EvapOut];
    FH[sp::SuctionLine] = FH[sp::EvapOut];
    FT[sp::CondenserOut] = Tbub - DTsc;
    FH[sp::Suction] = FH[sp::SuctionLine];
    double v0 = 0.0;
    // Fills both the suction temperature and the specific volume v0; the entropy and the
    // compressor sums below need v0, so this must come first.
    R.TVHP(FH[sp::Suction], P7, FT[sp::Suction], v0, Vapour, NoGuess, NoGuess);
    FTsucCalc = KelvinToCelsius(FT[sp::Suction]);
    const double s0 = R.STV(FT[sp::Suction], v0, Vapour);
    FH[sp::CondenserOut] = R.HBubT(FT[sp::CondenserOut], NoGuess);
    // Both suction enthalpies are equal here, so the exchanged heat is zero and the liquid keeps
    // its condenser outlet enthalpy.
    FH[sp::LiquidAfterHx] = FH[sp::CondenserOut] + FH[sp::SuctionLine] - FH[sp::Suction];
    FTliq = KelvinToCelsius(R.TBubH(FH[sp::LiquidAfterHx], NoGuess));
    FH[sp::LiquidLine] = FH[sp::EvapIn] = FH[sp::LiquidAfterHx];

    const double h1s = IsentropicDischarge(s0, P2);
    SumCompressorCycle(v0, FH[sp::Suction], h1s, cycleCap);
    // The discharge enthalpy that follows reads FPerf.EtaIs and FPerf.fQ. An isentropic rise of 40
    // kJ/kg with EtaIs 0.8 and fQ 10 becomes 40 / 0.8 * 0.9 = 45 kJ/kg.
    SetPackEfficiencies(h1s, FPerf.VDisp);
    // No discharge temperature is computed here.
    FH[sp::Discharge] = FH[sp::Suction] + DivOrZero(h1s - FH[sp::Suction], FPerf.EtaIs) * (1.0 - FPerf.fQ / 100.0);
    FH[sp::CondenserIn] = FH[sp::Discharge];

    Capacities();
    FQHeatRecovery = 0.0;
    FCOSP = DivOrZero(FQe, FPackModel->Condenser().WCond() + FPerf.WComp);
    // Kept last because it tests the written results; one failed property discards the whole
    // point.
    ClearResultsIfUndefined();
}

} // namespace glacimo
