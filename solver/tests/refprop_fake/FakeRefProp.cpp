// The project's own stand-in for the external property library: the entry
// point "REFP32" with the binding's modes and operations, answered from a
// simple closed-form model (a pseudo-pure fluid from the components'
// constants: Clausius-Clapeyron vapour pressure, ideal-gas vapour,
// incompressible liquid). It fills only the documented output positions
// (the others are NaN), keeps one setup per process and logs every call;
// tests steer it through the Fake... functions (fail an operation, hold the
// pressure of the (T, D) flash constant).

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

// Answers each library call under one lock: the call is logged, the outputs are set to NaN, and
// then a forced failure, a setup or an operation is handled. An operation turns the composition in
// its inputs into a TFluid, a Flash function picks the phase and returns a TPoint, and the Write
// functions lay the result out in the numbered output slots. A setup has to succeed first, since
// operations work on the components it stores. Units are K, kPa, mol/L and J/mol, so P / (R T)
// gives mol/L directly. Defining GLACIMO_FAKE_WITHOUT_ENTRY leaves a library that loads but has no
// REFP32.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr double kR = 8.314462618; // J/(mol K)
// Also sets the latent heat (dH = kSlope R Tc), which keeps vapour pressure and latent heat
// consistent with each other. At T = 0.8 Tc, P/Pc = exp(5.3 (1 - 1.25)) = 0.266.
constexpr double kSlope = 5.3;     // ln(P/Pc) = 5.3 (1 - Tc/T)
constexpr double kT0 = 273.15;     // K
constexpr double kP0 = 101.325;    // kPa
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TComponent {
    std::string Name;
    double M;  // g/mol
    double Tc; // K
    double Pc; // kPa
};

// One logged call as it arrived. Mode is copied before REFP32 overwrites the caller's variable
// with the result code.
struct TCall {
    int Mode;
    int Nin;
    std::vector<double> Inputs;
    std::u16string Text;
};

// State shared by everything that uses this loaded library. Lock is not recursive: exported
// functions take it, and the helpers that REFP32 calls read the state without locking again.
struct TState {
    std::mutex Lock;
    std::u16string Setup;
    std::vector<TComponent> Components;
    std::vector<TCall> Log;
    int FailOperation = 0;
    bool FailAll = false;
    double HeldPressure_kPa = 0.0;
};

TState& State()
{
    static TState state;
    return state;
}

#ifndef GLACIMO_FAKE_WITHOUT_ENTRY
// Equal names give equal constants, in any call order. The divisors 13000 and 260000000 (13000 *
// 20000) take separate parts of the hash, giving M from 20 to 149.99, Tc from 250 to 449.99 and Pc
// from 3000 to 5999.
TComponent ComponentOf(const std::string& name)
{
    // Constants derived from the name, so each fluid file is its own fluid.
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : name) {
        // The cast stops a negative char from sign-extending into the upper bits; the product
        // wraps modulo 2^64 by design of unsigned arithmetic.
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    TComponent c;
    c.Name = name;
    c.M = 20.0 + static_cast<double>(h % 13000) / 100.0;
    c.Tc = 250.0 + static_cast<double>((h / 13000) % 20000) / 100.0;
    c.Pc = 3000.0 + static_cast<double>((h / 260000000ULL) % 3000);
    return c;
}

// The pseudo-pure fluid of composition z (mole fractions).
struct TFluid {
    int n = 0;
    double M = 0, Tc = 0, Pc = 0, Dc = 0, Dl = 0, split = 0;
    double cp() const { return 4.0 * kR; }
    double cv() const { return 3.0 * kR; }
    double dH() const { return kSlope * kR * Tc; }
    double Psat(double T) const { return Pc * std::exp(kSlope * (1.0 - Tc / T)); }
    // Bubble and dew pressure lie 2 % above and below Psat for a blend and coincide for a single
    // component, where split is 0.
    double Pbub(double T) const { return Psat(T) * (1.0 + split); }
    double Pdew(double T) const { return Psat(T) * (1.0 - split); }
    // Psat solved for T. It holds while ln(P/Pc) stays below kSlope, that is up to about 200 Pc.
    double Tsat(double P) const { return Tc / (1.0 - std::log(P / Pc) / kSlope); }
    double Tbub(double P) const { return Tsat(P / (1.0 + split)); }
    double Tdew(double P) const { return Tsat(P / (1.0 - split)); }
    double hv(double T) const { return cp() * (T - kT0); }
    double sv(double T, double P) const { return cp() * std::log(T / kT0) - kR * std::log(P / kP0); }
    double hl(double T) const { return hv(T) - dH(); }
    // Taken at Psat, so the step to dew vapour is exactly dH/T for a single component; a blend
    // adds -R ln(0.98) because its dew pressure is lower.
    double sl(double T) const { return sv(T, Psat(T)) - dH() / T; }
};

// Blends M, Tc and Pc linearly by mole fraction. z must hold one value per component of the
// current setup.
TFluid FluidOf(const double* z)
{
    const std::vector<TComponent>& c = State().Components;
    TFluid f;
    f.n = static_cast<int>(c.size());
    for (int i = 0; i < f.n; ++i) {
        f.M += z[i] * c[i].M;
        f.Tc += z[i] * c[i].Tc;
        f.Pc += z[i] * c[i].Pc;
    }
    // With Tc = 300 K and Pc = 4000 kPa this gives about 5.53 mol/L, and a liquid density of about
    // 16.6 mol/L that does not vary with T or P.
    f.Dc = f.Pc / (0.29 * kR * f.Tc);
    f.Dl = 3.0 * f.Dc;
    f.split = f.n > 1 ? 0.02 : 0.0;
    return f;
}

// One state block (15 values) at xOut[start..], then the composition.
void Block(double* xOut, int start, double T, double P, double D, double h, double s, double cv, double cp, double w,
           double q, const double* z, int n)
{
    // Slots 2 and 11 to 14 are not written and keep the NaN that REFP32 put there. With the
    // composition from slot 15 on, a block is 15 + n values long, which fixes where the next one
    // starts.
    double* b = xOut + start;
    b[0] = T;
    b[1] = P;
    b[3] = 1.0 / D;
    b[5] = h;
    b[6] = s;
    b[7] = cv;
    b[8] = cp;
    b[9] = w;
    b[10] = q;
    for (int k = 0; k < n; ++k) {
        b[15 + k] = z[k];
    }
}

struct TPoint {
    double T, P, D, h, s, w, q;
};

TPoint Vapour(const TFluid& f, double T, double P)
{
    // M / 1000 turns g/mol into kg/mol so the speed of sound comes out in m/s. The 998 lies
    // outside 0..1 and so cannot be taken for a two-phase fraction; Liquid uses -998 likewise.
    return {T, P, P / (kR * T), f.hv(T), f.sv(T, P), std::sqrt(f.cp() / f.cv() * kR * T / (f.M / 1000.0)), 998.0};
}

TPoint Liquid(const TFluid& f, double T, double P)
{
    return {T, P, f.Dl, f.hl(T), f.sl(T), 1000.0, -998.0};
}

// q is the molar vapour fraction. Pressure falls linearly from the bubble value at q = 0 to the
// dew value at q = 1, and volume mixes the saturated vapour and liquid volumes.
TPoint TwoPhase(const TFluid& f, double T, double q)
{
    const double Pb = f.Pbub(T);
    const double P = Pb - q * (Pb - f.Pdew(T));
    const double Vv = kR * T / f.Pdew(T);
    const double V = q * Vv + (1.0 - q) / f.Dl;
    return {T, P, 1.0 / V, f.hl(T) + q * f.dH(), f.sl(T) + q * f.dH() / T, 500.0, q};
}

TPoint FlashTP(const TFluid& f, double T, double P)
{
    const double Pb = f.Pbub(T);
    const double Pd = f.Pdew(T);
    if (P < Pd) {
        return Vapour(f, T, P);
    }
    if (P > Pb || (f.n == 1 && P > Pd)) {
        return Liquid(f, T, P);
    }
    // A single component lands here when P equals its saturation pressure; without this branch the
    // fraction below would be 0/0.
    if (Pb == Pd) {
        return TwoPhase(f, T, 0.0);
    }
    // Inverts the pressure line of TwoPhase: with Psat = 1000, Pb = 1020 and Pd = 980, P = 1000
    // gives q = 0.5.
    return TwoPhase(f, T, (Pb - P) / (Pb - Pd));
}

TPoint FlashTD(const TFluid& f, double T, double D)
{
    const double Vm = 1.0 / D;
    const double Vv = kR * T / f.Pdew(T);
    const double Vl = 1.0 / f.Dl;
    TPoint p;
    if (Vm >= Vv) {
        p = Vapour(f, T, D * kR * T);
    } else if (Vm <= Vl) {
        // Gives the constant-density liquid a steep pressure rise so T and D still determine P: a
        // density 1 % above Dl adds one Pc.
        p = Liquid(f, T, f.Pbub(T) + f.Pc * (Vl / Vm - 1.0) * 100.0);
        // Liquid fills in Dl, so the density asked for is put back.
        p.D = D;
    } else {
        p = TwoPhase(f, T, (Vm - Vl) / (Vv - Vl));
        p.D = D;
    }
    // Replaces the pressure alone, so an iteration on P sees no response to T while the other
    // properties still change.
    if (State().HeldPressure_kPa > 0.0) {
        p.P = State().HeldPressure_kPa;
    }
    return p;
}

TPoint FlashPH(const TFluid& f, double P, double h)
{
    const double Tb = f.Tbub(P);
    const double Td = f.Tdew(P);
    if (h >= f.hv(Td)) {
        return Vapour(f, kT0 + h / f.cp(), P);
    }
    if (h <= f.hl(Tb)) {
        // Inverts hl, which is hv lowered by dH.
        return Liquid(f, kT0 + (h + f.dH()) / f.cp(), P);
    }
    const double q = (h - f.hl(Tb)) / (f.hv(Td) - f.hl(Tb));
    // Temperature glides linearly from bubble to dew point. TwoPhase derives its own P and h from
    // that temperature, hence the two assignments after it restore the requested values.
    TPoint p = TwoPhase(f, Tb + q * (Td - Tb), q);
    p.P = P;
    p.h = h;
    return p;
}

TPoint FlashPS(const TFluid& f, double P, double s)
{
    const double Tb = f.Tbub(P);
    const double Td = f.Tdew(P);
    if (s >= f.sv(Td, P)) {
        return Vapour(f, kT0 * std::exp((s + kR * std::log(P / kP0)) / f.cp()), P);
    }
    if (s <= f.sl(Tb)) {
        // In sl the saturation pressure term cancels dH/T, leaving cp ln T plus a constant, so it
        // rises with T and bisection applies. An entropy below the range ends at 1 K.
        double lo = 1.0;
        double hi = Tb;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2.0;
            (f.sl(mid) < s ? lo : hi) = mid;
        }
        return Liquid(f, (lo + hi) / 2.0, P);
    }
    const double q = (s - f.sl(Tb)) / (f.sv(Td, P) - f.sl(Tb));
    TPoint p = TwoPhase(f, Tb + q * (Td - Tb), q);
    p.P = P;
    p.s = s;
    return p;
}

// The phase compositions go to slot 15 of the second and third blocks, whose other values stay
// NaN. For n = 3 the blend is at 15..17, the liquid at 33..35 and the vapour at 51..53.
void WriteFlash(const TFluid& f, const TPoint& p, const double* z, double* xOut)
{
    const int n = f.n;
    Block(xOut, 0, p.T, p.P, p.D, p.h, p.s, f.cv(), f.cp(), p.w, p.q, z, n);
    // Phase compositions: the liquid as the blend, the vapour richer in the
    // first component when there is a second.
    std::vector<double> y(z, z + n);
    // Moving 0.01 from the last to the first component keeps the sum unchanged.
    if (n > 1) {
        y[0] += 0.01;
        y[n - 1] -= 0.01;
    }
    for (int k = 0; k < n; ++k) {
        xOut[n + 30 + k] = z[k];
        xOut[2 * n + 45 + k] = y[static_cast<std::size_t>(k)];
    }
}

// Operation 6 passes one temperature twice; operation 7 passes the bubble and dew temperatures of
// one pressure. For n = 3 the blocks start at 18 and 36, and the first block stays NaN.
void WriteSaturation(const TFluid& f, double T, double Tdew, const double* z, double* xOut)
{
    const int n = f.n;
    const double Pb = f.Pbub(T);
    const double Pd = f.Pdew(Tdew);
    Block(xOut, n + 15, T, Pb, f.Dl, f.hl(T), f.sl(T), f.cv(), f.cp(), 1000.0, 0.0, z, n);
    Block(xOut, 2 * n + 30, Tdew, Pd, Pd / (kR * Tdew), f.hv(Tdew), f.sv(Tdew, Pd), f.cv(), f.cp(), 200.0, 1.0, z, n);
}

// Returns the code REFP32 hands back in mode: 0, or 101 for a malformed text or a wrong component
// count. The state is changed after the checks, so a refused setup leaves the previous components
// in force.
int SetUp(const char16_t* text, int n)
{
    std::string s;
    for (int i = 0; i < 255 && text[i] != 0; ++i) {
        s.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the end to collect the piece after the last bar. "/f\|m|a.fld|" gives
    // four parts, the last empty, and 4 - 3 = 1 component.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '|') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // folder\ | mixture file | file | ... | (empty after the last '|')
    if (parts.size() < 4 || parts.back() != "" || static_cast<int>(parts.size()) - 3 != n) {
        return 101;
    }
    std::vector<TComponent> components;
    for (std::size_t i = 2; i + 1 < parts.size(); ++i) {
        std::string name = parts[i];
        // Drops the extension at the end of the name only, so "R125.fld" and "R125" hash to the
        // same fluid.
        const std::size_t dot = name.rfind(".fld");
        if (dot != std::string::npos && dot + 4 == name.size()) {
            name = name.substr(0, dot);
        }
        components.push_back(ComponentOf(name));
    }
    State().Components = components;
    State().Setup.assign(text);
    return 0;
}

#endif

} // namespace

#ifndef GLACIMO_FAKE_WITHOUT_ENTRY
// mode is both request and result, with 0 meaning success. CStr must be terminated on entry and
// hold 255 units for operation 21; xOut must hold at least 100 values.
FAKE_EXPORT void REFP32(char16_t* CStr, std::int32_t* mode, std::int32_t* nin, double* xIn, std::int32_t* nOut,
                        double* xOut)
{
    TState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    TCall call{*mode, *nin, std::vector<double>(xIn, xIn + *nin), std::u16string(CStr)};
    // Logged ahead of the failure check, so calls that are made to fail count as well.
    state.Log.push_back(call);
    (void)nOut;
    for (int i = 0; i < 100; ++i) {
        xOut[i] = kNaN;
    }
    // Folds modes and operations into one number, so a single FailOperation value can name either.
    const int op = *mode == 0 ? static_cast<int>(xIn[0]) : *mode;
    if (state.FailAll || (state.FailOperation != 0 && state.FailOperation == op)) {
        *mode = 99;
        return;
    }
    if (*mode == -1) {
        *mode = SetUp(CStr, static_cast<int>(xIn[0]));
        return;
    }
    // Accepted and logged without shifting the model's enthalpy or entropy zero.
    if (*mode == -2) {
        *mode = 0;
        return;
    }
    if (*mode != 0 || state.Components.empty()) {
        *mode = 1;
        return;
    }
    const int n = static_cast<int>(state.Components.size());
    const double* z = nullptr;
    // The composition follows the operation code and its arguments, so its offset depends on how
    // many there are: 2 after one argument, 3 after two. Operations 21 and 29 leave z null and do
    // not use f.
    switch (op) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 33: z = xIn + 3; break;
    case 6:
    case 7: z = xIn + 2; break;
    case 8:
    case 19:
    case 20: z = xIn + 1; break;
    case 23: z = xIn + 5; break;
    case 25: z = xIn + 3; break;
    default: break;
    }
    const TFluid f = z != nullptr ? FluidOf(z) : TFluid{};
    *mode = 0;
    switch (op) {
    case 1: WriteFlash(f, FlashTP(f, xIn[1], xIn[2]), z, xOut); break;
    case 2: WriteFlash(f, FlashTD(f, xIn[1], xIn[2]), z, xOut); break;
    case 3: WriteFlash(f, FlashPH(f, xIn[1], xIn[2]), z, xOut); break;
    case 4: WriteFlash(f, FlashPS(f, xIn[1], xIn[2]), z, xOut); break;
    case 6: WriteSaturation(f, xIn[1], xIn[1], z, xOut); break;
    case 7: WriteSaturation(f, f.Tbub(xIn[1]), f.Tdew(xIn[1]), z, xOut); break;
    case 8:
        xOut[0] = f.Tc;
        xOut[1] = f.Pc;
        xOut[2] = f.Dc;
        break;
    case 9: {
        const double T = xIn[1];
        const double D = xIn[2];
        xOut[0] = 10.0 + 0.03 * T + 20.0 * D;
        xOut[1] = 0.005 + 5e-5 * T + 0.01 * D;
        break;
    }
    // Mole to mass fractions: 0.5/0.5 with M = 50 and 100 gives 1/3 and 2/3. Operation 20 is the
    // inverse and adds the mean molar mass, here 75, after the fractions.
    case 19: {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            sum += z[k] * state.Components[static_cast<std::size_t>(k)].M;
        }
        for (int k = 0; k < n; ++k) {
            xOut[k] = z[k] * state.Components[static_cast<std::size_t>(k)].M / sum;
        }
        break;
    }
    case 20: {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            sum += z[k] / state.Components[static_cast<std::size_t>(k)].M;
        }
        double M = 0.0;
        for (int k = 0; k < n; ++k) {
            xOut[k] = z[k] / state.Components[static_cast<std::size_t>(k)].M / sum;
            M += xOut[k] * state.Components[static_cast<std::size_t>(k)].M;
        }
        xOut[n] = M;
        break;
    }
    // Answers in CStr, overwriting the setup or other text passed in. The component number counts
    // from 1; the short name is cut or padded to 12 columns and the long name starts at column 13.
    case 21: {
        const int k = static_cast<int>(xIn[1]) - 1;
        if (k < 0 || k >= n) {
            *mode = 2;
            return;
        }
        const std::string& name = state.Components[static_cast<std::size_t>(k)].Name;
        std::string text = "  " + name;
        text.resize(12, ' ');
        text += " Long " + name;
        text.resize(92, ' ');
        for (std::size_t i = 0; i < 255; ++i) {
            CStr[i] = i < text.size() ? static_cast<char16_t>(text[i]) : u'\0';
        }
        break;
    }
    case 23:
        xOut[0] = 0.4 * f.Tc;
        xOut[1] = 2.5 * f.Tc;
        xOut[3] = 5.0 * f.Pc;
        break;
    // The phase flag follows the composition. It is obeyed without comparing P with the saturation
    // line, so vapour can be evaluated above its dew pressure.
    case 25: {
        const double T = xIn[1];
        const double P = xIn[2];
        const int phase = static_cast<int>(xIn[3 + n]);
        const TPoint p = phase == 1 ? Liquid(f, T, P) : Vapour(f, T, P);
        Block(xOut, 0, p.T, p.P, p.D, p.h, p.s, f.cv(), f.cp(), p.w, p.q, z, n);
        break;
    }
    // Converts a molar vapour fraction to a mass fraction, with the liquid composition first and
    // the vapour's after it. q = 0.5, Mx = 60 and My = 40 give 20 / (20 + 30) = 0.4.
    case 29: {
        const double q = xIn[1];
        double Mx = 0.0;
        double My = 0.0;
        for (int k = 0; k < n; ++k) {
            Mx += xIn[2 + k] * state.Components[static_cast<std::size_t>(k)].M;
            My += xIn[2 + n + k] * state.Components[static_cast<std::size_t>(k)].M;
        }
        xOut[0] = q * My / (q * My + (1.0 - q) * Mx);
        break;
    }
    // Slope dP/dT of an ideal gas at constant molar volume, with the volume in the third input;
    // temperature and composition do not enter.
    case 33: xOut[0] = kR / xIn[2]; break;
    default: *mode = 1; break;
    }
}
#endif

FAKE_EXPORT int FakeRefPropCallCount()
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return static_cast<int>(State().Log.size());
}

FAKE_EXPORT int FakeRefPropCallMode(int i)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return State().Log.at(static_cast<std::size_t>(i)).Mode;
}

FAKE_EXPORT int FakeRefPropCallNin(int i)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return State().Log.at(static_cast<std::size_t>(i)).Nin;
}

// k counts from 0, so in a mode 0 call input 0 is the operation code and input 1 its first
// argument. An index outside the log or the inputs makes at() throw.
FAKE_EXPORT double FakeRefPropCallInput(int i, int k)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    return State().Log.at(static_cast<std::size_t>(i)).Inputs.at(static_cast<std::size_t>(k));
}

//! Copies the text of call i into buffer (at most capacity - 1 units and a
//! terminator); returns its length.
FAKE_EXPORT int FakeRefPropCallText(int i, char16_t* buffer, int capacity)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    const std::u16string& text = State().Log.at(static_cast<std::size_t>(i)).Text;
    int k = 0;
    for (; k + 1 < capacity && k < static_cast<int>(text.size()); ++k) {
        buffer[k] = text[static_cast<std::size_t>(k)];
    }
    if (capacity > 0) {
        buffer[k] = 0;
    }
    // The full length, even when the copy was cut, so a result of capacity or more tells the
    // caller that text is missing.
    return static_cast<int>(text.size());
}

// Call indices start again from 0; the setup, a forced failure and a held pressure stay in effect.
FAKE_EXPORT void FakeRefPropClearLog()
{
    std::lock_guard<std::mutex> guard(State().Lock);
    State().Log.clear();
}

//! Makes every call of operation `op` (mode 0), or of mode -1/-2, fail;
//! 0 fails nothing.
FAKE_EXPORT void FakeRefPropFailOperation(int op)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    // Stays in force for all users of the library until it is set again.
    State().FailOperation = op;
}

//! Holds the pressure of every (T, D) flash at `P_kPa`; 0 releases it.
FAKE_EXPORT void FakeRefPropHoldPressure(double P_kPa)
{
    std::lock_guard<std::mutex> guard(State().Lock);
    State().HeldPressure_kPa = P_kPa;
}
