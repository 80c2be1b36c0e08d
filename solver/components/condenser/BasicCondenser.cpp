/*
 * Keeps the nominal design shared by the condenser models and turns a load into fan and pump
 * power. An evaluation runs EnsureInitialized, leaves a capacity fraction in FCapacity and ends in
 * UpdatePowers, which sets FWFan and FWPump and rescales FCapacity to percent. The setters that
 * compare old and new value only clear FInitialized, so several changes in a row cost one
 * initialisation at the next evaluation.
 */
#include "components/condenser/BasicCondenser.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Equal within the relative tolerance 1e-12 (absolute 1e-12 near zero), so
//! that setting a design value to what it already is keeps the model's
//! coefficients.
bool SameValue(double a, double b)
{
    // The smaller magnitude sets the scale: 20000 against 20000 gives 2e-8, while below 1 the
    // floor of 1e-12 applies.
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= epsilon;
}

} // namespace

// Being outside the SourceAs template, the throw leaves the header free of the ESolverError
// definition.
void RaiseCondenserCastError(const char* Target, const char* Operation, const char* Source)
{
    throw ESolverError(std::string(Target) + "::" + Operation + ": cannot copy from a " + Source);
}

TkemBasicCondenser::TkemBasicCondenser(bool AHasPump)
    : FHasPump(AHasPump),
      FPumpPowerFraction(StandardComponentDefaults().CondPumpPowerFraction),
      FDriveLossPct(StandardComponentDefaults().CondDriveLossPct)
{}

void TkemBasicCondenser::SetWFanNom(double value)
{
    if (SameValue(value, FWFanNom))
        return;
    FWFanNom = value;
    FInitialized = false;
}

void TkemBasicCondenser::SetWPumpNom(double value)
{
    if (SameValue(value, FWPumpNom))
        return;
    FWPumpNom = value;
    FInitialized = false;
}

void TkemBasicCondenser::SetQcNom(double value)
{
    if (SameValue(value, FQcNom))
        return;
    FQcNom = value;
    FInitialized = false;
}

void TkemBasicCondenser::SetPumpPowerFraction(double value)
{
    if (SameValue(value, FPumpPowerFraction))
        return;
    FPumpPowerFraction = value;
    // Pump and fan power keep their values here; the new share counts when a total is next split.
    FWCondNom = FWPumpNom + FWFanNom;
    FInitialized = false;
}

void TkemBasicCondenser::SetWCondNom(double x)
{
    // With a share of 0.2, x = 1000 W gives 200 W for the pump and 800 W for the fans; without a
    // pump the fans get it all.
    FWPumpNom = FHasPump ? FPumpPowerFraction * x : 0.0;
    FWFanNom = x - FWPumpNom;
}

void TkemBasicCondenser::ClearResults()
{
    FWFan = 0.0;
    FWPump = 0.0;
    FCapacity = 0.0;
}

void TkemBasicCondenser::FullLoad()
{
    // Written directly as percent, so UpdatePowers must not follow: it would read 100 as a
    // fraction.
    FCapacity = 100.0;
    FWFan = FWFanNom;
    FWPump = FHasPump ? FWPumpNom : 0.0;
}

void TkemBasicCondenser::EnsureInitialized(const char* Operation)
{
    if (!FInitialized)
        InitCondenser();
    // Checked again because InitCondenser may return without setting the flag, as the air-cooled
    // model does for a zero temperature difference.
    if (!FInitialized)
        throw ESolverError(std::string(ClassName()) + "::" + Operation +
                           ": the design has a zero temperature difference");
}

double TkemBasicCondenser::PowerSpeedLaw(double WNom) const
{
    const double exponent = StandardComponentDefaults().CondFanPowerExponent;
    // FCapacity must already be a speed fraction here. It is capped at 1, so an overload draws no
    // more than nominal power plus drive loss.
    return WNom * (1.0 + FDriveLossPct / 100.0) * std::pow(std::min(FCapacity, 1.0), exponent);
}

double TkemBasicCondenser::PowerOnOff(double WNom) const
{
    // Power follows the running share: 0.4 of 1000 W gives 400 W, and a load of 1.3 stays at 1000
    // W.
    return WNom * std::min(FCapacity, 1.0);
}

void TkemBasicCondenser::SpeedConversion()
{
    // Heat rejection grows with air or water flow to the power 0.76, so a part
    // load needs the speed fraction load^(1/0.76).
    FCapacity = std::pow(FCapacity, 1.0 / StandardComponentDefaults().CondCapFlowExponent);
}

// Call once per evaluation, with a fresh fraction in FCapacity. SpeedConversion overwrites that
// fraction, so each branch depends on its order of steps.
void TkemBasicCondenser::UpdatePowers(bool AllowCapAbove100)
{
    // A negative base would make the fractional powers below NaN.
    if (FCapacity < 0.0)
        FCapacity = 0.0;
    if (!AllowCapAbove100 && FCapacity > 1.0)
        FCapacity = 1.0;
    if (FHasPump) {
        if (FSpeedControlledFan && FSpeedControlledPump) {
            // One drive curve for fans and pump, split in the nominal
            // proportion; without nominal power there is nothing to split.
            SpeedConversion();
            const double wCondNom = WCondNom();
            const double wTotal = PowerSpeedLaw(wCondNom);
            // With 800 W fan and 200 W pump nominal, a total of 500 W splits into 100 W for the
            // pump and 400 W for the fans.
            FWPump = wCondNom != 0.0 ? FWPumpNom / wCondNom * wTotal : 0.0;
            FWFan = wTotal - FWPump;
        } else if (FSpeedControlledFan) {
            SpeedConversion();
            FWFan = PowerSpeedLaw(FWFanNom);
            // A pump without speed control draws nominal power at every load, even at zero.
            FWPump = FWPumpNom;
        } else if (FSpeedControlledPump) {
            // On/off fans need the load fraction, so their power is taken before SpeedConversion
            // replaces it with the pump speed.
            FWFan = PowerOnOff(FWFanNom);
            SpeedConversion();
            FWPump = PowerSpeedLaw(FWPumpNom);
        } else {
            FWFan = PowerOnOff(FWFanNom);
            FWPump = FWPumpNom;
        }
    } else {
        FWPump = 0.0;
        if (FSpeedControlledFan) {
            SpeedConversion();
            FWFan = PowerSpeedLaw(FWFanNom);
        } else {
            FWFan = PowerOnOff(FWFanNom);
        }
    }
    // With overload allowed, 1.2 on on/off fans is reported as 120 % although their power stays
    // nominal.
    FCapacity *= 100.0;
}

// Makes no class check and leaves FInitialized alone; an override does both, as the cooling tower
// does with SourceAs before this call and InitCondenser after it.
void TkemBasicCondenser::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    FSpeedControlledFan = ABasicCondenser.FSpeedControlledFan;
    FWFanNom = ABasicCondenser.FWFanNom;
    FHasPump = ABasicCondenser.FHasPump;
    FPumpPowerFraction = ABasicCondenser.FPumpPowerFraction;
    FSpeedControlledPump = ABasicCondenser.FSpeedControlledPump;
    FWPumpNom = ABasicCondenser.FWPumpNom;
    FDriveLossPct = ABasicCondenser.FDriveLossPct;
    FQcNom = ABasicCondenser.FQcNom;
    FWCondNom = ABasicCondenser.FWFanNom + ABasicCondenser.FWPumpNom;
}

void TkemBasicCondenser::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FSpeedControlledFan = AIni.ReadBool(Section, "SpeedControlledFan", false);
    FWFanNom = AIni.ReadFloat(Section, "WFanNom", 0.0);
    FPumpPowerFraction = AIni.ReadFloat(Section, "PumpPowerFraction", defaults.CondPumpPowerFraction);
    FSpeedControlledPump = AIni.ReadBool(Section, "SpeedControlledPump", false);
    FWPumpNom = AIni.ReadFloat(Section, "WPumpNom", 0.0);
    FDriveLossPct = AIni.ReadFloat(Section, "DriveLossPct", defaults.CondDriveLossPct);
    FQcNom = AIni.ReadFloat(Section, "QcNom", 0.0);
    FWCondNom = AIni.ReadFloat(Section, "WCondNom", 0.0);
    // Coefficients from the previous design no longer fit; an override reads its own keys before
    // it initialises.
    FInitialized = false;
}

void TkemBasicCondenser::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteBool(Section, "SpeedControlledFan", FSpeedControlledFan);
    AIni.WriteFloat(Section, "WFanNom", FWFanNom);
    AIni.WriteFloat(Section, "PumpPowerFraction", FPumpPowerFraction);
    AIni.WriteBool(Section, "SpeedControlledPump", FSpeedControlledPump);
    AIni.WriteFloat(Section, "WPumpNom", FWPumpNom);
    AIni.WriteFloat(Section, "DriveLossPct", FDriveLossPct);
    AIni.WriteFloat(Section, "QcNom", FQcNom);
    AIni.WriteFloat(Section, "WCondNom", FWCondNom);
}

} // namespace glacimo
