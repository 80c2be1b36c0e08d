//! Ratings of the condensing-unit cycle's packs: the MT units by ambient
//! (their own gas cooler), the LT units at the MT evaporating temperature.

#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include "base/UnitConversions.h"
#include "calculation/cycles/CondUnitErrors.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

// Combined capacity, in percent, at or below which a model counts as switched off and is not
// rated.
constexpr double OffCapacity = 0.001;
double& Entry(TkemCapCombination& caps, std::size_t i)
{
    if (i >= caps.size())
        caps.resize(i + 1, 0.0);
    return caps[i];
}

template <class T>
void Store(std::vector<T>& values, std::size_t i, T value)
{
    if (i >= values.size())
        values.resize(i + 1, T{});
    values[i] = value;
}

bool OutsideEnvelope(const TkemCompressorModel& comp)
{
    return comp.CompressorPoly().OutsideEnvelope();
}

} // namespace

// DTsh goes in as the superheat asked and comes back as the one rated, which may be lower; both
// pack methods detect a limit by comparing it with their starting value.
void TCycleCalcTwoStageTransCondUnit::RateUnit(TkemCompressorPackModel& pack, int i, const TkemPackResults& R,
                                               double Cap, double TandemCap, double& DTsh)
{
    TkemCompressorModel& comp = pack.GetCompressor(i);
    const auto rate = [&](double& superheat) {
        if (pack.Transcritical()) {
            // A unit with its own gas cooler: the ambient in the place of the
            // condensing temperature.
            comp.CompEfficiency(KelvinToCelsius(R.TeK), KelvinToCelsius(R.TAmbCalc), superheat, R.DTsc, Cap, TandemCap,
                                R.Volt);
        } else {
            comp.CompEfficiencyCU(R.TeK, R.TcCalc, R.TdSatCalc, R.TAmbCalc, superheat, R.DTsc, Cap, TandemCap, R.Volt);
        }
    };
    // A superheat above the highest the unit admits is rated at that one.
    FSuperheatAdmitted.Rate(comp, rate, DTsh);
}

// Rates each running model at its entry in R.CompCap and sums the ratings in R.PackPerf. Pressures
// are not averaged: those of the last running model stay in R. R is filled as the loop goes, so an
// exception leaves it partly written.
void TCycleCalcTwoStageTransCondUnit::CalcPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R,
                                                          double& DTgo, double& DTsh)
{
    InitCompressorPerformance(R.PackPerf);
    R.PackCompCap = 0.0;
    double VdFull = 0.0;
    const double DTsh0 = DTsh;
    for (int i = 0; i < pack.NCompModels(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = pack.GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        // A limit found on one model binds those after it: asked for 20 K, a model admitting 12 K
        // sets DTshMax to 12, and later models start from 12. Earlier ratings are not repeated. A
        // DTshMax of 1 K or less counts as no limit.
        if (R.DTshMax > 1.0 && DTsh > R.DTshMax)
            DTsh = R.DTshMax;
        double Vd100 = 0.0;
        // The full-capacity rating comes before the off test so that idle models count in VdFull
        // too. It must also precede the rating at the set capacity, whose comp.Perf() is what the
        // lines below read.
        if (FConvSpeedCap) {
            RateUnit(pack, i, R, comp.MaxCapacity(), 100.0, DTsh);
            Vd100 = comp.Perf().VDisp;
            if (Vd100 <= 0.0 && OutsideEnvelope(comp))
                throw cond_unit::EEnvelopeError();
            VdFull += Vd100;
        }
        double& cap = Entry(R.CompCap, u);
        const double tandemCap = tandem ? Entry(R.CompCap, u + 1) : 0.0;
        // The sum is tested, so a tandem with just its second unit running is still rated.
        if (cap + tandemCap <= OffCapacity) {
            cap = 0.0;
            continue;
        }
        RateUnit(pack, i, R, cap, tandemCap, DTsh);
        if (DTsh < DTsh0)
            R.DTshMax = DTsh;
        const int status = comp.CompressorPoly().LatestStatusCode();
        Store(R.CompStatus, u, status);
        if (tandem)
            Store(R.CompStatus, u + 1, status);
        Store(R.CompSpeed, u, comp.Speed());
        Store(R.FanSpeed, u, comp.SpeedFan());
        if (FConvSpeedCap) {
            // Turns the set capacity into a share of swept volume: 30 against 40 at full capacity
            // gives 75 %. The pack sum meanwhile collects volumes, not percentages.
            cap = Vd100 != 0.0 ? comp.Perf().VDisp / Vd100 * 100.0 : 0.0;
            R.PackCompCap += comp.Perf().VDisp;
        } else {
            R.PackCompCap += cap + tandemCap;
        }
        if (comp.Perf().WComp <= 1e-10 && OutsideEnvelope(comp))
            throw cond_unit::EEnvelopeError();
        R.PackPerf = AddCompressorPerformance(R.PackPerf, comp.Perf());
        // The unit's own injection and discharge pressures; its discharge and
        // liquid temperatures come from the cycle's states.
        R.pInj = comp.PInj();
        R.pDisc = comp.PDisc();
        if (pack.Transcritical()) {
            // The outlet temperature is taken over directly, and DTgo gets -1 in place of a
            // temperature difference.
            R.TdSatCalc = comp.Tgo();
            DTgo = -1.0;
        } else {
            DTgo = comp.Tgo() - R.TcCalc;
        }
    }
    // Weighs models by size: with 40 and 60 swept at full capacity, the first at half and the
    // second off, the pack runs at 20 / 100 = 20 %, where a plain average would give 25 %.
    if (FConvSpeedCap && VdFull != 0.0) {
        R.PackCompCap = R.PackCompCap / VdFull * 100.0;
    } else {
        R.PackCompCap = pack.NCompressors() == 0 ? 0.0 : R.PackCompCap / pack.NCompressors();
    }
    if (R.PackPerf.mDotComp <= 1e-10)
        throw cond_unit::ECapTooLow("ECapTooLow");
}

// Overwrites R.CompCap with each model's highest or lowest capacity and rates every model, with no
// off test. The injection and discharge pressures in R stay as they were, and DTgo is written only
// for a pack that is not transcritical.
void TCycleCalcTwoStageTransCondUnit::CalcPackAtFixedCap(TkemCompressorPackModel& pack, TkemPackResults& R,
                                                         double& DTgo, double& DTsh, TFixedCapacity which)
{
    InitCompressorPerformance(R.PackPerf);
    R.PackCompCap = 0.0;
    const double DTsh0 = DTsh;
    const bool atMax = which == TFixedCapacity::Max;
    for (int i = 0; i < pack.NCompModels(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = pack.GetCompressor(i);
        double& cap = Entry(R.CompCap, u);
        cap = atMax ? comp.MaxCapacity() : comp.MinCapacity();
        if (R.DTshMax > 1.0 && DTsh > R.DTshMax)
            DTsh = R.DTshMax;
        RateUnit(pack, i, R, cap, atMax ? 100.0 : 0.0, DTsh);
        if (DTsh < DTsh0)
            R.DTshMax = DTsh;
        Store(R.CompStatus, u, comp.CompressorPoly().LatestStatusCode());
        Store(R.CompSpeed, u, comp.Speed());
        if (comp.Perf().VDisp <= 0.0 && OutsideEnvelope(comp))
            throw cond_unit::EEnvelopeError();
        R.PackPerf = AddCompressorPerformance(R.PackPerf, comp.Perf());
        R.PackCompCap += cap;
        if (!pack.Transcritical())
            DTgo = comp.Tgo() - R.TcCalc;
    }
    // The floor of 1 avoids a division by zero for a pack without compressors.
    R.PackCompCap /= std::max(1, pack.NCompressors());
    if (R.PackPerf.VDisp <= 0.0)
        throw cond_unit::ECapTooLow("CapTooLow");
}

} // namespace glacimo
