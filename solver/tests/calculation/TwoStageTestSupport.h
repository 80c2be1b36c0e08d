#pragma once
//! Shared set-up and checks of the two-stage cycle tests: packs of catalogue
//! compressors, operating points from the injection systems' high-pressure
//! control law, and the balances every solved point must close.

#include "CycleTestSupport.h"
#include "../base/ErrorMessage.h"

#include "base/HeatRecovery.h"
#include "base/Sentinels.h"
#include "base/PackResults.h"
#include "calculation/cycles/TwoStageStates.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace glacimo::test {

//! A pack of the named catalogue products (main list, then IT list).
inline std::unique_ptr<TkemCompressorPackModel> CataloguePack(const TCatalogue& catalogue,
                                                              const std::vector<std::string>& names,
                                                              const std::vector<std::string>& itNames = {})
{
    auto pack = std::make_unique<TkemCompressorPackModel>();
    for (const std::string& name : names)
        pack->AddCompressor(catalogue.Compressor(name));
    for (const std::string& name : itNames)
        pack->AddParallelCompressor(catalogue.Compressor(name));
    pack->UpdateRefrigerant();
    return pack;
}

//! Gas-cooler outlet temperature and pressure that the injection systems'
//! high-pressure control sets at an ambient temperature (full load).
struct TGasCoolerPoint {
    double TgoK;
    double pgcPa;
};

inline TGasCoolerPoint ControlLawPoint(const TRefrigerantWrapper& r744, double TAmbK, double TeK)
{
    // p = -63034089.5 Pa + 233330 Pa/K T_go, subcritical up to 20 °C, transcritical from 27 °C.
    static constexpr TTransPolyParams InjectionLaw = {-63034089.5, 233330.0, 0, 0, 0, 0, 0};
    const TkemHeatRecovery hr;
    TDunmereTavrinOptimumCopCalc law(&r744);
    law.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, TeK, 1e7, InjectionLaw);
    const double TgoK = law.TgoFromGasCooler(TAmbK + 3.0, TAmbK, 1.0);
    return {TgoK, law.CalcGasCoolerPressure(TgoK)};
}

//! A point with enthalpy and pressure has a temperature, and it lies within
//! 1 mK of the temperature from H and P on the branch where the point lies.
inline void ExpectOneR744State(const TRefrigerantWrapper& r744, const TkemPackResults& R, int n)
{
    const double H = R.H[n];
    const double T = R.T[n];
    const double P = R.P[n];
    if (H < -1e99 || P < -1e99)
        return;
    SCOPED_TRACE(testing::Message() << "point " << n << ": H " << H << ", T " << T << ", P " << P);
    // A point with enthalpy and pressure carries its temperature.
    ASSERT_GT(T, -1e99);
    // Points on the liquid side of the cycle (above the critical pressure the
    // branch picks the root).
    const bool liquid = n == 5 || n == 6 || n == 8 || n == 11 || n == 24;
    const double TfromHP = two_stage::TemperatureFromHP(r744, H, P, liquid ? 0 : 1);
    EXPECT_NEAR(TfromHP, T, 1e-3);
}

//! Ambients of the operating grids, °C: every 5 K, every 10 K under the
//! sanitizers.
inline std::vector<double> GridAmbients()
{
#if defined(__SANITIZE_ADDRESS__)
    return {0.0, 10.0, 20.0, 30.0, 40.0};
#else
    return {0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0};
#endif
}

//! Scale of the balances: MT compressor flow times its discharge enthalpy. Units: W.
inline double BalanceScale(const TkemPackResults& R)
{
    return std::fabs(R.mDot[1] * R.H[1]);
}

//! Heat into the two-stage system (compressor power less shell heat, the
//! evaporators and suction lines) against the heat out (gas cooler with heat
//! recovery, LT desuperheater), relative to m_mt H1.
inline double EnergyImbalance(const TkemPackResults& mt, const TkemPackResults& lt)
{
    const auto& H = mt.H;
    const auto& m = mt.mDot;
    const auto shaft = [](const TCompressorPerformance& p) { return p.WComp * (1.0 - p.fQ / 100.0); };
    double in = shaft(mt.PackPerf) + m[12] * (H[14] - H[12]) + m[25] * (H[35] - H[25]);
    if (m[20] != 0.0)
        in += shaft(mt.PackPerfIt) + m[20] * (H[22] - H[20]);
    if (lt.PackPerf.mDotComp != 0.0 && m[25] != 0.0)
        in += shaft(lt.PackPerf);
    const double out = m[3] * (H[3] - H[5]) + m[30] * (H[29] - H[30]);
    return std::fabs(in - out) / BalanceScale(mt);
}

//! The receiver (points 7, 8, 9) closes its mass and energy balances to 1e-9
//! of m_mt H1.
inline void ExpectReceiverCloses(const TkemPackResults& R, double scale)
{
    EXPECT_NEAR(R.mDot[7], R.mDot[8] + R.mDot[9], 1e-9 * std::fabs(R.mDot[1]));
    EXPECT_NEAR(R.mDot[7] * R.H[7], R.mDot[8] * R.H[8] + R.mDot[9] * R.H[9], 1e-9 * scale);
}

//! The flows reaching the MT suction (LT discharge, MT evaporators, flash
//! gas, liquid injection) against the compressors' suction flow.
inline double SuctionFlowMismatch(const TkemPackResults& R)
{
    const double reaching = R.mDot[30] + R.mDot[14] + R.mDot[10] + R.mDot[15];
    return std::fabs(reaching - R.PackPerf.mDotSuc) / R.PackPerf.mDotSuc;
}

} // namespace glacimo::test
