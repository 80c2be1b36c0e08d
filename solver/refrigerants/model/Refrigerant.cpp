//! TRefrigerant: defaults, identity, accessors, the operations a concrete
//! refrigerant must provide (abstract here) and those it may leave undefined.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

// Everything not set here keeps its in-class initialiser, so FTCK, FRMOL and the other model
// constants are 0 until a derived constructor assigns them.
TRefrigerant::TRefrigerant()
{
    // One component of mole fraction 1 until a mixture sets its own.
    FConcentrations[0] = 1.0;
}

// Static, so the class-level identity functions can call it without a model. It never returns,
// which is why the abstract operations below need no return statement.
void TRefrigerant::Abstract(const char* operation)
{
    // The prefix is fixed: a derived model that lacks PDewT still reports "TRefrigerant.PDewT".
    throw EAbstractError(std::string("TRefrigerant.") + operation);
}

double TRefrigerant::GasConstant() const
{
    // J/(kmol K) over kg/kmol gives J/(kg K); a molar mass of 44.01 gives about 188.9. FRMOL must
    // be set first.
    return CheckedDiv(8314.3, FRMOL);
}

// ---- Identity

std::string TRefrigerant::ClassRNumber()
{
    Abstract("RNumber");
}
TRefrigNameAliases TRefrigerant::ClassRNumberAliases()
{
    return {};
}
std::string TRefrigerant::ClassFormula()
{
    Abstract("Formula");
}
std::string TRefrigerant::ClassChemicalName()
{
    Abstract("ChemicalName");
}
TCategorySet TRefrigerant::ClassCategory()
{
    Abstract("Category");
}

std::string TRefrigerant::RNumber() const
{
    // A static call binds to this class, not to a derived class that hides ClassRNumber. A
    // concrete model must therefore override RNumber as well, or this raises; the same holds for
    // Formula, ChemicalName and Category.
    return ClassRNumber();
}
TRefrigNameAliases TRefrigerant::RNumberAliases() const
{
    return ClassRNumberAliases();
}
std::string TRefrigerant::Formula() const
{
    return ClassFormula();
}
std::string TRefrigerant::ChemicalName() const
{
    return ClassChemicalName();
}
TCategorySet TRefrigerant::Category() const
{
    return ClassCategory();
}

std::string TRefrigerant::GetFullName() const
{
    // The three parts are virtual calls, so a derived model's overrides supply the text, and one
    // left abstract makes the whole name raise.
    return RNumber() + ", " + Formula() + ", " + ChemicalName();
}

// ---- Accessors

void TRefrigerant::SetHRef(double value)
{
    FHRef = value;
}
void TRefrigerant::SetSRef(double value)
{
    FSRef = value;
}
void TRefrigerant::SetTRef(double value)
{
    FTRef = value;
}
double TRefrigerant::GetHRef() const
{
    return FHRef;
}
double TRefrigerant::GetSRef() const
{
    return FSRef;
}
double TRefrigerant::GetTRef() const
{
    return FTRef;
}
void TRefrigerant::SetH0(double value)
{
    // Changes the offset alone: FHSReferenceInfo keeps the earlier choice, and the next
    // SetHSReferenceInfo overwrites this value.
    FH0 = value;
}
void TRefrigerant::SetS0(double value)
{
    FS0 = value;
}
double TRefrigerant::GetH0() const
{
    return FH0;
}
double TRefrigerant::GetS0() const
{
    return FS0;
}

TConcentrationVector TRefrigerant::ConcentrationsWeight() const
{
    return FConcentrations;
}

// ---- Primitive equations: a concrete refrigerant supplies these.

double TRefrigerant::PDewT(double) const
{
    Abstract("PDewT");
}
double TRefrigerant::DPDewDT(double) const
{
    Abstract("DPDewDT");
}
double TRefrigerant::PTV(double, double, std::uint8_t) const
{
    Abstract("PTV");
}
double TRefrigerant::HTV(double, double, std::uint8_t) const
{
    Abstract("HTV");
}
double TRefrigerant::STV(double, double, std::uint8_t) const
{
    Abstract("STV");
}
double TRefrigerant::MuGasTP(double, double) const
{
    Abstract("MuGasTP");
}
double TRefrigerant::CondGasTP(double, double) const
{
    Abstract("CondGasTP");
}
double TRefrigerant::VBubT(double) const
{
    Abstract("VBubT");
}
double TRefrigerant::MuBubT(double) const
{
    Abstract("MuBubT");
}
double TRefrigerant::CondBubT(double) const
{
    Abstract("CondBubT");
}

double TRefrigerant::GetGasCoolerPinch_DTDH_P(double, double) const
{
    Abstract("GetGasCoolerPinch_DTDH_P");
}
double TRefrigerant::GetGasCoolerPseudoTc(double) const
{
    Abstract("GetGasCoolerPseudoTc");
}
double TRefrigerant::GetGasCoolerPseudoPc(double) const
{
    Abstract("GetGasCoolerPseudoPc");
}

// ---- Properties that a refrigerant may leave undefined.

double TRefrigerant::MuGasT(double) const
{
    // Returned instead of raised, so callers must test for NotDefValue before calculating with the
    // result.
    return NotDefValue;
}
double TRefrigerant::CondGasT(double) const
{
    return NotDefValue;
}
double TRefrigerant::c0IntT_T(double, std::uint8_t) const
{
    return NotDefValue;
}
double TRefrigerant::c0IntDivT_T(double, std::uint8_t) const
{
    return NotDefValue;
}
double TRefrigerant::Energy_Antiderivative(double, double, std::uint8_t) const
{
    return NotDefValue;
}
double TRefrigerant::Entropy_Antiderivative(double, double, std::uint8_t) const
{
    return NotDefValue;
}

// ---- Static helpers and critical-point values

double TRefrigerant::Power(double X, double Y)
{
    // The logarithm is taken first, so X must be positive even for a whole Y: Power(2, 3) gives 8,
    // but Power(-2, 2) raises.
    return CheckedExp(Y * CheckedLn(X));
}

double TRefrigerant::Log10(double X)
{
    // The factor is 1/ln 10: for X = 1000, 6.907755 * 0.434294 gives 3.
    return CheckedLn(X) * 0.434294481903;
}

double TRefrigerant::HCK() const
{
    return HTV(FTCK, FVCK, 1);
}

double TRefrigerant::SCK() const
{
    return STV(FTCK, FVCK, 1);
}

// ---- Reference state

void TRefrigerant::SetHSReferenceInfo(const THSReferenceInfo& info)
{
    // Stored before the calculation, so the choice stays recorded even when its offsets end up as
    // zero.
    FHSReferenceInfo = info;
    // The enthalpies and entropies below are computed without offsets, so the
    // new offsets replace the old ones.
    FH0 = 0.0;
    FS0 = 0.0;
    // Enthalpy comes before entropy in each case, so a failure in the first leaves both offsets 0,
    // while a failure in the second keeps the new FH0 with FS0 at 0.
    try {
        switch (info.HSReference) {
        case THSReference::hsDefault:
        case THSReference::hsNBP: break;
        case THSReference::hsASHRAE:
            // Saturated liquid at -40 C: h = 0, s = 0.
            if (FTCK > 233.15) {
                // An offset is the target minus the raw value. With target 0, a raw enthalpy of
                // -50000 J/kg gives +50000.
                FH0 = -HBubT(233.15, NoGuess);
                FS0 = -SBubT(233.15, NoGuess);
            }
            break;
        case THSReference::hsIIR:
            // Saturated liquid at 0 C: h = 200 kJ/kg, s = 1 kJ/(kg K).
            FH0 = 200000.0 - HBubT(T0C, NoGuess);
            FS0 = 1000.0 - SBubT(T0C, NoGuess);
            break;
        case THSReference::hsSatLiq:
            // At or above the critical temperature there is no saturated liquid to refer to, so
            // both offsets stay 0.
            if (FTCK > info.T) {
                FH0 = info.H - HBubT(info.T, NoGuess);
                FS0 = info.S - SBubT(info.T, NoGuess);
            }
            break;
        case THSReference::hsTP:
            // The 1 selects the vapour branch, so the prescribed state is solved as a gas.
            FH0 = info.H - HTP(info.T, info.P, 1, NoGuess);
            FS0 = info.S - STP(info.T, info.P, 1, NoGuess);
            break;
        }
    } catch (const std::exception&) {
        // A failed reference computation keeps what was assigned so far.
    }
    // An undefined, overflowing or not-a-number offset is dropped.
    if (!(std::fabs(FH0) <= 1e20)) {
        // The negated test also catches not-a-number, for which a plain "greater than 1e20" would
        // be false.
        FH0 = 0.0;
    }
    if (!(std::fabs(FS0) <= 1e20)) {
        // Tested separately, so a usable enthalpy offset survives a dropped entropy offset.
        FS0 = 0.0;
    }
}

} // namespace glacimo
