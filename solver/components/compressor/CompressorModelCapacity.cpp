//! Capacity of a compressor at a design condition, with suction, discharge
//! and liquid line losses and a liquid-suction heat exchanger.

#include "components/compressor/CompressorModel.h"

#include "base/CheckedMath.h"
#include "base/Sentinels.h"
#include "base/UnitConversions.h"
#include "components/compressor/RatingStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>

namespace glacimo {

namespace {

using namespace rating_states;

//! Line losses shrink with the flow: (Cap / 100)^1.8.
double FlowScaling(double Cap)
{
    // At half capacity the factor is about 0.287, so a loss of 2 K shrinks to 0.57 K.
    return std::pow(Cap / 100.0, 1.8);
}

} // namespace

TkemCompressorModel::TSuctionSide TkemCompressorModel::SuctionSide(double Te, double DTsh, double DTshNonUse, double Pe,
                                                                   double Ps, double T3K, double EtaT)
{
    const TRefrigerantWrapper& refrig = FCompressorPoly->Refrigerant();
    TSuctionSide s{};
    // The evaporator outlet is taken at Pe, before the suction line loss; this enthalpy bounds the
    // useful cooling.
    s.he = refrig.HTP(CelsiusToKelvin(Te) + DTsh, Pe, Vapour, NoGuess);
    s.hn = DTshNonUse == 0.0 ? s.he : refrig.HTP(CelsiusToKelvin(Te) + DTsh + DTshNonUse, Ps, Vapour, NoGuess);
    // The heat exchanger warms the suction gas towards the liquid temperature.
    const double hx = refrig.HTP(T3K, Ps, Vapour, NoGuess);
    // An effectiveness of 0 leaves hn unchanged and 1 reaches the liquid temperature. With hn 400,
    // hx 440 kJ/kg and 0.3 the result is 412 kJ/kg.
    s.hs = (1.0 - EtaT) * s.hn + EtaT * hx;
    refrig.TVHP(s.hs, Ps, s.T1, s.vs, Vapour, NoGuess, NoGuess);
    FEtaTCalc = EtaT;
    // Entropy at the compressor inlet, the starting point of the isentropic compression in
    // CompressionAndFlows.
    s.s1 = refrig.STV(s.T1, s.vs, Vapour);
    return s;
}

// Relies on FEtaIs, FEtaVol, FVDisp and FfQ from a rating at the same condition, so the callers
// rate first and return early when no displacement results.
double TkemCompressorModel::CompressionAndFlows(const TSuctionSide& suc, double h3p, double Pd, double Volt)
{
    const TRefrigerantWrapper& refrig = FCompressorPoly->Refrigerant();
    double T2s = 0.0;
    double v2s = 0.0;
    refrig.TVSP(suc.s1, Pd, T2s, v2s, Vapour, NoGuess, NoGuess);
    // From hs 412 to h2s 442 kJ/kg with an efficiency of 0.6 and 10 % shell heat, the real
    // discharge enthalpy is 412 + 0.9 * 50 = 457 kJ/kg.
    const double h2s = refrig.HTV(T2s, v2s, Vapour);
    // The shell heat leaves before the discharge.
    const double h2 = suc.hs + (1.0 - FfQ / 100.0) * (h2s - suc.hs) / FEtaIs;
    double T2 = 0.0;
    double v2 = 0.0;
    refrig.TVHP(h2, Pd, T2, v2, Vapour, NoGuess, NoGuess);
    FTDisc = KelvinToCelsius(T2);

    FVSuc = FEtaVol * FVDisp;
    FmDotSuc = FVSuc / suc.vs;
    // The full work counts here, since the shell heat is also drawn as power; it is taken off in
    // the heat balance below.
    FW = (h2s - suc.hs) * FmDotSuc / FEtaIs;
    FQe = (suc.he - h3p) * FmDotSuc;
    FQeStar = (suc.hs - h3p) * FmDotSuc;
    FQComp = FfQ / 100.0 * FW;
    // Equals the flow times (h2 - h3p), so the rejected heat agrees with the discharge state
    // computed above.
    FQc = FW + FQeStar - FQComp;
    FCOP = FQe / FW;
    FCOPStar = FQeStar / FW;
    try {
        // The current scales with the power of the latest catalogue rating;
        // without that power there is no current to scale, and no power
        // factor, rather than an infinite current.
        FI_cur = CheckedDiv(FW, FPerf_cat.WComp) * FPerf_cat.I;
        FCosPhi = CheckedDiv(FW, Volt * std::sqrt(static_cast<double>(FCompressorPoly->Phases())) * FI_cur);
    } catch (const EMathError&) {
        // Either division may have thrown. If it was the power factor, the current is already set
        // and stays; without catalogue power it is set to zero here.
        if (FPerf_cat.WComp == 0.0) {
            FI_cur = 0.0;
        }
        FCosPhi = NoRatingResult;
    }
    return h2;
}

double TkemCompressorModel::CapacityAtCondition(double Cap, double TandemCap, double Te, double DTsh, double DTshNonUse,
                                                double TdSat, double Tc, double DTsc, double DpSuc, double DpDisc,
                                                double DpLiq, double EtaT, double Volt, double Dummy, bool CalcQDesup,
                                                bool DpSucV, bool DpDiscV, bool DpLiqV)
{
    // This branch takes no TdSat, liquid-line loss or desuperheating flag, as there is no
    // condensation to apply them to.
    if (FCompressorPoly->Transcritical()) {
        return CapacityAtConditionTranscritical(Cap, TandemCap, Te, DTsh, DTshNonUse, Tc, DTsc, DpSuc, DpDisc, EtaT,
                                                Volt, DpSucV, DpDiscV);
    }
    FWarnings = TWarnings{};
    const TRefrigerantWrapper& refrig = FCompressorPoly->Refrigerant();
    // Above the critical temperature no dew pressure exists for the condensing side. The caller
    // gets 0 while the result fields carry the invalid mark.
    if (refrig.TCK() < CelsiusToKelvin(Tc)) {
        MarkResultsInvalid();
        return 0.0;
    }
    if (DpSucV || DpDiscV || DpLiqV) {
        const double f = FlowScaling(Cap);
        if (DpSucV)
            DpSuc *= f;
        if (DpDiscV)
            DpDisc *= f;
        if (DpLiqV)
            DpLiq *= f;
    }
    // Zero displacement serves as the sign that no rating ran or that it gave nothing; it is
    // tested after the rating.
    FVDisp = 0.0;
    // A booster discharges to the intermediate level TdSat, while the liquid still comes from the
    // condenser at Tc.
    const double Td = FBooster ? TdSat : Tc;
    if (Cap > 0.001) {
        // Line losses widen the span the compressor works over: Te -10 °C with 1 K of loss is
        // rated at -11 °C, and Td 40 °C with 0.5 K at 40.5 °C.
        CompEfficiency(Te - DpSuc, Td + DpDisc, Cap, TandemCap, Volt);
    }
    // A capacity below -273 is the mark of a failed rating, not a physical result.
    if (FQe < -273.0) {
        MarkResultsInvalid();
        return 0.0;
    }
    if (FVDisp == 0.0) {
        ResetResults();
        return 0.0;
    }

    const double Pe = refrig.PDewT(CelsiusToKelvin(Te));
    // Losses up to 0.01 K are ignored in the pressures, which saves a property call and keeps Ps
    // equal to Pe.
    const double Ps = DpSuc > 0.01 ? refrig.PDewT(CelsiusToKelvin(Te) - DpSuc) : Pe;
    const double Pd = DpDisc > 0.01 ? refrig.PDewT(CelsiusToKelvin(Td) + DpDisc) : refrig.PDewT(CelsiusToKelvin(Td));
    const double Pc = refrig.PDewT(CelsiusToKelvin(Tc));
    // Tc is a dew temperature. For a blend with glide the bubble temperature at the same pressure
    // is lower, and subcooling counts from there.
    const double Tb = refrig.TBubP(Pc, NoGuess);
    const double PLmin = DpLiq > 0.01 ? refrig.PBubT(Tb - DpLiq) : Pc;
    FPSuc = Ps;
    FPDisc = Pd;
    FPLiq = Pc;

    const double T3 = Tb - DTsc;
    const TSuctionSide suc = SuctionSide(Te, DTsh, DTshNonUse, Pe, Ps, T3, EtaT);

    // The liquid gives up what the suction gas took up in the heat exchanger.
    const double h3 = refrig.HBubT(T3, NoGuess);
    // With hn 400, hs 412 and h3 250 kJ/kg the liquid is cooled to 238 kJ/kg, so the exchanger
    // neither adds nor loses heat.
    const double h3p = h3 + suc.hn - suc.hs;
    const double T3p = refrig.TBubH(h3p, NoGuess);
    FTLiq = KelvinToCelsius(T3p);
    // Gas forms once the liquid's bubble pressure exceeds the pressure at the end of the line.
    // With Tb 40 °C and liquid at 37 °C, a drop above 3 K gives the warning.
    if (DpLiq > 0.01 && refrig.PBubT(T3p) > PLmin) {
        FWarnings.Include(wFlashGas);
        FDpLiqMax = Tb - refrig.TBubP(refrig.PBubT(T3p), NoGuess);
    }

    const double h2 = CompressionAndFlows(suc, h3p, Pd, Volt);
    // Heat from the discharge state down to saturated vapour at Td, without the discharge line
    // loss.
    FQDesup = CalcQDesup ? (h2 - refrig.HDewP(refrig.PDewT(CelsiusToKelvin(Td)), NoGuess, NoGuess)) * FmDotSuc : 0.0;
    StorePerformance(false);
    return FQe;
}

double TkemCompressorModel::CapacityAtConditionTranscritical(double Cap, double TandemCap, double Te, double DTsh,
                                                             double DTshNonUse, double Tc, double DTsc, double DpSuc,
                                                             double DpDisc, double EtaT, double Volt, bool DpSucV,
                                                             bool DpDiscV)
{
    FWarnings = TWarnings{};
    if (DpSucV || DpDiscV) {
        const double f = FlowScaling(Cap);
        if (DpSucV)
            DpSuc *= f;
        if (DpDiscV)
            DpDisc *= f;
    }
    FVDisp = 0.0;
    if (Cap > 0.001) {
        // The ordinate is a pressure here, so the loss is added in bar: 90 bar with 1 bar of loss
        // is rated at 91 bar.
        CompEfficiency(Te - DpSuc, Tc + DpDisc, Cap, TandemCap, Volt);
    }
    // The rating above has just written this record, so its power shows whether it failed.
    if (FPerf_cat.WComp < -273.0) {
        MarkResultsInvalid();
        return 0.0;
    }
    // Off or without displacement: everything is cleared, which avoids dividing by a zero
    // efficiency further down.
    if (FVDisp == 0.0) {
        ResetResults();
        return 0.0;
    }
    const TRefrigerantWrapper& refrig = FCompressorPoly->Refrigerant();
    const double Pe = refrig.PDewT(CelsiusToKelvin(Te));
    const double Ps = DpSuc > 0.01 ? refrig.PDewT(CelsiusToKelvin(Te) - DpSuc) : Pe;
    const double Pgc = BarToPa(Tc);
    const double Pd = BarToPa(Tc + DpDisc);
    FPSuc = Ps;
    FPDisc = Pd;
    FPLiq = Pgc;

    // DTsc carries the gas-cooler outlet temperature in °C, not a subcooling, because no bubble
    // point exists to count from.
    const double Tgo = CelsiusToKelvin(DTsc);
    FTLiq = DTsc;
    const TSuctionSide suc = SuctionSide(Te, DTsh, DTshNonUse, Pe, Ps, Tgo, EtaT);
    // Without saturation the outlet enthalpy depends on both temperature and pressure, so both are
    // passed.
    const double hgo = refrig.HTP(Tgo, Pgc, Liquid, NoGuess);
    const double h3p = hgo + suc.hn - suc.hs;

    CompressionAndFlows(suc, h3p, Pd, Volt);
    FQDesup = 0.0;
    StorePerformance(false);
    return FQe;
}

double TkemCompressorModel::CapacityAtCondition(double Cap, double TandemCap, double Te, double DTsh, double DTshNonUse,
                                                double TdSat, double Tc, double DTsc, double Volt, double Dummy)
{
    return CapacityAtCondition(Cap, TandemCap, Te, DTsh, DTshNonUse, TdSat, Tc, DTsc, 0.0, 0.0, 0.0, 0.0, Volt, Dummy,
                               false, false, false, false);
}

double TkemCompressorModel::CapacityAtCondition(double Cap, double TandemCap, const TTestCondition& ACondition)
{
    TTestCondition c;
    AdaptTestCondition(FCompressorPoly->TestCondition(), ACondition, c);
    // A suction temperature above -273 counts as given and takes precedence over the superheat: T1
    // 20 °C at Te -10 °C makes 30 K, all of it counted as useful.
    const double DTsh = c.T1 > -273.0 ? c.T1 - c.Te : c.DTsh;
    // TdSat is set to Tc, so a booster is rated against the condition's own Tc.
    return CapacityAtCondition(Cap, TandemCap, c.Te, DTsh, 0.0, c.Tc, c.Tc, c.DTsc, FCompressorPoly->Voltage(), 0.0);
}

double TkemCompressorModel::CapacityAtCondition(const TTestCondition& ACondition)
{
    return CapacityAtCondition(100.0, 100.0, ACondition);
}

double TkemCompressorModel::CapacityAtCondition()
{
    const TTestCondition& c = FCompressorPoly->TestCondition();
    // A local copy, because the rating may change the superheat while the model's rating condition
    // is constant.
    double DTsh = c.DTsh;
    TCompressorRatingOutputs out = Outputs();
    // Calls the polynomial directly, so the stored operating point is not overwritten and the
    // capacity is the rating's own, without a recalculated cycle.
    FCompressorPoly->CompEfficiency(c.Te, c.Tc, DTsh, c.DTsc, 100.0, 100.0, FCompressorPoly->Voltage(), Control(), out);
    TakeOutputs(out);
    StorePerformance(false);
    StorePerformance(true);
    return FQe;
}

} // namespace glacimo
