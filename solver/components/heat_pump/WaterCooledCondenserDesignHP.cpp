/*
 * Extends the basic condenser design by one stored field, the nominal temperature difference.
 * Copying, saving and loading go through SettingsFields, which walks the base fields and then its
 * own.
 */
#include "components/heat_pump/WaterCooledCondenserDesignHP.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {

TkemWaterCooledCondenserDesignHP::TkemWaterCooledCondenserDesignHP() : FDTNom(StandardComponentDefaults().HpWaterDTNom)
{}

template <typename Walk>
void TkemWaterCooledCondenserDesignHP::SettingsFields(Walk& walk)
{
    using T = TkemWaterCooledCondenserDesignHP;
    TkemBasicCondenserDesign::SettingsFields(walk);
    walk.Value(&T::FDTNom, "DTNom");
}

void TkemWaterCooledCondenserDesignHP::Assign(TkemBasicCondenserDesign& ADesign)
{
    // Has to stay ahead of the cast: static_cast makes no run-time check, and using another
    // condenser type as this class would be undefined behaviour.
    CheckSameClass(ADesign);
    settings_fields::TAssignWalk walk(*this, static_cast<TkemWaterCooledCondenserDesignHP&>(ADesign));
    SettingsFields(walk);
}

void TkemWaterCooledCondenserDesignHP::DefaultDLLProperties()
{
    // The base resets its own fields, which leaves just FDTNom to this class.
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FDTNom.SetSIValue(StandardComponentDefaults().HpWaterDTNom);
}

void TkemWaterCooledCondenserDesignHP::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemWaterCooledCondenserDesignHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo
