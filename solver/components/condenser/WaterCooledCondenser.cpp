/*
 * Rates a condenser on a water circuit with a constant conductance, nominal heat rejection over
 * nominal temperature difference. InitCondenser derives that conductance, and each method that
 * changes the design ends by calling it. The rating methods take CondAmb.TAmb as the water
 * temperature, set FCapacity as a fraction and hand over to WaterPowers, which works out the pump
 * power and turns the fraction into a percentage.
 */
#include "components/condenser/WaterCooledCondenser.h"

#include "base/BinaryIniFile.h"
#include "base/CheckedMath.h"
#include "base/StandardComponentDefaults.h"

#include <sstream>

namespace glacimo {

TkemWaterCooledCondenser::TkemWaterCooledCondenser() : TkemBasicCondenser(true)
{}

void TkemWaterCooledCondenser::InitCondenser()
{
    // A zero temperature difference leaves the model uninitialised rather
    // than counting stale coefficients as valid.
    try {
        // 100000 W over 10 K gives 10000 W/K. The flag is set only after the division has
        // succeeded.
        FUANom = CheckedDiv(FQcNom, FDTNom);
        FInitialized = true;
    } catch (const EMathError&) {
        FInitialized = false;
    }
}

void TkemWaterCooledCondenser::SetCondenserDesignValues(double ADTNom, double AQcNom, double AWPumpNom)
{
    FDTNom = ADTNom;
    FQcNom = AQcNom;
    FWPumpNom = AWPumpNom;
    InitCondenser();
}

// Expects FCapacity as a fraction and leaves it as a percentage, so it must run last and once per
// evaluation; a second call would scale by 100 again.
void TkemWaterCooledCondenser::WaterPowers()
{
    FWFan = 0.0;
    if (FSpeedControlledPump) {
        // The speed conversion has to come before the speed law, which works out the power for a
        // speed-controlled pump.
        SpeedConversion();
        FWPump = PowerSpeedLaw(FWPumpNom);
    } else {
        FWPump = PowerOnOff(FWPumpNom);
    }
    FCapacity *= 100.0;
}

double TkemWaterCooledCondenser::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    EnsureInitialized("QcCap100");
    FCapacity = 1.0;
    // The result is not limited: it turns negative when Tc is below the water temperature.
    const double qc = (Tc - CondAmb.TAmb) * FUANom;
    WaterPowers();
    return qc;
}

void TkemWaterCooledCondenser::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb,
                                             bool AllowCapAbove100)
{
    EnsureInitialized("CalcCondenser");
    const double dT = Tc - CondAmb.TAmb;
    // Checked before FCapacity is touched, so after this error the part load of the previous
    // evaluation still stands.
    if (dT == 0.0 || FUANom == 0.0) {
        std::ostringstream message;
        message << ClassName() << "::CalcCondenser: "
                << (dT == 0.0 ? "condensing temperature equals the water temperature"
                              : "the design has no conductance");
        throw EMathError(message.str());
    }
    // With 10000 W/K, 40000 W at a difference of 8 K gives 0.5, reported as 50 after WaterPowers.
    // Heat and temperature difference of opposite sign give a negative fraction, which counts as
    // no load.
    FCapacity = Qc / dT / FUANom;
    if (FCapacity < 0.0)
        FCapacity = 0.0;
    if (!AllowCapAbove100 && FCapacity > 1.0)
        FCapacity = 1.0;
    WaterPowers();
}

void TkemWaterCooledCondenser::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FQcNom = NominalQc;
    FDTNom = defaults.WaterDTNom;
    FWFanNom = 0.0;
    // The percentage applies to the heat rejection: 2 % of 100000 W is 2000 W. NominalTc has no
    // effect on the design.
    FWPumpNom = defaults.WaterPumpPowerPct / 100.0 * NominalQc;
    InitCondenser();
}

void TkemWaterCooledCondenser::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    const auto& source = SourceAs<TkemWaterCooledCondenser>(ABasicCondenser, "Assign");
    TkemBasicCondenser::Assign(source);
    FDTNom = source.FDTNom;
    // The conductance is derived afresh from the copied values, so a source with a zero difference
    // leaves this object uninitialised too.
    InitCondenser();
}

void TkemWaterCooledCondenser::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenser::Load(AIni, Section);
    FDTNom = AIni.ReadFloat(Section, "Water_DTNom", StandardComponentDefaults().WaterDTNom);
    InitCondenser();
}

void TkemWaterCooledCondenser::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenser::Save(AIni, Section);
    AIni.WriteFloat(Section, "Water_DTNom", FDTNom);
}

} // namespace glacimo
