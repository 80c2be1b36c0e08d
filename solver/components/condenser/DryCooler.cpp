/*
 * Sets up an air-cooled condenser with the dry cooler's own defaults, stored temperature
 * differences and a pump power; the rating itself is inherited from the base class.
 */
#include "components/condenser/DryCooler.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

TkemDryCooler::TkemDryCooler() : TkemAirCooledCondenser(true)
{}

void TkemDryCooler::SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom,
                                             double AWPumpNom)
{
    FWPumpNom = AWPumpNom;
    TkemAirCooledCondenser::SetCondenserDesignValues(ADT_0, AQc_0, ADTNom, AQcNom, AWFanNom);
}

void TkemDryCooler::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    // NominalTc plays no part, because the design rests on a temperature difference rather than a
    // condensing temperature.
    StandardCooler(NominalQc, defaults.DryCoolDTNom, defaults.DryCoolQc0Pct, defaults.DryCoolFanPumpPowerPct);
    InitCondenser();
}

void TkemDryCooler::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemAirCooledCondenser::Load(AIni, Section);
    const double dryCoolDTNom = StandardComponentDefaults().DryCoolDTNom;
    // These reads replace the differences left by the base Load, so InitCondenser has to run after
    // them. A missing key gives either field the same default.
    FDT_0 = AIni.ReadFloat(Section, "DryCool_DT_0", dryCoolDTNom);
    FDTNom = AIni.ReadFloat(Section, "DryCool_DTNom", dryCoolDTNom);
    InitCondenser();
}

void TkemDryCooler::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemAirCooledCondenser::Save(AIni, Section);
    AIni.WriteFloat(Section, "DryCool_DT_0", FDT_0);
    AIni.WriteFloat(Section, "DryCool_DTNom", FDTNom);
}

} // namespace glacimo
