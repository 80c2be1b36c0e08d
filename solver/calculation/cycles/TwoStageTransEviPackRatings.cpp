//! Pack ratings of the two-stage injection cycle: the main compressors of a
//! pack at their set capacities, the IT (AC) compressors, and the share-out
//! of the AC flow over the IT compressors.

#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "base/UnitConversions.h"
#include "calculation/cycles/CompressorShareOut.h"
#include "calculation/cycles/TwoStageTransEviErrors.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

namespace glacimo {

namespace {

//! Capacity entries at or below this are off. Units: %.
constexpr double OffCapacity = 0.001;
//! A rating that lowers the injection pressure by more than this sets the
//! pack's highest injection pressure. Units: Pa.
constexpr double InjectionLimitDropPa = 50000.0;
//! The IT compressors cycle on and off when their least capacity moves more
//! than this share above the AC flow; the AC stage is short of its load when
//! they move less than this share below it.
constexpr double AcFlowTolerance = 0.01;
//! Supply voltage of the share-out ratings. Units: V.
constexpr double ShareOutVoltage = 400.0;

//! A rating outside the envelope: no displacement, and the point flagged.
bool FailedEnvelope(const TkemCompressorModel& comp)
{
    return comp.Perf().VDisp <= 0.0 && comp.CompressorPoly().OutsideEnvelope();
}

//! A rating that gave the compressor a displacement. One that refused the
//! point without placing it outside the envelope (pressures out of order: a
//! discharge pressure not above the suction pressure at a cold ambient)
//! moves nothing and draws no power: its results are the refusal's marks,
//! not figures to add to the pack's.
bool Rated(const TkemCompressorModel& comp)
{
    return comp.Perf().VDisp > 0.0;
}

//! Clears the partial sums of a pack before it reports a failed envelope.
[[noreturn]] void EnvelopeFailed(TCompressorPerformance& perf, double& packCap)
{
    InitCompressorPerformance(perf);
    packCap = 0.0;
    throw evi::EEnvelopeError();
}

double& Entry(TkemCapCombination& caps, int i)
{
    if (static_cast<std::size_t>(i) >= caps.size())
        caps.resize(static_cast<std::size_t>(i) + 1, 0.0);
    return caps[static_cast<std::size_t>(i)];
}

//! Every IT compressor of the pack at its full capacity.
void SetFullCapacities(TkemCompressorPackModel& pack, TkemPackResults& R)
{
    for (int i = 0; i < pack.NCompModels_it(); ++i)
        Entry(R.CompCap_it, i) = pack.GetCompressor_it(i).MaxCapacity();
}

template <class T>
void Store(std::vector<T>& values, int i, T value)
{
    if (static_cast<std::size_t>(i) >= values.size())
        values.resize(static_cast<std::size_t>(i) + 1, T{});
    values[static_cast<std::size_t>(i)] = value;
}

} // namespace

bool OrvekCycleCalcTwoStageTransEvi::RateCompressor(TkemCompressorPackModel& pack, int i, const TkemPackResults& R,
                                                    double Cap, double TandemCap, double TInjK, double& pInjPa,
                                                    double& DTsh)
{
    TkemCompressorModel& comp = pack.GetCompressor(i);
    if (pack.Transcritical()) {
        comp.CompEfficiency(R.pSuc, R.pDisc, pInjPa, TInjK, Cap, TandemCap, R.Volt, DTsh);
    } else {
        comp.CompEfficiency(KelvinToCelsius(R.TeK), KelvinToCelsius(R.TcCalc), DTsh, R.DTsc, Cap, TandemCap, R.Volt);
    }
    return FailedEnvelope(comp);
}

void OrvekCycleCalcTwoStageTransEvi::CalcPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R,
                                                         double TInjK, double& DTsh, bool DisplacementShares)
{
    InitCompressorPerformance(R.PackPerf);
    R.PackCompCap = 0.0;
    double sumVmax = 0.0;
    const double DTsh0 = DTsh;
    const bool fixedReceiver = FMtInjType == TVapourInjection::Flash && !FFloatReceiverPressure;
    for (int i = 0; i < pack.NCompModels(); ++i) {
        TkemCompressorModel& comp = pack.GetCompressor(i);
        const double maxCap = comp.MaxCapacity();
        double pInj = R.pInj;
        if (R.DTshMax > 1.0 && R.DTshMax < DTsh)
            DTsh = R.DTshMax;
        double vMax = 0.0;
        if (DisplacementShares) {
            if (RateCompressor(pack, i, R, maxCap, 100.0, TInjK, pInj, DTsh))
                EnvelopeFailed(R.PackPerf, R.PackCompCap);
            vMax = comp.Perf().VDisp;
            sumVmax += vMax;
            if (fixedReceiver)
                pInj = R.pInj;
        }
        double& cap = Entry(R.CompCap, i);
        if (cap <= OffCapacity) {
            cap = 0.0;
            continue;
        }
        const bool failed = RateCompressor(pack, i, R, cap, 0.0, TInjK, pInj, DTsh);
        if (DTsh < DTsh0)
            R.DTshMax = DTsh;
        if (pInj < R.pInj - InjectionLimitDropPa)
            R.pInjPaMax = pInj;
        Store(R.CompStatus, i, comp.CompressorPoly().LatestStatusCode());
        Store(R.CompSpeed, i, comp.Speed());
        if (DisplacementShares) {
            cap = vMax != 0.0 ? comp.Perf().VDisp / vMax * 100.0 : 0.0;
            R.PackCompCap += comp.Perf().VDisp;
        } else {
            R.PackCompCap += cap;
        }
        if (failed)
            EnvelopeFailed(R.PackPerf, R.PackCompCap);
        if (Rated(comp))
            R.PackPerf = AddCompressorPerformance(R.PackPerf, comp.Perf());
    }
    if (DisplacementShares && sumVmax != 0.0) {
        R.PackCompCap = R.PackCompCap / sumVmax * 100.0;
    } else {
        R.PackCompCap = pack.NCompressors() == 0 ? 0.0 : R.PackCompCap / pack.NCompressors();
    }
    if (R.PackPerf.VDisp <= 0.0)
        throw evi::ECapTooLow();
}

void OrvekCycleCalcTwoStageTransEvi::CalcIntermPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R,
                                                               double& DTsh)
{
    InitCompressorPerformance(R.PackPerfIt);
    R.PackCompCap_it = 0.0;
    const double TeIt = KelvinToCelsius(Refrig().TDewP(R.pSucIT, NoGuess));
    const double TcIt = PaToBar(R.pDisc); // transcritical ratings by temperature take the pressure in bar
    for (int i = 0; i < pack.NCompModels_it(); ++i) {
        TkemCompressorModel& comp = pack.GetCompressor_it(i);
        double& cap = Entry(R.CompCap_it, i);
        if (cap <= OffCapacity) {
            cap = 0.0;
        } else {
            double vMax = 0.0;
            const bool convert = FConvSpeedCap && comp.MaxCapacity() < 100.0;
            if (convert) {
                comp.CompEfficiency(TeIt, TcIt, DTsh, 0.0, comp.MaxCapacity(), 0.0, R.Volt);
                if (FailedEnvelope(comp))
                    EnvelopeFailed(R.PackPerfIt, R.PackCompCap_it);
                vMax = comp.Perf().VDisp;
            }
            comp.CompEfficiency(TeIt, TcIt, DTsh, 0.0, cap, 0.0, R.Volt);
            Store(R.CompStatus_it, i, comp.CompressorPoly().LatestStatusCode());
            Store(R.CompSpeed_it, i, comp.Speed());
            if (FailedEnvelope(comp))
                EnvelopeFailed(R.PackPerfIt, R.PackCompCap_it);
            if (convert && vMax != 0.0)
                cap = comp.Perf().VDisp / vMax * 100.0;
            if (Rated(comp))
                R.PackPerfIt = AddCompressorPerformance(R.PackPerfIt, comp.Perf());
        }
        R.PackCompCap_it += cap;
    }
    if (pack.NCompModels_it() > 0) {
        // Divided by the number of models, a tandem model counting once.
        R.PackCompCap_it /= pack.NCompModels_it();
        if (R.PackPerfIt.VDisp <= 0.0)
            throw evi::ECapTooLow();
    }
}

void OrvekCycleCalcTwoStageTransEvi::SetIntermStagePackCapacities(double& VRest, double DTshTotIT, double pItDisc,
                                                                  double pItSuc)
{
    double DTsh = DTshTotIT;
    double pInj = 0.0;
    const TShareOutRating rate = [&](TkemCompressorModel& comp, double Cap) {
        comp.CompEfficiency(pItSuc, pItDisc, pInj, 0.0, Cap, 0.0, ShareOutVoltage, DTsh);
    };
    ShareOutSuctionVolume(ShareOutList(*FPackModel, true), Mts.CompCap_it, VRest, rate, TShareOutSearch::Brent);
}

void OrvekCycleCalcTwoStageTransEvi::ServeAcLoad(double mAcKgS, double vItM3Kg, double& DTshIt)
{
    TkemCompressorPackModel& pack = *FPackModel;
    TkemPackResults& R = Mts;
    // The share-out reads each compressor's volume flow from its last
    // rating: every one is rated at full capacity at this point's pressures.
    // Full capacity may lie outside the envelope where a lower one does not:
    // only the rating at the capacities shared out decides.
    SetFullCapacities(pack, R);
    try {
        CalcIntermPackPerformance(pack, R, DTshIt);
    } catch (const evi::EEnvelopeError&) {
    } catch (const evi::ECapTooLow&) {
    }
    double vRest = mAcKgS * vItM3Kg;
    SetIntermStagePackCapacities(vRest, DTshIt, R.pDisc, R.pSucIT > 100.0 ? R.pSucIT : R.pSuc);
    // Flow and power are those of the capacities the stage reports. Where
    // the compressors cannot run at those (a low speed outside the envelope
    // at a low pressure ratio), they run at full capacity part of the time if
    // they can.
    try {
        CalcIntermPackPerformance(pack, R, DTshIt);
    } catch (const evi::EEnvelopeError&) {
        SetFullCapacities(pack, R);
        CalcIntermPackPerformance(pack, R, DTshIt);
    } catch (const evi::ECapTooLow&) {
        SetFullCapacities(pack, R);
        CalcIntermPackPerformance(pack, R, DTshIt);
    }
    const double mRunning = R.PackPerfIt.mDotComp;
    R.ItDuty = 1.0;
    if (mRunning > mAcKgS * (1.0 + AcFlowTolerance)) {
        // Even the least capacity moves more than the AC load: the
        // compressors run that part of the time, and their flows, power and
        // capacities are the time average.
        R.ItDuty = mAcKgS / mRunning;
        R.PackPerfIt = RunningShareOf(R.PackPerfIt, R.ItDuty);
        for (double& cap : R.CompCap_it)
            cap *= R.ItDuty;
        R.PackCompCap_it *= R.ItDuty;
        FAcWarnings.Include(wItPackOnOff);
    } else if (mRunning < mAcKgS * (1.0 - AcFlowTolerance)) {
        FAcWarnings.Include(wParallelCap);
    }
}

} // namespace glacimo
