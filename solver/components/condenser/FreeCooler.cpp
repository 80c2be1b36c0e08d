/*
 * Sets up an air-cooled condenser with a pump power and the free-cooling defaults; rating and
 * saving are inherited from the base class.
 */
#include "components/condenser/FreeCooler.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

TkemFreeCooler::TkemFreeCooler() : TkemAirCooledCondenser(true)
{}

void TkemFreeCooler::SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom,
                                              double AWPumpNom)
{
    FWPumpNom = AWPumpNom;
    TkemAirCooledCondenser::SetCondenserDesignValues(ADT_0, AQc_0, ADTNom, AQcNom, AWFanNom);
}

void TkemFreeCooler::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    StandardCooler(NominalQc, defaults.FreeCoolerDTNom, defaults.FreeCoolerQc0Pct, defaults.FreeCoolerFanPumpPowerPct);
    InitCondenser();
}

void TkemFreeCooler::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemAirCooledCondenser::Load(AIni, Section);
    const double freeCoolerDTNom = StandardComponentDefaults().FreeCoolerDTNom;
    // A stored value is simply read again; only a missing key makes a difference, as it now takes
    // the free cooler's default. InitCondenser comes last so that it works from the final
    // differences.
    FDT_0 = AIni.ReadFloat(Section, "Air_DT_0", freeCoolerDTNom);
    FDTNom = AIni.ReadFloat(Section, "Air_DTNom", freeCoolerDTNom);
    InitCondenser();
}

} // namespace glacimo
