#pragma once
//! The booster cycle's MT pack on catalogue compressors, the arguments of one
//! of its points, and the balances and state checks its results must meet.

#include "CycleTestSupport.h"

#include "base/PackTypes.h"
#include "base/Sentinels.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace glacimo::test {

//! Arguments of one booster point, in the units of CalcCycle.
struct TBoosterPoint {
    double Te = -10.0;
    double DTsh = 10.0;
    double DTshNonUse = 0.0;
    double QeAC = 0.0;
    double TeAC = 5.0;
    double DTshIT = 5.0;
    double DTshNonUseIT = 5.0;
    double Pgc = 90.0;
    double Tgo = 35.0;
    double TInterm = 0.0;
    double EtaT = 0.0;
    double Volt = 400.0;
    double QSc = 0.0;
    double hDiscLT = 460e3;
    double hLtEvOut = 435e3;
    double QeLT = 0.0;
    double TDiscMax = 150.0;
    TkemCapCombination Cap{100.0};
    double TEndHR = -273.15;
    TIntermediateLoad IntermLoad = TIntermediateLoad::None;
    bool ConvSpeedCap = false;
};

inline TWarnings Calc(OrvekCycleCalcTranscriticalGbp& c, const TBoosterPoint& p)
{
    return c.CalcCycle(p.Te, p.DTsh, p.DTshNonUse, p.QeAC, p.TeAC, p.DTshIT, p.DTshNonUseIT, 0.0, p.Pgc, p.Tgo,
                       p.TInterm, p.EtaT, p.Volt, p.QSc, p.hDiscLT, p.hLtEvOut, p.QeLT, p.TDiscMax, p.Cap, p.TEndHR,
                       p.IntermLoad, p.ConvSpeedCap);
}

//! A pack of the named main and intermediate compressors.
inline std::unique_ptr<TkemCompressorPackModel> BoosterPack(const TCatalogue& cat, const std::vector<std::string>& main,
                                                            const std::vector<std::string>& parallel)
{
    auto pack = std::make_unique<TkemCompressorPackModel>();
    for (const std::string& n : main)
        pack->AddCompressor(cat.Compressor(n));
    for (const std::string& n : parallel)
        pack->AddParallelCompressor(cat.Compressor(n));
    return pack;
}

//! Residuals of the receiver, suction-mixing and overall balances, each
//! relative to the gas-cooler flow times the mixed discharge enthalpy.
struct TBoosterBalances {
    double receiverEnergy = 0.0;
    double receiverMass = 0.0;
    double suction = 0.0;
    double overall = 0.0;
};

inline TBoosterBalances Balances(const OrvekCycleCalcTranscriticalGbp& c, const TBoosterPoint& p,
                                 TIntermediateLoad ranLoad)
{
    const auto& H = c.H();
    const auto& m = c.mDot();
    const double mGc = c.mDotCond();
    const double scale = std::fabs(mGc * H[15]);
    const double mPC = c.mDotPC();
    const double mAC = c.mDotAC();
    const double mLT = m[18];
    const double mInj = m[21];
    const double mMTevap = m[6];
    TBoosterBalances b;
    b.receiverEnergy = (mGc * H[9] - (c.mDotEvap() * H[10] + (c.mDotBP() + mPC) * H[11])) / scale;
    b.receiverMass = (mGc - c.mDotEvap() - c.mDotBP() - mPC) * H[15] / scale;
    b.suction =
        (c.Perf().mDotComp * H[22] - (c.mDotBP() * H[12] + mMTevap * H[8] + mLT * H[19] + mInj * H[21])) / scale;
    double rhs = (c.Perf().WComp - c.Perf().QComp) + (c.Perf_it().WComp - c.Perf_it().QComp) + (H[8] - H[6]) * mMTevap +
                 (H[19] - H[18]) * mLT - p.QSc;
    if (ranLoad == TIntermediateLoad::AC)
        rhs += (H[23] - H[24]) * mAC;
    if (ranLoad == TIntermediateLoad::Parallel)
        rhs += (H[23] - H[11]) * mPC;
    b.overall = (mGc * (H[15] - H[3]) - rhs) / scale;
    return b;
}

//! Temperature of R744 at (h, p), saturated between the bubble and dew
//! enthalpies. Units: J/kg, Pa, K.
inline double TemperatureOf(const TRefrigerantWrapper& R, double h, double p)
{
    unsigned char root = 1;
    if (p < R.PCK()) {
        const double hb = R.HBubP(p, -1, -1);
        const double hd = R.HDewP(p, -1, -1);
        if (h >= hb - 1e-9 * std::fabs(hb) && h <= hd + 1e-9 * std::fabs(hd))
            return R.TDewP(p, -1);
        root = h < hb ? 0 : 1;
    } else {
        root = h < R.HCK() ? 0 : 1;
    }
    double T = 0.0;
    double v = 0.0;
    R.TVHP(h, p, T, v, root, -1, -1);
    return T;
}

} // namespace glacimo::test
