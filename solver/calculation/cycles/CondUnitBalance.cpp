//! State points of the condensing-unit cycle for the capacities currently
//! set: MT units, receiver at their injection pressure, LT pack.

#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

constexpr unsigned char Liquid = 0;
constexpr unsigned char Vapour = 1;
constexpr double NoGuess = -1.0;
//! Desuperheat of the LT discharge gas above the MT dew point that its
//! desuperheater aims at. Units: K.
constexpr double LtDesuperheatK = 20.0;
//! The injection ports take all of the flash gas when their own flow lies
//! within this share of it. Units: 1.
constexpr double AllFlashGasShare = 0.01;

} // namespace

void TCycleCalcTwoStageTransCondUnit::ScaleRunningPerformance(TkemPackResults& R, double share) {
    TCompressorPerformance& p = R.PackPerf;
    for (double* v : {&p.QComp, &p.WComp, &p.mDotComp, &p.mDotSuc, &p.mDotInj, &p.mDotLiq, &p.VSuc, &p.VInj,
                      &p.VDisp, &p.WFan, &p.I, &R.PackCompCap}) {
        *v *= share;
    }
}

void TCycleCalcTwoStageTransCondUnit::Balance(bool ConvSpeedCap) {
    const TRefrigerantWrapper& refrig = Refrig();
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    auto& m = FPoints.mDot;

    FConvSpeedCap = ConvSpeedCap;
    const double pMT = Mts.pSuc;
    const double pLT = Lts.pSuc;
    for (int n : {25, 26, 27, 35}) P[n] = pLT;

    const double tSat = refrig.TDewP(pMT, NoGuess);
    double DTshMT =
        std::max(0.0, two_stage::TemperatureFromHP(refrig, Mts.hSucCalc, pMT, Vapour, Mts.TsucCalc) - tSat);

    T[25] = Lts.TeK;
    T[26] = T[25] + Lts.DTshSuc;
    H[26] = refrig.HTP(T[26], P[26], Vapour, NoGuess);
    T[35] = T[26] + Lts.DTshSucAdd;
    H[35] = Lts.DTshSucAdd == 0.0 ? H[26] : refrig.HTP(T[35], P[35], Vapour, NoGuess);
    double DTshLT = Lts.DTshSuc + Lts.DTshSucAdd;
    T[27] = T[35] + Lts.DTshIhx;

    // MT units; their rating sets the gas-cooler pressure and the receiver
    // (injection) pressure.
    double DTgo = 0.0;
    CalcPackPerformance(*FPackModel, Mts, DTgo, DTshMT);
    const double pGC = Mts.pDisc;
    for (int n : {0, 10, 12, 13, 14, 15, 28, 29, 30, 34, 36}) P[n] = pMT;
    for (int n : {1, 2, 3, 4, 5, 6, 23}) P[n] = pGC;
    Mts.pLiq = Mts.pInj;
    Lts.pLiq = Mts.pInj;
    Lts.TdSatCalc = refrig.TBubP(Lts.pLiq, NoGuess);
    const double pIt = Mts.pSucIT > 100.0 ? Mts.pSucIT : pMT;
    for (int n : {20, 21, 22}) P[n] = pIt;
    Mts.hLiqCalc = refrig.HBubP(Mts.pLiq, NoGuess, NoGuess);
    const double pRec = Mts.pLiq;

    // The injection ports take no more than the flash gas the receiver
    // gives, and all of it when they would take it within 1 %: the
    // compressors' discharge then holds exactly the injected flow. The
    // gas-cooler outlet and the receiver pressure fix the vapour share x, so
    // the flash gas is x / (1 - x) of the suction flow.
    {
        const double h6 = refrig.HTP(Mts.TdSatCalc, pGC, Liquid, NoGuess);
        const double h8 = refrig.HBubP(pRec, NoGuess, NoGuess);
        const double h9 = refrig.HDewP(pRec, NoGuess, NoGuess);
        const double x = std::clamp((h6 - h8) / (h9 - h8), 0.0, 1.0);
        TCompressorPerformance& perf = Mts.PackPerf;
        const double flash = x / (1.0 - x) * perf.mDotSuc;
        // The flash gas the rated flows give, as the receiver below splits it.
        const double ratedFlash = x * (perf.mDotSuc + perf.mDotInj);
        if (x < 1.0 && perf.mDotInj > 0.0 &&
            (perf.mDotInj > flash || std::fabs(perf.mDotInj - ratedFlash) <= AllFlashGasShare * ratedFlash)) {
            perf.mDotInj = flash;
            perf.mDotComp = perf.mDotSuc + perf.mDotInj;
        }
    }

    // MT discharge and its limit.
    const double T1s = tSat + DTshMT;
    const double TLiq = refrig.TBubP(Mts.pLiq, NoGuess);
    LimitDischarge({TLiq, Mts.pLiq}, T1s, Mts.hSucCalc);
    Mts.TDisc = T[1];

    // LT suction heat exchanger against the receiver liquid.
    T[8] = two_stage::TemperatureFromHP(refrig, Mts.hLiqCalc, pRec, Liquid, T[8]);
    if (Lts.DTshIhx > 0.0 && T[27] < T[8]) {
        H[27] = refrig.HTP(T[27], P[27], Vapour, NoGuess);
    } else {
        H[27] = (1.0 - Lts.EtaT) * H[35] + Lts.EtaT * refrig.HTP(T[8], P[27], Vapour, NoGuess);
        T[27] = two_stage::TemperatureFromHP(refrig, H[27], P[27], Vapour, T[35]);
    }

    // LT pack, rated when it has a load or runs above 5 %. Its outlet
    // temperature is that of a condenser at the MT evaporating temperature,
    // not of a desuperheater: it does not set the LT gas's desuperheat.
    TkemCompressorPackModel& lt = *FPackModelLT;
    if (FInputsLT->QeCst > 0.0 || (lt.NCompModels() > 0 && !Lts.CompCap.empty() && Lts.CompCap[0] > 5.0)) {
        double DTgoLt = 0.0;
        CalcPackPerformance(lt, Lts, DTgoLt, DTshLT);
        // A pack that runs on and off delivers its running figures the
        // share of the time it runs.
        if (FLtRunShare < 1.0) ScaleRunningPerformance(Lts, FLtRunShare);
    }
    const double mLT = Lts.PackPerf.mDotSuc;

    // Discharge mixing, gas cooler.
    H[2] = H[1];
    T[2] = T[1];
    m[1] = m[2] = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;
    const double mIt = Mts.PackPerfIt.mDotComp;
    m[20] = m[21] = m[22] = m[23] = mIt;
    m[3] = m[4] = m[5] = m[2] + m[23];
    H[3] = m[23] != 0.0 ? (H[1] * m[1] + H[23] * m[23]) / m[3] : H[1];
    T[3] = two_stage::TemperatureFromHP(refrig, H[3], P[3], Vapour, T[1]);
    H[4] = H[3];
    T[4] = T[3];
    T[5] = Mts.TdSatCalc;
    H[5] = refrig.HTP(T[5], P[5], Liquid, NoGuess);
    T[6] = T[5];
    H[6] = H[5];
    m[16] = m[17] = m[18] = 0.0;
    m[6] = m[5] - m[16];
    m[7] = m[6];
    H[7] = H[6];

    // Receiver at the units' injection pressure.
    H[8] = refrig.HBubP(pRec, NoGuess, NoGuess);
    H[9] = refrig.HDewP(pRec, NoGuess, NoGuess);
    if (H[8] > H[6]) {
        H[8] = H[6];
        T[8] = two_stage::TemperatureFromHP(refrig, H[8], pRec, Liquid);
    } else if (H[9] < H[6]) {
        // Superheated inlet: all vapour; the liquid point stays saturated.
        H[9] = H[6];
        T[8] = refrig.TBubP(pRec, NoGuess);
    } else {
        T[8] = refrig.TBubP(pRec, NoGuess);
    }
    Lts.TLiquid = T[8];
    Mts.TLiquid = T[8];
    for (int n : {7, 8, 9, 11, 19, 24}) P[n] = pRec;
    H[19] = H[9];
    T[19] = refrig.TBubP(pRec, NoGuess);
    H[10] = H[9];

    const double x = std::clamp((H[7] - H[8]) / (H[9] - H[8]), 0.0, 1.0);
    m[8] = (1.0 - x) * m[7];
    m[9] = m[7] - m[8];
    m[11] = m[8];

    for (int n : {24, 25, 26, 27, 35}) m[n] = mLT;
    const double Qihx = (H[27] - H[35]) * m[27];
    H[11] = m[11] > 1e-15 ? H[8] - Qihx / m[11] : H[8];
    H[15] = H[34] = H[11];
    T[11] = two_stage::TemperatureFromHP(refrig, H[11], pRec, Liquid, T[11]);

    // Flash gas to the injection ports; all of it when the units take it
    // within 1 % (their injection flow was set to it above).
    const double injected = Mts.PackPerf.mDotInj;
    m[19] = std::fabs(injected - m[9]) <= AllFlashGasShare * m[9] ? m[9] : std::min(injected, m[9]);
    m[10] = std::max(0.0, m[9] - m[19]);

    // LT discharge (no injection), desuperheated by ambient air towards
    // LtDesuperheatK above the MT dew point: never below the ambient that
    // cools it, never heated.
    const two_stage::TInjectionState noInjection{0.0, Lts.pLiq};
    two_stage::DischargeState(refrig, Lts.PackPerf, Lts.PackCompCap, Lts.pSuc, Lts.pDisc, noInjection, T[27], H[28],
                              T[28]);
    Lts.TDisc = T[28];
    H[29] = H[28];
    T[29] = T[28];
    const double TDesupK = std::max(refrig.TDewP(P[29], NoGuess) + LtDesuperheatK, Lts.TAmbCalc);
    if (T[29] > TDesupK) {
        T[30] = TDesupK;
        H[30] = refrig.HTP(T[30], P[29], Vapour, NoGuess);
    } else {
        T[30] = T[29];
        H[30] = H[29];
    }

    m[15] = Mts.PackPerf.mDotLiq;
    m[34] = Lts.PackPerf.mDotLiq;
    m[12] = m[13] = m[14] = m[11] - m[25] - m[20] - m[15] - m[34];

    T[24] = T[11];
    H[24] = H[11];
    m[31] = m[32] = m[33] = 0.0;
    H[12] = H[11];
    T[12] = Mts.TeK;
    H[25] = H[24];
    T[25] = Lts.TeK;
    H[20] = H[24];
    T[13] = T[12] + Mts.DTshSuc;
    H[13] = refrig.HTP(T[13], P[13], Vapour, NoGuess);
    T[14] = T[13] + Mts.DTshSucAdd;
    H[14] = Mts.DTshSucAdd == 0.0 ? H[13] : refrig.HTP(T[14], P[14], Vapour, NoGuess);

    m[28] = m[29] = mLT + Lts.PackPerf.mDotInj;
    m[30] = m[28] + m[34];
    m[36] = m[30] + m[14];
    H[36] = m[36] != 0.0 ? (m[30] * H[30] + m[14] * H[14]) / m[36] : H[14];
    T[36] = two_stage::TemperatureFromHP(refrig, H[36], P[36], Vapour, T[36]);
    m[0] = m[36] + m[10] + m[15];
    H[0] = m[0] != 0.0 ? (m[36] * H[36] + m[10] * H[10] + m[15] * H[15]) / m[0] : H[36];
    T[0] = two_stage::TemperatureFromHP(refrig, H[0], P[0], Vapour, T[0]);

    Mts.Qe_it = (H[21] - H[20]) * m[20];
    Lts.Qe = (H[26] - H[25]) * m[25];
    Lts.Qc = (H[30] - H[8]) * m[30];
    const double ltSign = m[0] != 0.0 && m[12] / m[0] < 0.01 ? -1.0 : 1.0;
    Mts.Qe = (H[13] - H[12]) * m[12] + ltSign * Lts.Qc;
    ++Mts.nIter;
}

} // namespace glacimo
