/*
 * Rates the main compressors at full load at one operating point and sizes the condenser or gas
 * cooler for the heat they reject. The public entries differ in where Te and Tc come from and meet
 * in CalcStandardPoint, which hands a transcritical pack to CalcStandardPointTrans. Both paths
 * keep one order: suction gas, RateMainAtFullLoad, refrigerant states, StandardPointCycle,
 * condenser. The steps pass values through members such as FVDisp, FCap and FQc, so they cannot be
 * swapped. A pack without compressors or displacement has its results cleared instead.
 */
#include "components/pack/CompressorPackModel.h"

#include "base/CheckedMath.h"
#include "base/CurrentConstants.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "components/gascooler_control/OptimumCopCalc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glacimo {
namespace {

//! A suction gas temperature counts as given from this value up. Units: °C.
constexpr double T1GivenFrom = -273.0;
//! Below this total displacement the pack has no compressors to rate. Units: m³/s.
constexpr double NoDisplacement = 1e-12;
//! Condensing temperature at which a gas cooler is sized. Units: °C.
constexpr double GasCoolerSizingTc = 25.0;

//! Suction gas temperature t1 (°C) and superheat dtsh (K) of condition c at
//! Te (°C): a given suction gas temperature, else the condition's superheat.
void SuctionGas(const TTestCondition& c, double Te, double& t1, double& dtsh)
{
    // A given T1 fixes the gas temperature, so the superheat moves with Te: T1 = 20 at Te = -10
    // gives dtsh = 30 K. Otherwise the superheat is fixed: DTsh = 10 K at Te = -10 gives t1 = 0
    // °C. Either way t1 equals Te + dtsh.
    if (c.T1 >= T1GivenFrom) {
        t1 = c.T1;
        dtsh = t1 - Te;
    } else {
        dtsh = c.DTsh;
        t1 = Te + dtsh;
    }
}

//! Suction state and isentropic discharge enthalpy. Units: m³/kg, J/kg.
struct TCompressionStart {
    double v1;
    double h1;
    double h2s;
};

//! The suction vapour at t1K and PsucPa compressed isentropically to PdiscPa.
TCompressionStart CompressionStart(const TRefrigerantWrapper& refrig, double t1K, double PsucPa, double PdiscPa)
{
    TCompressionStart start{};
    // HTV and STV take temperature and volume, so v1 has to be found first. TVSP then gives the
    // state at PdiscPa that has the suction entropy s1.
    start.v1 = refrig.VTP(t1K, PsucPa, Vapour, NoGuess);
    start.h1 = refrig.HTV(t1K, start.v1, Vapour);
    const double s1 = refrig.STV(t1K, start.v1, Vapour);
    double t2s = 0.0;
    double v2s = 0.0;
    refrig.TVSP(s1, PdiscPa, t2s, v2s, Vapour, NoGuess, NoGuess);
    start.h2s = refrig.HTV(t2s, v2s, Vapour);
    return start;
}

} // namespace

// Needs at least one main compressor, since GetCompressor(0) raises ESolverError on an empty list.
// The standard constants are clamped to the limits of that first compressor alone: Te = -10 with
// TeMax = -15 becomes -15.
void TkemCompressorPackModel::StandardTeTc(bool LowTemp, double& Te, double& Tc) const
{
    const bool trans = Transcritical();
    const double lt = trans ? PaToBar(GetCurrentConstant(ccPgcStdLT)) : KelvinToCelsius(GetCurrentConstant(ccTcStdLT));
    const double mt = trans ? PaToBar(GetCurrentConstant(ccPgcStdMT)) : KelvinToCelsius(GetCurrentConstant(ccTcStdMT));
    const TkemCompressorPolynomial& poly = GetCompressor(0).CompressorPoly();
    if (LowTemp) {
        Te = std::min(KelvinToCelsius(GetCurrentConstant(ccTeStdLT)), poly.TeMax());
        Tc = std::max(lt, poly.TcMin());
    } else {
        Te = std::min(KelvinToCelsius(GetCurrentConstant(ccTeStdMT)), poly.TeMax());
        Tc = std::max(mt, poly.TcMin());
    }
    Te = std::max(Te, poly.TeMin());
    Tc = std::min(Tc, poly.TcMax());
}

void TkemCompressorPackModel::StandardCondenser(double QcAdd)
{
    // Works for an empty pack too: TestCondition() then returns the default, and CalcStandardPoint
    // clears the results.
    TTestCondition c;
    AdaptTestCondition(TestCondition(), FDesignCondition, c);
    CalcStandardPoint(c.Te, c.Tc, QcAdd);
}

void TkemCompressorPackModel::StandardCondenser(bool LowTemp, double QcAdd)
{
    if (FCompressors.empty()) {
        // No compressor whose envelope gives the standard point.
        ClearResults();
        return;
    }
    double te = 0.0;
    double tc = 0.0;
    StandardTeTc(LowTemp, te, tc);
    CalcStandardPoint(te, tc, QcAdd);
}

void TkemCompressorPackModel::StandardCondenser(double Te, double Tc, double QcAdd)
{
    CalcStandardPoint(Te, Tc, QcAdd);
}

// Takes the condenser path with no added heat, so the condenser is sized here as well.
void TkemCompressorPackModel::StandardEvaporator()
{
    StandardCondenser(0.0);
}

void TkemCompressorPackModel::StandardEvaporator(bool LowTemp)
{
    StandardCondenser(LowTemp, 0.0);
}

void TkemCompressorPackModel::StandardEvaporator(double Te, double Tc)
{
    StandardCondenser(Te, Tc, 0.0);
}

void TkemCompressorPackModel::RateMainAtFullLoad(double Te, double Tc, double& DTsh, double DTsc)
{
    // FVDisp is only added to in this method, so the caller must zero it first. The caller also
    // rules out an empty list, for which the mean below would be 0/0.
    FPackCompCap = 0.0;
    for (std::size_t i = 0; i < FCompressors.size(); ++i) {
        TkemCompressorModel& comp = *FCompressors[i];
        FCap[i] = 100.0;
        comp.CompressorPoly().SetCheckEnvelope(false);
        comp.CompEfficiency(Te, Tc, DTsh, DTsc, 100.0, 100.0, comp.CompressorPoly().Voltage());
        FVDisp += comp.Perf().VDisp;
        FPackCompCap += FCap[i];
    }
    FPackCompCap /= static_cast<double>(FCompressors.size());
}

void TkemCompressorPackModel::StandardPointCycle(double v1, double h1, double h2s, double h3, double hE, double PdiscPa)
{
    FVSuc = 0.0;
    FmDotComp = 0.0;
    FWComp = 0.0;
    FQComp = 0.0;
    FICur = 0.0;
    for (std::size_t i = 0; i < FCompressors.size(); ++i) {
        TkemCompressorModel& comp = *FCompressors[i];
        comp.CalcCompCycle(v1, h1, h2s, FCap[i]);
        const TCompressorPerformance& perf = comp.Perf();
        FVSuc += perf.VSuc;
        FWComp += perf.WComp;
        FmDotComp += perf.mDotComp;
        FQComp += perf.QComp;
        FICur += perf.I;
    }
    // Both callers return early on a vanishing FVDisp, which keeps this division defined.
    FEtaVol = FVSuc / FVDisp;
    // A pack that displaces but draws no power has no efficiency: a failure
    // rather than infinite values handed on to the condenser sizing.
    if (FWComp == 0.0)
        throw EMathError("TkemCompressorPackModel::StandardCondenser: the compressors draw no power at the "
                         "standard point");
    FEtaIs = CheckedDiv((h2s - h1) * FmDotComp, FWComp);
    Ff_Q = CheckedDiv(FQComp, FWComp) * 100.0;
    // Ff_Q is the percentage of the power that does not reach the gas. With h2s - h1 = 40000 J/kg,
    // 0.175 kg/s, 10000 W and FQComp = 500 W, FEtaIs is 0.7 and Ff_Q is 5, so h2 lies 0.95 * 57143
    // = 54286 J/kg above h1.
    const double h2 = h1 + (1.0 - Ff_Q / 100.0) * CheckedDiv(h2s - h1, FEtaIs);
    double t2 = 0.0;
    double v2 = 0.0;
    FRefrig->TVHP(h2, PdiscPa, t2, v2, Vapour, NoGuess, NoGuess);
    FTDisc = KelvinToCelsius(t2);
    FQe = (hE - h3) * FmDotComp;
    FQeStar = (h1 - h3) * FmDotComp;
    FQComp = Ff_Q / 100.0 * FWComp;
    // Energy balance over the compressors: 10000 W of power, FQeStar = 28000 W and FQComp = 500 W
    // give 37500 W.
    FQc = FWComp + FQeStar - FQComp;
    // A failed division zeroes both ratios together but keeps the capacities, which the condenser
    // sizing still needs.
    try {
        FCOP = CheckedDiv(FQe, FWComp);
        FCOPStar = CheckedDiv(FQeStar, FWComp);
    } catch (const EMathError&) {
        FCOP = 0.0;
        FCOPStar = 0.0;
    }
}

void TkemCompressorPackModel::CalcStandardPoint(double Te, double Tc, double QcAdd)
{
    if (FCompressors.empty()) {
        ClearResults();
        return;
    }
    // Must precede the property calls, which would otherwise use the refrigerant of an earlier
    // first compressor.
    UpdateRefrigerant();
    if (Transcritical()) {
        CalcStandardPointTrans(Te, Tc);
        return;
    }
    // Without this reset a second call would double the displacement and halve FEtaVol.
    FVDisp = 0.0;
    TkemCompressorPolynomial& firstPoly = FCompressors.front()->CompressorPoly();
    firstPoly.SetCheckEnvelope(false);
    TTestCondition c;
    AdaptTestCondition(firstPoly.TestCondition(), FDesignCondition, c);
    double t1 = 0.0;
    double dtsh = 0.0;
    SuctionGas(c, Te, t1, dtsh);
    const double dtsc = c.DTsc;
    // The ratings take the condition's own superheat field.
    RateMainAtFullLoad(Te, Tc, c.DTsh, dtsc);
    if (std::fabs(FVDisp) <= NoDisplacement) {
        ClearResults();
        return;
    }
    const TRefrigerantWrapper& refrig = *FRefrig;
    const double teK = CelsiusToKelvin(Te);
    const double pe = refrig.PDewT(teK);
    const double pc = refrig.PDewT(CelsiusToKelvin(Tc));
    const TCompressionStart start = CompressionStart(refrig, CelsiusToKelvin(t1), pe, pc);
    // Tc is a dew temperature, so subcooling counts from the bubble point at the same pressure.
    // With Tc = 40 °C, a bubble point of 35 °C and dtsc = 2 K, the liquid leaves at 33 °C.
    const double t3 = refrig.TBubP(pc, NoGuess) - dtsc;
    const double h3 = refrig.HBubT(t3, NoGuess);
    // teK + dtsh is the suction gas temperature again, so the whole superheat counts towards FQe.
    const double hE = refrig.HTP(teK + dtsh, pe, Vapour, NoGuess);
    StandardPointCycle(start.v1, start.h1, start.h2s, h3, hE, pc);
    FTcCalc = Tc;
    // QcAdd enlarges only the condenser duty; FQc keeps the pack's own value.
    FCondenser->StandardCondenser(FQc + QcAdd, Tc, false);
}

void TkemCompressorPackModel::CalcStandardPointTrans(double Te, double Tc)
{
    FVDisp = 0.0;
    TkemCompressorPolynomial& firstPoly = FCompressors.front()->CompressorPoly();
    firstPoly.SetCheckEnvelope(false);
    TTestCondition c;
    AdaptTestCondition(firstPoly.TestCondition(), FDesignCondition, c);
    // A fixed rating pressure stands in for Tc: the saturation pressure at
    // the rating condensing temperature. Units: bar.
    const double pgc = PaToBar(FRefrig->PDewT(GetCurrentConstant(ccRatingTc)));
    // The ratings get a fixed subcooling because c.DTsc may hold a temperature instead, as used
    // for t3K below.
    const double dtsc = GetCurrentConstant(ccRatingDTsc);
    double t1 = 0.0;
    double dtsh = 0.0;
    SuctionGas(c, Te, t1, dtsh);
    RateMainAtFullLoad(Te, pgc, dtsh, dtsc);
    if (std::fabs(FVDisp) <= NoDisplacement) {
        ClearResults();
        return;
    }
    const TRefrigerantWrapper& refrig = *FRefrig;
    const double teK = CelsiusToKelvin(Te);
    const double pgcPa = BarToPa(pgc);
    // A transcritical condition holds the gas-cooler outlet temperature in
    // its subcooling field.
    const double t3K = c.Transcritical ? CelsiusToKelvin(c.DTsc) : GasCoolerOutletForRating(FRefrig.get(), c, pgcPa);
    const double pe = refrig.PDewT(teK);
    const TCompressionStart start = CompressionStart(refrig, CelsiusToKelvin(t1), pe, pgcPa);
    const double h3 = refrig.HTP(t3K, pgcPa, Liquid, NoGuess);
    const double hE = refrig.HTP(teK + dtsh, pe, Vapour, NoGuess);
    StandardPointCycle(start.v1, start.h1, start.h2s, h3, hE, pgcPa);
    // In bar on this path, whereas the subcritical path stores °C in the same member.
    FTcCalc = pgc;
    FCondenser->StandardCondenser(FQc, GasCoolerSizingTc, true);
}

} // namespace glacimo
