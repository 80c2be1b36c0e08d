//! State points of the two-stage injection cycle for one injection pressure,
//! and the residual of the injection mode that the pressure search drives to 0.

#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/TwoStageTransEviErrors.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

//! Suction gas cooled by more than this comes with liquid injection. Units: J/kg.
constexpr double DischargeLimitTolerance = 1000.0;

[[noreturn]] void SuctionNotFound() { throw ESolverError("Suction temperature not found, iteration halted"); }

} // namespace

double OrvekCycleCalcTwoStageTransEvi::InjectionResidual(double r) {
    r = std::min(std::max(r, 1e-10), 1.0);
    return Evaluate(Mts.pSuc + r * (Mts.pInjPaMax - Mts.pSuc), false);
}

double OrvekCycleCalcTwoStageTransEvi::Evaluate(double pInjPa, bool ConvSpeedCap) {
    const TRefrigerantWrapper& refrig = Refrig();
    Mts.pInj = pInjPa;
    Balance(ConvSpeedCap);
    const auto& H = FPoints.H;
    const auto& m = FPoints.mDot;
    const double injected = Mts.PackPerf.mDotInj;
    double residual = 0.0;
    if (FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) {
        residual = m[9] - injected;
    } else if (FMtInjType == TVapourInjection::Econ && FMaintainEconPinch) {
        residual = (m[18] - injected) / Mts.PackPerf.mDotSuc;
    } else if (FMtInjType == TVapourInjection::Econ) {
        residual = H[6] - refrig.HTP(FPoints.T[5] - Mts.DTpinchEcon, FPoints.P[5], Liquid, NoGuess);
    } else {
        residual = Mts.hSucCalc - H[0];
    }
    FLastResidual = residual;
    Mts.hSucCalc = H[0];
    Mts.hDiscCalc = H[1];
    Mts.TsucCalc = FPoints.T[0];
    Mts.hLiqCalc = H[11];
    if (!(Mts.hSucCalc >= 0.0 && Mts.hSucCalc <= 1e6) || !std::isfinite(residual)) {
        SuctionNotFound();
    }
    return residual;
}

void OrvekCycleCalcTwoStageTransEvi::Balance(bool ConvSpeedCap) {
    const TRefrigerantWrapper& refrig = Refrig();
    const TCycleInputsSubCu& lt = *FInputsLT;
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    auto& m = FPoints.mDot;
    const bool flash = FMtInjType == TVapourInjection::Flash;
    const bool econ = FMtInjType == TVapourInjection::Econ;
    const double t18Before = T[18];
    const double t5Before = T[5];
    const double m12Before = m[12];

    // 1. Pressures.
    FConvSpeedCap = ConvSpeedCap;
    const double pSuc = Mts.pSuc;
    const double pDis = Mts.pDisc;
    const double pInj = Mts.pInj;
    if (flash) Mts.pLiq = pInj;
    const double pLiq = Mts.pLiq;
    const double pIt = Mts.pSucIT > 100.0 ? Mts.pSucIT : pSuc;
    const double pLts = Lts.pSuc;
    for (int n : {0, 10, 12, 13, 14, 15, 28, 29, 30}) P[n] = pSuc;
    for (int n : {1, 2, 3, 4, 5, 6, 23}) P[n] = pDis;
    for (int n : {20, 21, 22}) P[n] = pIt;
    for (int n : {25, 26, 27, 35}) P[n] = pLts;
    if (econ) {
        for (int n : {16, 17, 18}) P[n] = pInj;
    }

    // 2. Suction superheat of the MT compressors from the suction enthalpy.
    const double tSat = refrig.TDewP(pSuc, NoGuess);
    double DTsh =
        std::max(0.0, two_stage::TemperatureFromHP(refrig, Mts.hSucCalc, pSuc, Vapour, Mts.TsucCalc) - tSat);

    // 3. Temperature of the injected vapour.
    double tInj = 0.0;
    if (flash) {
        tInj = refrig.TDewP(pInj, NoGuess);
    } else if (econ) {
        tInj = refrig.TDewP(pInj, NoGuess) + Mts.DTshEvi;
        if (t18Before > tInj && t18Before < t5Before) tInj = t18Before;
    }

    // 4. LT suction and the LT suction heat exchanger.
    T[25] = Lts.TeK;
    T[26] = T[25] + Lts.DTshSuc;
    H[26] = refrig.HTP(T[26], P[26], Vapour, NoGuess);
    T[35] = T[26] + Lts.DTshSucAdd;
    H[35] = Lts.DTshSucAdd == 0.0 ? H[26] : refrig.HTP(T[35], P[35], Vapour, NoGuess);
    double DTshLt = Lts.DTshSuc + Lts.DTshSucAdd;
    T[27] = T[35] + Lts.DTshIhx;
    T[8] = two_stage::TemperatureFromHP(refrig, Mts.hLiqCalc, pLiq, Liquid, T[8]);
    if (Lts.DTshIhx <= 0.0 || T[27] >= T[8]) {
        H[27] = (1.0 - Lts.EtaT) * H[35] + Lts.EtaT * refrig.HTP(T[8], P[27], Vapour, NoGuess);
        T[27] = two_stage::TemperatureFromHP(refrig, H[27], P[27], Vapour, T[35]);
    } else {
        H[27] = refrig.HTP(T[27], P[27], Vapour, NoGuess);
    }

    // 5. LT flow. With the flash tank and an LT load the LT pack is shared
    // out for that load (and rated at its capacities for the final point).
    double mLt = Lts.PackPerf.mDotSuc;
    if (flash && lt.QeCst > 0.0) {
        if (FConvSpeedCap) {
            CalcPackPerformance(*FPackModelLT, Lts, 0.0, DTshLt);
            mLt = Lts.PackPerf.mDotSuc;
        } else {
            mLt = lt.QeCst / (H[26] - Mts.hLiqCalc);
            if (m12Before < 0.0) mLt = std::max(0.0, mLt + m12Before);
            const double vLt = refrig.VTP(T[27], P[27], Vapour, NoGuess);
            const double vRequested = mLt * vLt;
            double vRest = vRequested;
            SetPackCapacities(*FPackModelLT, Lts, vRest, DTshLt, Lts.TcCalc - T0C, Lts.TeK - T0C);
            mLt = (vRequested - vRest) / vLt;
        }
    }

    // 6. MT pack and its discharge.
    CalcPackPerformance(*FPackModel, Mts, tInj, DTsh);
    const double tSuc = tSat + DTsh;
    double hSuc = refrig.HTP(tSuc, pSuc, Vapour, NoGuess);
    // 7. Discharge limit.
    hSuc = LimitDischarge({tInj, Mts.pInj}, tSuc, hSuc);
    // A wet suction (below the dew enthalpy) is rated as saturated vapour,
    // but the gas the compressors take in is the mixed suction itself: the
    // discharge carries the suction's real enthalpy plus the shaft work.
    const double hSucVapour = refrig.HTP(tSuc, pSuc, Vapour, NoGuess);
    const double mComp = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;
    if (DTsh <= 0.0 && Mts.hSucCalc < hSucVapour && hSuc >= hSucVapour - DischargeLimitTolerance && mComp > 0.0) {
        H[1] -= Mts.PackPerf.mDotSuc * (hSucVapour - Mts.hSucCalc) / mComp;
        T[1] = two_stage::TemperatureFromHP(refrig, H[1], P[1], Vapour, T[1]);
    }
    H[2] = H[1];

    const double mMt = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;

    // 8. AC stage, served by the IT compressors.
    if (econ && FPackModel->NCompModels_it() > 0 && FQeAC > 0.01) {
        double DTshIt = Mts.DTshSucIT + Mts.DTshSucITAdd;
        T[20] = Mts.TeItK;
        H[20] = Mts.hLiqCalc;
        T[21] = T[20] + Mts.DTshSucIT;
        H[21] = Mts.DTshSucIT == 0.0 ? refrig.HDewP(P[21], NoGuess, NoGuess)
                                     : refrig.HTP(T[21], P[21], Vapour, NoGuess);
        T[22] = T[21] + Mts.DTshSucITAdd;
        H[22] = Mts.DTshSucITAdd == 0.0 ? H[21] : refrig.HTP(T[22], P[22], Vapour, NoGuess);
        const double vIt = refrig.VTP(T[22], P[22], Vapour, NoGuess);
        const double mAc = FQeAC / (H[21] - H[20]);
        CalcIntermPackPerformance(*FPackModel, Mts, DTshIt);
        double vRest = mAc * vIt;
        SetIntermStagePackCapacities(vRest, DTshIt, pDis, P[22]);
        CalcIntermDischarge(Mts, H[23], T[23], T[22]);
    } else {
        std::fill(Mts.CompCap_it.begin(), Mts.CompCap_it.end(), 0.0);
        Mts.PackPerfIt.mDotComp = 0.0;
        H[23] = H[1];
        T[23] = T[1];
    }
    const double mIt = Mts.PackPerfIt.mDotComp;

    // 9. Discharge mixing and gas cooler.
    m[1] = m[2] = mMt;
    m[20] = m[21] = m[22] = m[23] = mIt;
    m[3] = m[4] = m[5] = mMt + mIt;
    H[3] = (mMt * H[1] + mIt * H[23]) / (mMt + mIt);
    T[3] = two_stage::TemperatureFromHP(refrig, H[3], P[3], Vapour, T[1]);
    H[4] = H[3];
    T[4] = T[3];
    T[5] = Mts.TdSatCalc;
    H[5] = refrig.HTP(T[5], P[5], Liquid, NoGuess);

    // 10. Economiser: its branch evaporates at the injection pressure and
    // subcools the rest of the gas-cooler outlet flow (m5, with the AC flow).
    if (econ) {
        H[16] = H[5];
        T[16] = refrig.TDewP(P[17], NoGuess);
        T[17] = T[16] + Mts.DTshEvi;
        H[17] = refrig.HTP(T[17], P[17], Vapour, NoGuess);
        T[6] = std::min(T[5], refrig.TBubP(P[17], NoGuess) + Mts.DTpinchEcon);
        H[6] = refrig.HTP(T[6], P[6], Liquid, NoGuess);
        if (FMaintainEconPinch) {
            // Liquid held at the pinch; the branch share from the heat balance
            // (m5 - m16)(H5 - H6) = m16 (H17 - H5), explicit in y = 1 - m16/m5.
            double y = 1.0;
            if (H[6] < H[5]) y = std::clamp((H[17] - H[5]) / (H[17] - H[6]), 0.0, 1.0);
            m[16] = (1.0 - y) * m[5];
        } else {
            const double J = 1.0 - Mts.PackPerf.mDotInj / m[5];
            H[6] = std::min(H[5], EconLiquidEnthalpy(J));
            T[6] = two_stage::TemperatureFromHP(refrig, H[6], P[6], Liquid);
            m[16] = Mts.PackPerf.mDotInj;
        }
        T[18] = T[17];
        H[18] = H[17];
    } else {
        T[6] = T[5];
        H[6] = H[5];
        m[16] = 0.0;
    }
    // 11.
    m[17] = m[18] = m[16];
    m[6] = m[7] = m[5] - m[16];
    H[7] = H[6];

    // 12. Receiver.
    H[8] = refrig.HBubP(pLiq, NoGuess, NoGuess);
    H[9] = refrig.HDewP(pLiq, NoGuess, NoGuess);
    if (H[8] > H[6]) {
        // Subcooled inlet: the receiver holds liquid at its bubble pressure.
        H[8] = H[6];
        T[8] = refrig.TBubH(H[6], NoGuess);
        P[8] = refrig.PBubT(T[8]);
        H[9] = refrig.HDewP(P[8], NoGuess, NoGuess);
        T[8] = two_stage::TemperatureFromHP(refrig, H[8], P[8], Liquid);
    } else if (H[6] <= H[9]) {
        P[8] = pLiq;
        T[8] = refrig.TBubP(pLiq, NoGuess);
    } else {
        // Superheated inlet: all vapour; the liquid point stays saturated.
        H[9] = H[6];
        P[8] = pLiq;
        T[8] = refrig.TBubP(pLiq, NoGuess);
    }
    Lts.TLiquid = T[8];
    for (int n : {7, 9, 11, 19, 24}) P[n] = P[8];
    H[19] = H[9];
    T[19] = refrig.TBubP(P[8], NoGuess);
    H[10] = H[9];

    // 13.
    const double x = std::clamp((H[7] - H[8]) / (H[9] - H[8]), 0.0, 1.0);
    m[8] = (1.0 - x) * m[7];
    m[9] = m[7] - m[8];
    m[11] = m[8];
    for (int n : {24, 25, 26, 27, 35}) m[n] = mLt;

    // 14. LT suction heat exchanger.
    const double duty = mLt * (H[27] - H[35]);
    H[11] = m[11] > 1e-15 ? H[8] - duty / m[11] : H[8];
    H[15] = H[11];
    T[11] = two_stage::TemperatureFromHP(refrig, H[11], P[11], Liquid, T[11]);

    // 15. Liquid injected into the MT suction for the discharge limit.
    m[15] = 0.0;
    if (hSuc < Mts.hSucCalc - DischargeLimitTolerance) {
        m[15] = (Mts.hSucCalc - hSuc) / (Mts.hSucCalc - H[11]) * Mts.PackPerf.mDotSuc;
    }

    // 16. Vapour to the injection ports and to the MT suction.
    m[19] = flash ? std::min(Mts.PackPerf.mDotInj, m[9]) : 0.0;
    m[10] = std::max(0.0, m[9] - m[19]);
    m[12] = m[11] - m[25] - m[20] - m[15];
    m[13] = m[14] = m[12];

    // 17.
    T[24] = T[11];
    H[24] = H[12] = H[25] = H[20] = H[11];
    m[31] = 0.0;
    T[12] = Mts.TeK;
    T[25] = Lts.TeK;
    T[13] = T[12] + Mts.DTshSuc;
    H[13] = refrig.HTP(T[13], P[13], Vapour, NoGuess);
    T[14] = T[13] + Mts.DTshSucAdd;
    H[14] = Mts.DTshSucAdd == 0.0 ? H[13] : refrig.HTP(T[14], P[14], Vapour, NoGuess);

    // 18. LT discharge (no injection) and desuperheater.
    two_stage::DischargeState(refrig, Lts.PackPerf, Lts.PackCompCap, Lts.pSuc, Lts.pDisc, {0.0, Lts.pInj}, T[27],
                              H[28], T[28]);
    H[29] = H[28];
    T[29] = T[28];
    CalcLtDesuperheat(T[30], H[30], P[29], T[29], Lts.DTrefDesup);
    m[32] = m[33] = m[31];
    m[28] = m[29] = m[30] = mLt + Lts.PackPerf.mDotInj;

    // 19. MT suction before liquid injection.
    m[0] = m[30] + m[14] + m[10];
    H[0] = m[0] != 0.0 ? (m[30] * H[30] + m[14] * H[14] + m[10] * H[10]) / m[0] : Mts.hSucCalc;
    T[0] = two_stage::TemperatureFromHP(refrig, H[0], pSuc, Vapour, T[0]);
    Mts.Qe_it = (H[21] - H[20]) * m[20];
    ++Mts.nIter;
}

void OrvekCycleCalcTwoStageTransEvi::CalcIntermDischarge(TkemPackResults& R, double& h, double& T, double TSucK) {
    const TRefrigerantWrapper& refrig = Refrig();
    const double pIt = R.pSucIT > 100.0 ? R.pSucIT : R.pSuc;
    const double v = refrig.VTP(TSucK, pIt, Vapour, NoGuess);
    const double hSuc = refrig.HTV(TSucK, v, Vapour);
    TCompressorPerformance& perf = R.PackPerfIt;
    if (perf.VDisp == 0.0 || perf.WComp == 0.0 || perf.mDotComp == 0.0) {
        // The IT pack is off.
        perf.EtaVol = perf.EtaIs = perf.fQ = 0.0;
        h = hSuc;
        T = TSucK;
        return;
    }
    const double s = refrig.STV(TSucK, v, Vapour);
    perf.fQ = perf.QComp / perf.WComp * 100.0;
    perf.EtaVol = perf.mDotComp * v / perf.VDisp;
    double t2s = 0.0;
    double v2s = 0.0;
    refrig.TVSP(s, R.pDisc, t2s, v2s, Vapour, NoGuess, NoGuess);
    const double h2s = refrig.HTV(t2s, v2s, Vapour);
    perf.EtaIs = (h2s - hSuc) * perf.mDotComp / perf.WComp;
    h = hSuc + (1.0 - perf.fQ / 100.0) * perf.WComp / perf.mDotComp;
    T = two_stage::TemperatureFromHP(refrig, h, R.pDisc, Vapour, T);
}

double OrvekCycleCalcTwoStageTransEvi::EconLiquidEnthalpy(double J) const {
    const auto& H = FPoints.H;
    const double hMin = Refrig().HTP(FPoints.T[16], FPoints.P[6], Liquid, NoGuess);
    if (J >= 1.0 - 1e-5) {
        // No injection flow: the economiser carries nothing and cools nothing.
        return H[5];
    }
    if (J <= 0.0) return hMin;
    return std::max(hMin, H[5] - (1.0 - J) / J * (H[17] - H[16]));
}

void OrvekCycleCalcTwoStageTransEvi::CalcLtDesuperheat(double& T, double& h, double P, double TIn, double DT) const {
    const TRefrigerantWrapper& refrig = Refrig();
    T = TIn;
    h = FPoints.H[29];
    if (refrig.PCK() >= P && DT > 0.1) {
        T = std::max(TIn - DT, refrig.TDewP(P, NoGuess));
        h = refrig.HTP(T, P, Vapour, NoGuess);
    }
}

} // namespace glacimo
