/*
 * Turns property requests into numbered operations of the external library and converts the
 * answers to K, Pa, m³/kg, J/kg and J/(kg K). A single-phase request goes to Flash, often by way
 * of FlashBranch, or to FlashPhase when a phase is forced; a saturation request goes through
 * Saturation. These unpack the output array FxOut into members, and the property functions then
 * pick the member they need, so results are shared state even though the methods are const. With
 * CheckVals set, a request that matches the stored state is answered without a library call. A
 * failed call shows up as NotDefValue.
 */
#include "refrigerants/refprop/RefProp.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

// The model's operations on the external property library: flashes,
// saturation states and transport, with unit conversion (M = RMOL g/mol:
// kPa, mol/L, J/mol at the library) and the caches of the last results.

namespace glacimo {

namespace {

constexpr double kSame = 1e-8;

bool Same(double a, double b)
{
    return std::fabs(a - b) < kSame;
}

} // namespace

// ---- Calls and caches

void TRefProp::StoreFlashState() const
{
    const double M = FRMOL;
    FT = FxOut[0];
    FP = FxOut[1] * 1000.0;
    // Molar volume in L/mol divided by M in g/mol gives m³/kg: 5 L/mol at M = 100 is 0.05.
    // Energies are divided by M in kg/mol, so 40000 J/mol becomes 400000 J/kg.
    FV = FxOut[3] / M;
    FH = FxOut[5] / (M / 1000.0);
    FS = FxOut[6] / (M / 1000.0);
    FCv = FxOut[7] / (M / 1000.0);
    FCp = FxOut[8] / (M / 1000.0);
    Fw = FxOut[9];
    Fq = FxOut[10];
}

bool TRefProp::Flash(TOp op, double a, double b) const
{
    if (CheckVals) {
        bool hit = false;
        // A hit needs both inputs of this operation to match the stored state, whichever operation
        // produced it; StoreFlashState keeps T, P, V, H and S together for that.
        switch (op) {
        case TOp::FlashTP: hit = Same(a, FT) && Same(b, FP); break;
        case TOp::FlashTD: hit = Same(a, FT) && Same(b, FV); break;
        case TOp::FlashPH: hit = Same(a, FP) && Same(b, FH); break;
        case TOp::FlashPS: hit = Same(a, FP) && Same(b, FS); break;
        default: break;
        }
        if (hit) {
            return true;
        }
    }
    const double M = FRMOL;
    std::vector<double> inputs;
    switch (op) {
    case TOp::FlashTP: inputs = {a, b / 1000.0}; break;
    // The reverse of the conversion in StoreFlashState, but as a density: 0.05 m³/kg at M = 100 is
    // 5 L/mol and goes in as 0.2 mol/L.
    case TOp::FlashTD: inputs = {a, 1.0 / (b * M)}; break;
    case TOp::FlashPH:
    case TOp::FlashPS: inputs = {a / 1000.0, b * M / 1000.0}; break;
    default: return false;
    }
    if (!Operation(op, inputs)) {
        return false;
    }
    StoreFlashState();
    const int n = FNumComponents;
    for (int k = 0; k < n; ++k) {
        // FxOut is laid out in blocks of n + 15 values, with the fractions from offset 15 on. The
        // liquid block starts at n + 15 and the vapour block at 2n + 30, hence n + 30 and 2n + 45;
        // for three components that is 33 and 51.
        FLiquidComposition[k] = FxOut[n + 30 + k];
        FVapourComposition[k] = FxOut[2 * n + 45 + k];
    }
    return true;
}

bool TRefProp::FlashPhase(double T, double P, int phase, double VGuess) const
{
    if (CheckVals && Same(T, FT) && Same(P, FP)) {
        return true;
    }
    const int n = FNumComponents;
    std::vector<double> xIn{static_cast<double>(static_cast<int>(TOp::FlashTPPhase)), T, P / 1000.0};
    for (int k = 0; k < n; ++k) {
        xIn.push_back(FConcentrations[k]);
    }
    xIn.push_back(phase);
    // A flag and a starting density close the input. Without a guess both are zero, so the input
    // keeps its length.
    if (VGuess > 0.0) {
        xIn.push_back(1.0);
        xIn.push_back(1.0 / (VGuess * FRMOL));
    } else {
        xIn.push_back(0.0);
        xIn.push_back(0.0);
    }
    // n + 6 counts the values just gathered: operation, T, P, n fractions, phase, flag and
    // density, which makes 9 for three components.
    if (Call(0, xIn, n + 6) != 0) {
        return false;
    }
    StoreFlashState();
    return true;
}

bool TRefProp::Saturation(TOp op, double value, bool dew) const
{
    if (CheckVals) {
        // The comparison uses the side that was asked for. For a blend the bubble and dew points
        // at one temperature have different pressures, so a match on the other side would return
        // the wrong state.
        const double cached = op == TOp::SatT ? (dew ? FTDew : FTBub) : (dew ? FPDew : FPBub);
        if (Same(value, cached)) {
            return true;
        }
    }
    if (!Operation(op, {op == TOp::SatT ? value : value / 1000.0})) {
        return false;
    }
    const int n = FNumComponents;
    const double M = FRMOL;
    // The bubble and dew blocks start at 18 and 36 for three components. Both are stored whichever
    // side was asked for, and MuBubT and CondBubT rely on that.
    const std::size_t b = static_cast<std::size_t>(n + 15);
    const std::size_t d = static_cast<std::size_t>(2 * n + 30);
    FTBub = FxOut[b];
    FPBub = FxOut[b + 1] * 1000.0;
    FVBub = FxOut[b + 3] / M;
    FHBub = FxOut[b + 5] / (M / 1000.0);
    FSBub = FxOut[b + 6] / (M / 1000.0);
    FTDew = FxOut[d];
    FPDew = FxOut[d + 1] * 1000.0;
    FVDew = FxOut[d + 3] / M;
    FHDew = FxOut[d + 5] / (M / 1000.0);
    FSDew = FxOut[d + 6] / (M / 1000.0);
    return true;
}

bool TRefProp::Transport(double T, double V) const
{
    if (!Operation(TOp::Transport, {T, 1.0 / (V * FRMOL)})) {
        return false;
    }
    FVis = FxOut[0] / 1e6;
    FCond = FxOut[1];
    return true;
}

// ---- Composition

TConcentrationVector TRefProp::ConcentrationsWeight() const
{
    TConcentrationVector w{};
    const int n = FNumComponents;
    const bool ok = Operation(TOp::MoleToMass, {});
    for (int k = 0; k < n; ++k) {
        // A failed conversion marks all n entries, so a caller does not get a mix of valid and
        // undefined shares.
        w[k] = ok ? FxOut[k] : NotDefValue;
    }
    return w;
}

// ---- Saturation

double TRefProp::PDewT(double T) const
{
    return Saturation(TOp::SatT, T, true) ? FPDew : NotDefValue;
}

double TRefProp::DPDewDT(double T) const
{
    // Besides testing for failure, this call brings FVDew to the temperature T, which the next
    // operation takes as input.
    if (!(PDewT(T) > 0.0)) {
        return NotDefValue;
    }
    // The slope along the dew line: the dew state's molar volume.
    if (!Operation(TOp::DPDT, {T, FVDew * FRMOL})) {
        return NotDefValue;
    }
    return FxOut[0] * 1000.0;
}

double TRefProp::PBubT(double T) const
{
    return Saturation(TOp::SatT, T, false) ? FPBub : NotDefValue;
}

double TRefProp::VBubT(double T) const
{
    return Saturation(TOp::SatT, T, false) ? FVBub : NotDefValue;
}

double TRefProp::TDewP(double P, double) const
{
    return Saturation(TOp::SatP, P, true) ? FTDew : NotDefValue;
}

double TRefProp::TBubP(double P, double) const
{
    return Saturation(TOp::SatP, P, false) ? FTBub : NotDefValue;
}

double TRefProp::VDewT(double T, double) const
{
    return Saturation(TOp::SatT, T, true) ? FVDew : NotDefValue;
}
double TRefProp::HDewT(double T, double) const
{
    return Saturation(TOp::SatT, T, true) ? FHDew : NotDefValue;
}
double TRefProp::SDewT(double T, double) const
{
    return Saturation(TOp::SatT, T, true) ? FSDew : NotDefValue;
}
double TRefProp::VDewP(double P, double, double) const
{
    return Saturation(TOp::SatP, P, true) ? FVDew : NotDefValue;
}
double TRefProp::HDewP(double P, double, double) const
{
    return Saturation(TOp::SatP, P, true) ? FHDew : NotDefValue;
}
double TRefProp::SDewP(double P, double, double) const
{
    return Saturation(TOp::SatP, P, true) ? FSDew : NotDefValue;
}

double TRefProp::HBubT(double T, double) const
{
    return PBubT(T) > 0.0 ? FHBub : NotDefValue;
}
double TRefProp::SBubT(double T, double) const
{
    return PBubT(T) > 0.0 ? FSBub : NotDefValue;
}

double TRefProp::RT(double T) const
{
    if (!Saturation(TOp::SatT, T, true)) {
        return NotDefValue;
    }
    if (FNumComponents > 1 && !Saturation(TOp::SatP, FPDew, true)) {
        return NotDefValue;
    }
    // For a single component the bubble and dew states at T share one pressure, so one saturation
    // call supplies both enthalpies.
    return FHDew - FHBub;
}

double TRefProp::TDewV(double V, double) const
{
    // Bisection on the dew volume between TMIN and TCK (it falls with T).
    const auto residual = [this, V](double T) {
        const double Vd = VDewT(T, NoGuess);
        return Vd == NotDefValue ? NotDefValue : Vd - V;
    };
    double lo = FTMIN;
    double hi = FTCK;
    for (int i = 0; i <= FMaxIter; ++i) {
        const double mid = (lo + hi) / 2.0;
        const double rMid = residual(mid);
        const double rLo = residual(lo);
        if (rMid == NotDefValue || rLo == NotDefValue) {
            return NotDefValue;
        }
        if (std::fabs(rMid) < 1e-6 * V) {
            return mid;
        }
        // Opposite signs mean that the root lies between lo and mid; otherwise the lower end moves
        // up.
        if (rMid * rLo < 0.0) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return NotDefValue;
}

// ---- Single phase

TRefProp::TBranch TRefProp::FlashBranch(TOp op, double a, double b, double T, std::uint8_t xLiqGas) const
{
    if (!Flash(op, a, b)) {
        return TBranch::Failed;
    }
    // Asked for vapour, the flash landed on the bubble line below TCK: the
    // saturated vapour at T is meant.
    if (xLiqGas == 1 && std::fabs(Fq) < 1e-8 && T < FTCK) {
        return TBranch::Dew;
    }
    return TBranch::Flash;
}

double TRefProp::PTV(double T, double V, std::uint8_t xLiqGas) const
{
    switch (FlashBranch(TOp::FlashTD, T, V, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return PDewT(T);
    default: return FP;
    }
}

double TRefProp::HTV(double T, double V, std::uint8_t xLiqGas) const
{
    switch (FlashBranch(TOp::FlashTD, T, V, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return HDewT(T, NoGuess);
    default: return FH;
    }
}

double TRefProp::STV(double T, double V, std::uint8_t xLiqGas) const
{
    switch (FlashBranch(TOp::FlashTD, T, V, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return SDewT(T, NoGuess);
    default: return FS;
    }
}

double TRefProp::VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    // Values from 2 up force a phase: 2 is passed on as phase 1 and 3 as phase 2. VGuess matters
    // only here, as the flash below takes no start value.
    if (xLiqGas >= 2) {
        return FlashPhase(T, P, xLiqGas - 1, VGuess) ? FV : NotDefValue;
    }
    switch (FlashBranch(TOp::FlashTP, T, P, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return VDewT(T, NoGuess);
    default: return FV;
    }
}

double TRefProp::HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    if (xLiqGas >= 2) {
        return FlashPhase(T, P, xLiqGas - 1, VGuess) ? FH : NotDefValue;
    }
    switch (FlashBranch(TOp::FlashTP, T, P, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return HDewT(T, NoGuess);
    default: return FH;
    }
}

double TRefProp::STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    if (xLiqGas >= 2) {
        return FlashPhase(T, P, xLiqGas - 1, VGuess) ? FS : NotDefValue;
    }
    switch (FlashBranch(TOp::FlashTP, T, P, T, xLiqGas)) {
    case TBranch::Failed: return NotDefValue;
    case TBranch::Dew: return SDewT(T, NoGuess);
    default: return FS;
    }
}

double TRefProp::VLiqTP(double T, double P, double) const
{
    return Flash(TOp::FlashTP, T, P) ? FV : NotDefValue;
}

void TRefProp::TVLiqSP(double S, double P, double& T, double& V, double, double) const
{
    if (Flash(TOp::FlashPS, P, S)) {
        T = FT;
        V = FV;
    } else {
        T = V = NotDefValue;
    }
}

double TRefProp::CpGasTP(double T, double P, double VGuess) const
{
    // The general flash, which finds the phase itself, runs only when the forced-phase one fails.
    if (FlashPhase(T, P, 2, VGuess) || Flash(TOp::FlashTP, T, P)) {
        return FCp;
    }
    return NotDefValue;
}

double TRefProp::CvGasTV(double T, double V) const
{
    // The forced-phase flash takes a pressure, so P is first found from T and V. If either step
    // fails, the flash on T and V supplies the value.
    const double P = PTV(T, V, 1);
    if (P != NotDefValue && FlashPhase(T, P, 2, NoGuess)) {
        return FCv;
    }
    return Flash(TOp::FlashTD, T, V) ? FCv : NotDefValue;
}

double TRefProp::SoundVelocityTVP(double T, double, double P) const
{
    return Flash(TOp::FlashTP, T, P) ? Fw : NotDefValue;
}

void TRefProp::FlashTV(TOp op, double P, double value, double& T, double& V, std::uint8_t xLiqGas) const
{
    // Set first, so that each early return leaves both outputs undefined, also when the dew state
    // cannot be found.
    T = V = NotDefValue;
    if (!Flash(op, P, value)) {
        return;
    }
    // The rule of FlashBranch, but with P against FPCK, since the temperature is a result here and
    // not an input.
    if (xLiqGas == 1 && std::fabs(Fq) < 1e-8 && P < FPCK) {
        if (Saturation(TOp::SatP, P, true)) {
            T = FTDew;
            V = FVDew;
        }
        return;
    }
    T = FT;
    V = FV;
}

void TRefProp::TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double, double) const
{
    FlashTV(TOp::FlashPS, P, S, T, V, xLiqGas);
}

void TRefProp::TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double, double) const
{
    FlashTV(TOp::FlashPH, P, H, T, V, xLiqGas);
}

double TRefProp::TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const
{
    const double R = 8314.3 / FRMOL;
    // Ideal-gas start: for P = 1e6 Pa, V = 0.02 m³/kg and M = 100, R is 83.143 J/(kg K) and T
    // about 240.6 K.
    double T = TGuess > 0.0 ? TGuess : P * V / R;
    // In this dense range the ideal-gas estimate is poor, so the search starts at FTCK, even if a
    // guess was given.
    if (V < 1.5 * FVCK) {
        T = FTCK;
    }
    for (int i = 0; i <= FMaxIter; ++i) {
        const double p = PTV(T, V, xLiqGas);
        const double p2 = PTV(T + 0.1, V, xLiqGas);
        if (p == NotDefValue || p2 == NotDefValue) {
            return NotDefValue;
        }
        const double g = (p2 - p) / 0.1;
        // A flat pressure (zero slope) steps the temperature up.
        const double Tn = std::fabs(g) < 1e-6 ? T + (g < 0.0 ? -0.1 : 0.1) : T - (p - P) / g;
        // The relative pressure error at the old T and the temperature step both have to be small;
        // on a flat or a steep curve one of them alone would say little.
        if (std::fabs((p - P) / P) < 1e-4 && std::fabs(Tn - T) < 0.1) {
            return Tn;
        }
        T = Tn;
    }
    return NotDefValue;
}

// ---- Transport

double TRefProp::MuGasTP(double T, double P) const
{
    // FlashPhase has to run first, as it sets the FT and FV that Transport takes; && guarantees
    // that order and skips Transport after a failure.
    return FlashPhase(T, P, 2, NoGuess) && Transport(FT, FV) ? FVis : NotDefValue;
}

double TRefProp::CondGasTP(double T, double P) const
{
    return FlashPhase(T, P, 2, NoGuess) && Transport(FT, FV) ? FCond : NotDefValue;
}

double TRefProp::MuBubT(double T) const
{
    if (!(PDewT(T) > 0.0)) {
        return NotDefValue;
    }
    return Transport(FTBub, FVBub) ? FVis : NotDefValue;
}

double TRefProp::CondBubT(double T) const
{
    if (!(PDewT(T) > 0.0)) {
        return NotDefValue;
    }
    return Transport(FTBub, FVBub) ? FCond : NotDefValue;
}

// ---- Two phase

namespace {

//! Vapour fraction by mass (operation 29) of the flash state just made.
template <class TCall>
double MassQuality(const TCall& call, double q, int n, const TConcentrationVector& liquid,
                   const TConcentrationVector& vapour)
{
    // Input layout: operation number, q, n liquid fractions and n vapour fractions, which is the
    // 2n + 2 passed as the count, or 8 for three components.
    std::vector<double> xIn{29.0, q};
    for (int k = 0; k < n; ++k) {
        xIn.push_back(liquid[k]);
    }
    for (int k = 0; k < n; ++k) {
        xIn.push_back(vapour[k]);
    }
    return call(xIn, 2 * n + 2);
}

} // namespace

double TRefProp::MassVapourFraction() const
{
    // Takes Fq and both compositions as the last flash left them, so a flash has to come first.
    return MassQuality(
        [this](const std::vector<double>& xIn, int nin) { return Call(0, xIn, nin) == 0 ? FxOut[0] : NotDefValue; }, Fq,
        FNumComponents, FLiquidComposition, FVapourComposition);
}

void TRefProp::FlashQuality(TOp op, double P, double value, double& T, double& X) const
{
    T = X = NotDefValue;
    if (!Flash(op, P, value)) {
        return;
    }
    const double Tflash = FT;
    const double Xmass = MassVapourFraction();
    // T and X are written together, so T stays undefined when the fraction cannot be found.
    if (Xmass != NotDefValue) {
        T = Tflash;
        X = Xmass;
    }
}

void TRefProp::TXPH(double P, double H, double& T, double& X, double) const
{
    FlashQuality(TOp::FlashPH, P, H, T, X);
}

void TRefProp::TXPS(double P, double S, double& T, double& X, double) const
{
    FlashQuality(TOp::FlashPS, P, S, T, X);
}

} // namespace glacimo
