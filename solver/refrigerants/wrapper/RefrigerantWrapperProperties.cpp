// Property operations of the refrigerant wrapper: inputs converted to SI, the
// model's operation of the same name, the result converted back; every
// failure becomes NotDefValue.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>
#include <exception>

namespace glacimo {

namespace {

// A model result of this magnitude is a failure: NotDefValue itself, or a
// value computed from it (a quality-weighted sum of a failed saturation
// property). No property reaches it in SI; the models' own reference-state
// check uses the same bound.
constexpr double kFailedMagnitude = 1e20;

// Turns one SI result into the caller's unit, or into NotDefValue if it is unusable. The magnitude
// test has to come before the conversion: with a factor of 1e-5, a failed 1e21 would become 1e16
// and pass for a real value.
double FromSIOrNotDef(double si, TConversionFunc fromSI)
{
    // The finite test catches NaN, which the comparison alone would let through because any
    // ordering comparison with NaN is false. A magnitude of exactly 1e20 still passes.
    if (!std::isfinite(si) || std::fabs(si) > kFailedMagnitude) {
        return NotDefValue;
    }
    const double converted = fromSI(si);
    // The conversion itself can overflow, so its result is tested again, this time only for being
    // finite.
    return std::isfinite(converted) ? converted : NotDefValue;
}

} // namespace

// Common path of the operations with a single result. The callers convert their inputs inside op,
// so an exception from an input conversion is caught here just like one from the model. The
// template is defined in this source file, so its uses have to stay here unless the definition
// moves to a header.
template <class TOp>
double TRefrigerantWrapper::Evaluate(TConversionFunc fromSI, TOp op) const
{
    // Without a model there is nothing to dereference, and op is not called, so no input is
    // converted either.
    if (!Refrigerant) {
        return NotDefValue;
    }
    try {
        return FromSIOrNotDef(op(*Refrigerant), fromSI);
    } catch (const std::exception&) {
        // Only exceptions derived from std::exception become NotDefValue; anything else thrown
        // passes on to the caller.
        return NotDefValue;
    }
}

// Counterpart of Evaluate for operations that deliver two values through references. Both outputs
// are written on every path that returns. Each is tested separately, so one can be NotDefValue
// while the other is valid.
template <class TOp>
void TRefrigerantWrapper::EvaluatePair(double& first, TConversionFunc firstFromSI, double& second,
                                       TConversionFunc secondFromSI, TOp op) const
{
    if (Refrigerant) {
        try {
            // The model writes to locals, so the caller's variables never hold unconverted SI
            // values. Starting from NotDefValue makes a value that op leaves untouched count as
            // failed.
            double a = NotDefValue;
            double b = NotDefValue;
            op(*Refrigerant, a, b);
            first = FromSIOrNotDef(a, firstFromSI);
            second = FromSIOrNotDef(b, secondFromSI);
            return;
        } catch (const std::exception&) {
        }
    }
    // Reached without a model and after a caught exception. If converting the second value threw,
    // this also overwrites the first, which had already been stored.
    first = NotDefValue;
    second = NotDefValue;
}

// There is no input to convert, but the result still passes through the failure test and the
// pressure conversion.
double TRefrigerantWrapper::PMin() const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.PMin(); });
}

double TRefrigerantWrapper::PDewT(double T) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.PDewT(FTToSI(T)); });
}

double TRefrigerantWrapper::PBubT(double T) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.PBubT(FTToSI(T)); });
}

double TRefrigerantWrapper::DPDewDT(double T) const
{
    // The slope goes through the pressure conversion alone; the temperature in its denominator is
    // not converted.
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.DPDewDT(FTToSI(T)); });
}

// xLiqGas goes to the model unchanged and unchecked, here and in the other operations that take
// it.
double TRefrigerantWrapper::PTV(double T, double V, std::uint8_t xLiqGas) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.PTV(FTToSI(T), FVToSI(V), xLiqGas); });
}

double TRefrigerantWrapper::HTV(double T, double V, std::uint8_t xLiqGas) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HTV(FTToSI(T), FVToSI(V), xLiqGas); });
}

double TRefrigerantWrapper::STV(double T, double V, std::uint8_t xLiqGas) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.STV(FTToSI(T), FVToSI(V), xLiqGas); });
}

// The result is converted like that of HTV, as an energy per mass, which is the dimension of a
// heat capacity integrated over temperature.
double TRefrigerantWrapper::c0IntT_T(double T, std::uint8_t xLiqGas) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.c0IntT_T(FTToSI(T), xLiqGas); });
}

// Dividing by temperature under the integral leaves the dimension of an entropy, hence the
// converter that STV also uses.
double TRefrigerantWrapper::c0IntDivT_T(double T, std::uint8_t xLiqGas) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.c0IntDivT_T(FTToSI(T), xLiqGas); });
}

// Uses the enthalpy converter, since energy and enthalpy per mass share a unit.
double TRefrigerantWrapper::Energy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const
{
    return Evaluate(FHFromSI,
                    [&](const TRefrigerant& r) { return r.Energy_Antiderivative(FTToSI(T), FVToSI(V), xLiqGas); });
}

double TRefrigerantWrapper::Entropy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const
{
    return Evaluate(FSFromSI,
                    [&](const TRefrigerant& r) { return r.Entropy_Antiderivative(FTToSI(T), FVToSI(V), xLiqGas); });
}

double TRefrigerantWrapper::MuGasT(double T) const
{
    return Evaluate(FMuFromSI, [&](const TRefrigerant& r) { return r.MuGasT(FTToSI(T)); });
}

double TRefrigerantWrapper::CondGasT(double T) const
{
    return Evaluate(FCondFromSI, [&](const TRefrigerant& r) { return r.CondGasT(FTToSI(T)); });
}

// Unlike MuGasT, this takes a pressure as well, and each input has its own converter. Swapping the
// two would still compile, as both are plain doubles.
double TRefrigerantWrapper::MuGasTP(double T, double P) const
{
    return Evaluate(FMuFromSI, [&](const TRefrigerant& r) { return r.MuGasTP(FTToSI(T), FPToSI(P)); });
}

double TRefrigerantWrapper::CondGasTP(double T, double P) const
{
    return Evaluate(FCondFromSI, [&](const TRefrigerant& r) { return r.CondGasTP(FTToSI(T), FPToSI(P)); });
}

// The second parameter is unnamed and ignored, so whatever the caller passes there cannot change
// the result. The same holds for the other operations with a DumGuess parameter.
double TRefrigerantWrapper::VBubT(double T, double /*DumGuess*/) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VBubT(FTToSI(T)); });
}

double TRefrigerantWrapper::MuBubT(double T, double /*DumGuess*/) const
{
    return Evaluate(FMuFromSI, [&](const TRefrigerant& r) { return r.MuBubT(FTToSI(T)); });
}

double TRefrigerantWrapper::CondBubT(double T, double /*DumGuess*/) const
{
    return Evaluate(FCondFromSI, [&](const TRefrigerant& r) { return r.CondBubT(FTToSI(T)); });
}

double TRefrigerantWrapper::CpDewT(double T, double /*DumGuess*/) const
{
    return Evaluate(FCFromSI, [&](const TRefrigerant& r) { return r.CpDewT(FTToSI(T)); });
}

double TRefrigerantWrapper::MuDewT(double T, double /*DumGuess*/) const
{
    return Evaluate(FMuFromSI, [&](const TRefrigerant& r) { return r.MuDewT(FTToSI(T)); });
}

double TRefrigerantWrapper::CondDewT(double T, double /*DumGuess*/) const
{
    return Evaluate(FCondFromSI, [&](const TRefrigerant& r) { return r.CondDewT(FTToSI(T)); });
}

double TRefrigerantWrapper::HCK() const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HCK(); });
}

double TRefrigerantWrapper::SCK() const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SCK(); });
}

// The product of gas constant and temperature is an energy per mass, so it is converted as an
// enthalpy.
double TRefrigerantWrapper::RT(double T) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.RT(FTToSI(T)); });
}

// Only P is converted. TGuess reaches the model exactly as the caller gave it, and so do the guess
// arguments of the operations below.
double TRefrigerantWrapper::TDewP(double P, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TDewP(FPToSI(P), TGuess); });
}

double TRefrigerantWrapper::TBubP(double P, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TBubP(FPToSI(P), TGuess); });
}

double TRefrigerantWrapper::VDewT(double T, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VDewT(FTToSI(T), VGuess); });
}

double TRefrigerantWrapper::HDewT(double T, double VGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HDewT(FTToSI(T), VGuess); });
}

double TRefrigerantWrapper::SDewT(double T, double VGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SDewT(FTToSI(T), VGuess); });
}

// Takes two guesses, one for temperature and one for volume, in the order the model expects. Both
// are doubles, so the compiler would not notice an exchange.
double TRefrigerantWrapper::VDewP(double P, double TGuess, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VDewP(FPToSI(P), TGuess, VGuess); });
}

double TRefrigerantWrapper::HDewP(double P, double TGuess, double VGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HDewP(FPToSI(P), TGuess, VGuess); });
}

double TRefrigerantWrapper::SDewP(double P, double TGuess, double VGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SDewP(FPToSI(P), TGuess, VGuess); });
}

double TRefrigerantWrapper::HBubT(double T, double VGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HBubT(FTToSI(T), VGuess); });
}

double TRefrigerantWrapper::SBubT(double T, double VGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SBubT(FTToSI(T), VGuess); });
}

// Passes its guess on to the model, unlike CpDewT, which ignores the one it receives.
double TRefrigerantWrapper::CpBubT(double T, double VGuess) const
{
    return Evaluate(FCFromSI, [&](const TRefrigerant& r) { return r.CpBubT(FTToSI(T), VGuess); });
}

double TRefrigerantWrapper::HBubP(double P, double TGuess, double VGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HBubP(FPToSI(P), TGuess, VGuess); });
}

double TRefrigerantWrapper::SBubP(double P, double TGuess, double VGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SBubP(FPToSI(P), TGuess, VGuess); });
}

double TRefrigerantWrapper::VBubP(double P, double TGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VBubP(FPToSI(P), TGuess); });
}

double TRefrigerantWrapper::TBubV(double V, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TBubV(FVToSI(V), TGuess); });
}

double TRefrigerantWrapper::TDewV(double V, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TDewV(FVToSI(V), TGuess); });
}

// Here the enthalpy is an input, so it goes through FHToSI, while the result uses the temperature
// converter.
double TRefrigerantWrapper::TBubH(double H, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TBubH(FHToSI(H), TGuess); });
}

double TRefrigerantWrapper::TBubS(double S, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TBubS(FSToSI(S), TGuess); });
}

double TRefrigerantWrapper::VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VTP(FTToSI(T), FPToSI(P), xLiqGas, VGuess); });
}

double TRefrigerantWrapper::VLiqTP(double T, double P, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VLiqTP(FTToSI(T), FPToSI(P), VGuess); });
}

double TRefrigerantWrapper::HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HTP(FTToSI(T), FPToSI(P), xLiqGas, VGuess); });
}

double TRefrigerantWrapper::STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.STP(FTToSI(T), FPToSI(P), xLiqGas, VGuess); });
}

double TRefrigerantWrapper::CpGasTP(double T, double P, double VGuess) const
{
    return Evaluate(FCFromSI, [&](const TRefrigerant& r) { return r.CpGasTP(FTToSI(T), FPToSI(P), VGuess); });
}

// Shares the heat capacity converter with the Cp operations.
double TRefrigerantWrapper::CvGasTV(double T, double V) const
{
    return Evaluate(FCFromSI, [&](const TRefrigerant& r) { return r.CvGasTV(FTToSI(T), FVToSI(V)); });
}

// The model receives all three state values as given; nothing here tests that T, V and P belong to
// the same state.
double TRefrigerantWrapper::SoundVelocityTVP(double T, double V, double P) const
{
    return Evaluate(FVelFromSI,
                    [&](const TRefrigerant& r) { return r.SoundVelocityTVP(FTToSI(T), FVToSI(V), FPToSI(P)); });
}

// The exponent has no unit, so the identity conversion is used. Going through Evaluate still
// supplies the missing-model, exception and magnitude handling.
double TRefrigerantWrapper::IsentExpTV(double T, double V) const
{
    return Evaluate(&IdentityConversion, [&](const TRefrigerant& r) { return r.IsentExpTV(FTToSI(T), FVToSI(V)); });
}

// As with the other derivatives below, only the numerator's quantity selects the converter:
// entropy here, pressure for DPDT and DPDV, enthalpy for DHDT and DHDV.
double TRefrigerantWrapper::DSDT(double T, double V) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.DSDT(FTToSI(T), FVToSI(V)); });
}

double TRefrigerantWrapper::DSDV(double T, double V) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.DSDV(FTToSI(T), FVToSI(V)); });
}

double TRefrigerantWrapper::DPDT(double T, double V) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.DPDT(FTToSI(T), FVToSI(V)); });
}

double TRefrigerantWrapper::DPDV(double T, double V) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.DPDV(FTToSI(T), FVToSI(V)); });
}

double TRefrigerantWrapper::DHDT(double T, double V) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.DHDT(FTToSI(T), FVToSI(V)); });
}

double TRefrigerantWrapper::DHDV(double T, double V) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.DHDV(FTToSI(T), FVToSI(V)); });
}

// Volume comes before pressure here, whereas operations such as VTP put temperature first and
// pressure second.
double TRefrigerantWrapper::TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TVP(FVToSI(V), FPToSI(P), xLiqGas, TGuess); });
}

double TRefrigerantWrapper::TSV(double S, double V, std::uint8_t xLiqGas, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.TSV(FSToSI(S), FVToSI(V), xLiqGas, TGuess); });
}

double TRefrigerantWrapper::THV(double H, double V, std::uint8_t xLiqGas, double TGuess) const
{
    return Evaluate(FTFromSI, [&](const TRefrigerant& r) { return r.THV(FHToSI(H), FVToSI(V), xLiqGas, TGuess); });
}

// Solves for pressure, so the guess is a pressure too, and it is passed on as given.
double TRefrigerantWrapper::PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const
{
    return Evaluate(FPFromSI, [&](const TRefrigerant& r) { return r.PHT(FHToSI(H), FTToSI(T), xLiqGas, PGuess); });
}

double TRefrigerantWrapper::VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VTS(FTToSI(T), FSToSI(S), xLiqGas, VGuess); });
}

// The quality is returned as the model computes it; a value outside 0 to 1 is not rejected or
// clamped here.
double TRefrigerantWrapper::XTP(double T, double P) const
{
    return Evaluate(&IdentityConversion, [&](const TRefrigerant& r) { return r.XTP(FTToSI(T), FPToSI(P)); });
}

// X is passed on unconverted because it is a fraction. If the model mixes saturation values by
// quality, a failed one of 1e30 at X = 0.5 still contributes 5e29, far above the failure bound.
double TRefrigerantWrapper::HPX(double P, double X, double HGuess) const
{
    return Evaluate(FHFromSI, [&](const TRefrigerant& r) { return r.HPX(FPToSI(P), X, HGuess); });
}

double TRefrigerantWrapper::SPX(double P, double X, double SGuess) const
{
    return Evaluate(FSFromSI, [&](const TRefrigerant& r) { return r.SPX(FPToSI(P), X, SGuess); });
}

double TRefrigerantWrapper::VPX(double P, double X, double VGuess) const
{
    return Evaluate(FVFromSI, [&](const TRefrigerant& r) { return r.VPX(FPToSI(P), X, VGuess); });
}

// Neither the inputs nor the result are converted, so callers of the three gas cooler operations
// work directly in the model's own units.
double TRefrigerantWrapper::GetGasCoolerPinch_DTDH_P(double DTDHSink, double Pgc) const
{
    return Evaluate(&IdentityConversion,
                    [&](const TRefrigerant& r) { return r.GetGasCoolerPinch_DTDH_P(DTDHSink, Pgc); });
}

double TRefrigerantWrapper::GetGasCoolerPseudoTc(double Pgc) const
{
    return Evaluate(&IdentityConversion, [&](const TRefrigerant& r) { return r.GetGasCoolerPseudoTc(Pgc); });
}

double TRefrigerantWrapper::GetGasCoolerPseudoPc(double TcPseudo) const
{
    return Evaluate(&IdentityConversion, [&](const TRefrigerant& r) { return r.GetGasCoolerPseudoPc(TcPseudo); });
}

// The lambda's t and v are the SI locals of EvaluatePair; T and V receive the converted values
// only after the model has returned.
void TRefrigerantWrapper::TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                               double VGuess) const
{
    EvaluatePair(T, FTFromSI, V, FVFromSI, [&](const TRefrigerant& r, double& t, double& v) {
        r.TVSP(FSToSI(S), FPToSI(P), t, v, xLiqGas, TGuess, VGuess);
    });
}

void TRefrigerantWrapper::TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const
{
    EvaluatePair(T, FTFromSI, V, FVFromSI, [&](const TRefrigerant& r, double& t, double& v) {
        r.TVLiqSP(FSToSI(S), FPToSI(P), t, v, TGuess, VGuess);
    });
}

void TRefrigerantWrapper::TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                               double VGuess) const
{
    EvaluatePair(T, FTFromSI, V, FVFromSI, [&](const TRefrigerant& r, double& t, double& v) {
        r.TVHP(FHToSI(H), FPToSI(P), t, v, xLiqGas, TGuess, VGuess);
    });
}

// Neither input is a temperature or a pressure; the model finds both T and V from enthalpy and
// entropy.
void TRefrigerantWrapper::TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                               double VGuess) const
{
    EvaluatePair(T, FTFromSI, V, FVFromSI, [&](const TRefrigerant& r, double& t, double& v) {
        r.TVHS(FHToSI(H), FSToSI(S), t, v, xLiqGas, TGuess, VGuess);
    });
}

// Delivers three values although EvaluatePair handles two, so the volume leaves the lambda through
// a captured local and is converted afterwards.
void TRefrigerantWrapper::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const
{
    double volume = NotDefValue;
    EvaluatePair(T, FTFromSI, P, FPFromSI,
                 [&](const TRefrigerant& r, double& t, double& p) { r.TPVDewS(FSToSI(S), t, p, volume, TGuess); });
    // T doubles as the failure flag, which covers a model that wrote the volume and then threw.
    // The exact comparison works because FromSIOrNotDef returns the constant itself. A failed P
    // alone does not discard V. This line has to follow EvaluatePair, which sets both T and the
    // volume.
    V = T == NotDefValue ? NotDefValue : FromSIOrNotDef(volume, FVFromSI);
}

// The quality X is a fraction and passes unconverted.
void TRefrigerantWrapper::TXPH(double P, double H, double& T, double& X, double TGuess) const
{
    EvaluatePair(T, FTFromSI, X, &IdentityConversion,
                 [&](const TRefrigerant& r, double& t, double& x) { r.TXPH(FPToSI(P), FHToSI(H), t, x, TGuess); });
}

// Same scheme as TXPH with entropy in place of enthalpy. T and X are tested separately, so a valid
// temperature survives an unusable quality.
void TRefrigerantWrapper::TXPS(double P, double S, double& T, double& X, double TGuess) const
{
    EvaluatePair(T, FTFromSI, X, &IdentityConversion,
                 [&](const TRefrigerant& r, double& t, double& x) { r.TXPS(FPToSI(P), FSToSI(S), t, x, TGuess); });
}

// The only operation here with a pair of results that takes no guess. The pressure is converted
// and the quality is not, so the converters must stay in the order of the lambda's p and x.
void TRefrigerantWrapper::PXTH(double T, double H, double& P, double& X) const
{
    EvaluatePair(P, FPFromSI, X, &IdentityConversion,
                 [&](const TRefrigerant& r, double& p, double& x) { r.PXTH(FTToSI(T), FHToSI(H), p, x); });
}

} // namespace glacimo
